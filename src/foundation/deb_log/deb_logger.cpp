#include "foundation/deb_log/deb_logger.h"

#include <vector>
#include "foundation/deb_log/exe_info.h"
#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/debug_output.h"
#include "platform/core/error_text.h"
#include "platform/core/file_system.h"
#include "platform/core/scope_exit.h"
#include "platform/core/thread.h"
#include "platform/core/units.h"

namespace {

constexpr char16_t kSourceFile[] = u"DebLogger";
constexpr std::u16string_view kLogFolder = u"\\DebLogger\\";
constexpr std::u16string_view kByteOrderMark = u"\uFEFF";

constexpr std::size_t kMaxTextLength = 1024;
constexpr std::size_t kMaxFileLineLength = 1024;
constexpr std::size_t kMaxFirstLineLength = 512;
constexpr std::size_t kMaxZoneNameLength = 31;

constexpr DWORD kSecondMs = kMillisecondsPerSecond;
constexpr DWORD kMinuteMs = 60 * kSecondMs;
constexpr DWORD kHourMs = 60 * kMinuteMs;
constexpr DWORD kDayMs = 24 * kHourMs;

constexpr std::u16string_view kSeverityNames[] = {u"Regression", u"Info", u"Warning", u"Error", u"Fatal"};

struct OwnZone {
    DWORD id;
    const char16_t* name;
    int line;  ///< Fixed, since tools that read the log know it.
    std::u16string_view failureText;
};
constexpr OwnZone kOwnZones[] = {
    {1, u"DebLog", 565, u"Create zone setting for DebLog unsuccessfully\n"},
    {2, u"Win32", 573, u"Create zone setting for Win32 unsuccessfully\n"},
    {65, u"DefaultZone", 581, u"Create zone setting for DefaultZone unsuccessfully\n"},
};

/// The forms of a line: by the kind of time stamp, then with a source position, then with the thread's id.
constexpr std::u16string_view kLineFormats[2][2][2] = {
    {{u"[%d][%s][%s][%s]%s\n", u"[%d][%s][%s][%s][%u]%s\n"},
     {u"[%d][%s][%s][%s][%s#%d]%s\n", u"[%d][%s][%s][%s][%s#%d][%u]%s\n"}},
    {{u"[%02d:%02d:%02d:%03d][%s][%s][%s]%s\n", u"[%02d:%02d:%02d:%03d][%s][%s][%s][%u]%s\n"},
     {u"[%02d:%02d:%02d:%03d][%s][%s][%s][%s#%d]%s\n", u"[%02d:%02d:%02d:%03d][%s][%s][%s][%s#%d][%u]%s\n"}},
};

template <typename... Values>
void AddFields(std::vector<FormatArgument>& fields, const Values&... values) {
    (fields.emplace_back(values), ...);
}

std::u16string_view NameOf(LogSeverity severity) {
    const auto index = static_cast<std::size_t>(severity);
    return index < std::size(kSeverityNames) ? kSeverityNames[index] : u"";
}

std::u16string DescribeProgram() {
    const std::optional<FileVersion> version = GetExeVersionInfo();
    if (!version) {
        return FormatWithLocalTime(u"[%02d:%02d:%02d][%s.exe]\r\n", GetExeFileTitle());
    }
    const auto [major, minor, build, revision] = *version;
    return FormatWithLocalTime(u"[%02d:%02d:%02d][%s.exe][Version : %d.%d.%d.%d]\r\n", GetExeFileTitle(), major, minor,
                               build, revision);
}

}  // namespace

bool CDebLogger::Initialize() {
    const CriticalSectionLock lock(m_lock);
    if (!DebLog_CreateSettings()) {
        Report(u"Create global setting in registry unsuccessfully");
        return false;
    }
    m_settings = ReadLogSettings(GetExeFileTitle());
    if (((m_settings.outputType & LogSettings::kToFile) != 0 && !StartLogFile()) || !RegisterOwnZones()) {
        return false;
    }
    SetClockOffset();
    return true;
}

