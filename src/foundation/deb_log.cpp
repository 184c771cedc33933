#include "foundation/deb_log.h"

#include <cstdlib>

#include "foundation/deb_log/deb_logger.h"
#include "platform/core/debug_output.h"
#include "platform/core/immortal.h"

namespace {

/// The logger is never destroyed: the destructors of other static objects still log.
CDebLogger* StartLogger() {
    CDebLogger& logger = platform::Immortal<CDebLogger>();
    if (!logger.Initialize()) {
        return nullptr;
    }
    std::atexit([] { platform::Immortal<CDebLogger>().Flush(); });
    return &logger;
}

/// The settings are those of the program's start, not those at its first line.
[[maybe_unused]] const CDebLogger* const g_loggerAtStart = DebLog_GetInstance();

}  // namespace

CDebLogger* DebLog_GetInstance() {
    static CDebLogger* const logger = StartLogger();
    return logger;
}

bool DebLog_RegisterZone(DWORD zoneId, const char16_t* zoneName, const char16_t* sourceFile, int line) {
    CDebLogger* logger = DebLog_GetInstance();
    if (logger == nullptr) {
        NKDbgPrintfW(u"[%s#%d][%d][%s]Initialize DebLog Failed ! \r\n", sourceFile, line, zoneId, zoneName);
        return false;
    }
    return logger->RegisterZone(zoneId, zoneName, sourceFile, line);
}

bool DebLog_IsZoneOn(DWORD zoneId, LogSeverity severity) {
    const CDebLogger* logger = DebLog_GetInstance();
    return logger != nullptr && logger->IsZoneOn(zoneId, severity);
}

bool DebLog_SetContext(DWORD zoneId, LogSeverity severity, DWORD systemMessageId, const char16_t* sourceFile,
                       int line) {
    CDebLogger* logger = DebLog_GetInstance();
    if (logger != nullptr) {
        logger->SetContext({zoneId, severity, systemMessageId, sourceFile, line});
    }
    return logger != nullptr;
}

bool DebLog_PrintText(std::u16string_view text) {
    CDebLogger* logger = DebLog_GetInstance();
    if (logger != nullptr) {
        logger->Output(text);
    }
    return logger != nullptr;
}
