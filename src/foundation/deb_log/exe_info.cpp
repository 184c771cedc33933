#include "foundation/deb_log/exe_info.h"

#include "foundation/path_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/debug_output.h"
#include "platform/core/immortal.h"
#include "platform/core/thread.h"

namespace {

struct ExeTitle {
    ExeTitle() : text(GetFileTitleStr(GetModuleFileName())) {
        if (text.empty()) {
            NKDbgPrintfW(u"%s[DebLog]Failed to GetModuleFileName in GetExeFileTitle\n", LocalTimeStamp());
        }
    }

    std::u16string text;
};

}  // namespace

std::u16string LocalTimeStamp() {
    const SYSTEMTIME now = GetLocalTime();
    return Format(u"[%02d:%02d:%02d]", now.wHour, now.wMinute, now.wSecond);
}

const std::u16string& GetExeFileTitle() {
    return platform::Immortal<ExeTitle>().text;
}

std::optional<FileVersion> GetExeVersionInfo() {
    const std::u16string path = GetModuleFileName();
    if (path.empty()) {
        NKDbgPrintfW(u"%s[DebLog]Failed to GetModuleFileName in GetExeVersionInfo\n", LocalTimeStamp());
        return std::nullopt;
    }
    const std::optional<std::string> info = GetFileVersionInfo(path);
    if (!info) {
        NKDbgPrintfW(u"%s[DebLog]Failed to GetFileVersionInfo from %s\n", LocalTimeStamp(), path);
        return std::nullopt;
    }
    const std::optional<FileVersion> version = VerQueryValue(*info);
    if (!version) {
        NKDbgPrintfW(u"%s[DebLog]Failed to VerQueryValue from %s\n", LocalTimeStamp(), path);
    }
    return version;
}

void ReportEarly(std::u16string_view text) {
    if (GetExeFileTitle().empty()) {
        NKDbgPrintfW(u"%s[%u]%s\n", LocalTimeStamp(), GetCurrentThreadId(), text);
    } else {
        NKDbgPrintfW(u"%s[%s.exe][%u]%s\n", LocalTimeStamp(), GetExeFileTitle(), GetCurrentThreadId(), text);
    }
}