bool CDebLogger::StartLogFile() {
    if (!GetFileAttributes(kLogFolder) && !CreateDirectory(kLogFolder)) {
        Report(Format(u"Create the log foder %s unsuccessfully\n", kLogFolder));
        return false;
    }
    const std::u16string path = Format(u"%s%s.log", kLogFolder, GetExeFileTitle());
    if (!OpenLogFile(path)) {
        Report(Format(u"Create the log file %s unsuccessfully\n", path));
        return false;
    }
    WriteExeInfo();
    return true;
}

bool CDebLogger::OpenLogFile(std::u16string_view path) {
    m_file.Reset();
    if (m_settings.fileMode == 0) {
        DeleteFile(path);
    }
    m_file = CreateFile(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS);
    if (!m_file) {
        Report(Format(u"Failed to create log file %s\n", path));
        return false;
    }
    if (GetFileSize(m_file) == 0) {
        AppendToFile(kByteOrderMark);
    }
    return true;
}

void CDebLogger::WriteExeInfo() {
    if (!m_file) {
        OutputDebugString(FormatWithLocalTime(
            u"[%02d:%02d:%02d][%s.exe][DebLog]File handle is invalid in WriteExeInfo\n", GetExeFileTitle()));
        return;
    }
    const std::u16string line = DescribeProgram().substr(0, kMaxFirstLineLength);
    AppendToFile(line);
    OutputDebugString(line);
}

bool CDebLogger::RegisterOwnZones() {
    for (const OwnZone& zone : kOwnZones) {
        if (!RegisterZone(zone.id, zone.name, kSourceFile, zone.line)) {
            Report(zone.failureText);
            return false;
        }
    }
    return true;
}

void CDebLogger::SetClockOffset() {
    const SYSTEMTIME now = GetLocalTime();
    const DWORD timeOfDay = now.wHour * kHourMs + now.wMinute * kMinuteMs + now.wSecond * kSecondMs;
    m_clockOffset = (timeOfDay + kDayMs - GetTickCount() % kDayMs) % kDayMs;
}

bool CDebLogger::RegisterZone(DWORD zoneId, const char16_t* zoneName, const char16_t* sourceFile, int line) {
    const auto refuse = [&](std::u16string_view format, const auto&... details) {
        NKDbgPrintfW(format, sourceFile, line, zoneId, zoneName, details...);
        return false;
    };
    if (zoneName == nullptr || sourceFile == nullptr) {
        return refuse(u"[%s#%d][%d][%s]Zonename or Filename is NULL\n");
    }
    if (zoneId >= MAX_ZONE_ID) {
        return refuse(u"[%s#%d][%d][%s]DebLog ZONEID exceed MAX_ZONE_ID\n");
    }
    const CriticalSectionLock lock(m_lock);
    Zone& zone = m_zones[zoneId];
    if (zone.registered) {
        return refuse(u"[%s#%d][%d][%s]DebLog SourcID %d already registered with name %s\n", zoneId, zone.name);
    }
    if (!CreateZoneSettings(zoneName)) {
        return refuse(u"[%s#%d][%d][%s]Create zone setting unsuccessfully\n");
    }
    const std::optional<ZoneSettings> settings = ReadZoneSettings(zoneName, m_settings.severity);
    if (!settings) {
        return refuse(u"[%s#%d][%d][%s]Read zone setting unsuccessfully\n");
    }
    zone.settings = *settings;
    zone.name = std::u16string_view(zoneName).substr(0, kMaxZoneNameLength);
    zone.registered = true;
    return true;
}

bool CDebLogger::IsZoneOn(DWORD zoneId, LogSeverity severity) const {
    const Zone* zone = RegisteredZone(zoneId);
    return zone != nullptr && static_cast<DWORD>(severity) >= zone->settings.threshold && m_settings.outputType != 0 &&
           (zone->settings.outputEnable & ZoneSettings::kOn) != 0;
}

