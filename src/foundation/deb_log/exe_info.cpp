#include "foundation/deb_log/exe_info.h"

#include "foundation/path_helpers.h"
#include "platform/core/debug_output.h"
#include "platform/core/immortal.h"
#include "platform/core/thread.h"

namespace {

template <typename... Arguments>
void Print(std::u16string_view format, const Arguments&... arguments) {
    OutputDebugString(FormatWithLocalTime(format, arguments...));
}

struct ExeTitle {
    ExeTitle() : text(GetFileTitleStr(GetModuleFileName())) {
        if (text.empty()) {
            Print(u"[%02d:%02d:%02d][DebLog]Failed to GetModuleFileName in GetExeFileTitle\n");
        }
    }

    std::u16string text;
};

}  // namespace

const std::u16string& GetExeFileTitle() {
    return platform::Immortal<ExeTitle>().text;
}

std::optional<FileVersion> GetExeVersionInfo() {
    const std::u16string path = GetModuleFileName();
    if (path.empty()) {
        Print(u"[%02d:%02d:%02d][DebLog]Failed to GetModuleFileName in GetExeVersionInfo\n");
        return std::nullopt;
    }
    const std::optional<std::string> info = GetFileVersionInfo(path);
    if (!info) {
        Print(u"[%02d:%02d:%02d][DebLog]Failed to GetFileVersionInfo from %s\n", path);
        return std::nullopt;
    }
    const std::optional<FileVersion> version = VerQueryValue(*info);
    if (!version) {
        Print(u"[%02d:%02d:%02d][DebLog]Failed to VerQueryValue from %s\n", path);
    }
    return version;
}

void ReportEarly(std::u16string_view text) {
    if (GetExeFileTitle().empty()) {
        Print(u"[%02d:%02d:%02d][%u]%s\n", GetCurrentThreadId(), text);
    } else {
        Print(u"[%02d:%02d:%02d][%s.exe][%u]%s\n", GetExeFileTitle(), GetCurrentThreadId(), text);
    }
}