void CDebLogger::SetContext(const Context& context) {
    m_lock.lock();
    m_context = context;
}

void CDebLogger::Output(std::u16string_view text) {
    const CriticalSectionLock lock(m_lock, std::adopt_lock);
    // Callers log a failure and then look at its code.
    const ScopeExit restore([this, error = GetLastError()] {
        m_context = {};
        SetLastError(error);
    });
    const bool toDebugger = (m_settings.outputType & LogSettings::kToDebugger) != 0 && IsDebuggerPresent();
    if (!toDebugger && !m_file) {
        return;
    }
    const std::u16string_view shown = m_context.systemMessageId != 0 ? FormatMessage(m_context.systemMessageId) : text;
    const std::u16string line = ComposeLine(shown.substr(0, kMaxTextLength));
    if (toDebugger) {
        OutputDebugString(line);
    }
    if (m_file) {
        AppendToFile(std::u16string_view(line).substr(0, kMaxFileLineLength));
    }
}

void CDebLogger::Flush() {
    const CriticalSectionLock lock(m_lock);
    if (m_file && !FlushFileBuffers(m_file)) {
        Report(u"The log file could not be flushed");
    }
}

const CDebLogger::Zone* CDebLogger::RegisteredZone(DWORD zoneId) const {
    return zoneId < MAX_ZONE_ID && m_zones[zoneId].registered ? &m_zones[zoneId] : nullptr;
}

std::u16string CDebLogger::ComposeLine(std::u16string_view text) const {
    const Zone* zone = RegisteredZone(m_context.zoneId);
    const bool withClock = m_settings.timeFormat != 0;
    const bool withSource = m_context.sourceFile != nullptr;
    const bool withThread = zone != nullptr && (zone->settings.outputEnable & ZoneSettings::kWithThreadId) != 0;

    std::vector<FormatArgument> fields;
    if (withClock) {
        const TimeOfDay now = Now();
        AddFields(fields, now.hour, now.minute, now.second, now.millisecond);
    } else {
        AddFields(fields, GetTickCount());
    }
    AddFields(fields, GetExeFileTitle(), zone != nullptr ? std::u16string_view(zone->name) : u"",
              NameOf(m_context.severity));
    if (withSource) {
        AddFields(fields, m_context.sourceFile, m_context.line);
    }
    if (withThread) {
        AddFields(fields, GetCurrentThreadId());
    }
    AddFields(fields, text);
    return FormatList(kLineFormats[withClock][withSource][withThread], fields);
}

CDebLogger::TimeOfDay CDebLogger::Now() const {
    const DWORD time = (GetTickCount() % kDayMs + m_clockOffset) % kDayMs;
    return {time / kHourMs, time % kHourMs / kMinuteMs, time % kMinuteMs / kSecondMs, time % kSecondMs};
}

bool CDebLogger::AppendToFile(std::u16string_view text) {
    const std::span<const BYTE> bytes = BytesOfText(text);
    const std::optional<ULONGLONG> size = SetFilePointer(m_file, 0, FILE_END);
    // A full storage may have cut the last line within a character, which would garble all that follows.
    const bool isPlaced =
        size && SetFilePointer(m_file, -static_cast<LONGLONG>(*size % sizeof(char16_t)), FILE_CURRENT);
    DWORD written = 0;
    return isPlaced && WriteFile(m_file, bytes, written) && written == bytes.size();
}

void CDebLogger::Report(std::u16string_view text) const {
    const TimeOfDay now = Now();
    NKDbgPrintfW(u"[%02d:%02d:%02d:%03d][%s.exe][%u]%s\n", now.hour, now.minute, now.second, now.millisecond,
                 GetExeFileTitle(), GetCurrentThreadId(), text.substr(0, kMaxTextLength));
}
