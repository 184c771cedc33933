#include "foundation/auto_test.h"

#include <atomic>

#include "foundation/registry_helpers.h"
#include "platform/core/bytes.h"
#include "platform/core/debug_output.h"
#include "platform/core/msg_queue.h"
#include "platform/core/text.h"

namespace AutoTestLib {
namespace {

constexpr std::u16string_view kSettingsPath = u"\\Software\\Ombrix\\UnitTester\\";
constexpr MSGQUEUEOPTIONS kQueueOptions{.dwFlags = MSGQUEUE_ALLOW_BROKEN, .dwMaxMessages = 0, .cbMaxMessage = 1024};

std::atomic<bool> g_enabled;
/// A bare handle, which a late writer can still use safely: once closed it names nothing.
std::atomic<HANDLE> g_queue;

bool ReadEnable(std::u16string_view appName) {
    const std::u16string path = std::u16string(kSettingsPath).append(appName);
    const RegKey key = OpenRegKey(path);
    if (!key) {
        NKDbgPrintfW(u"[AutoTestLib] Fails : Open registry key : %s\n", path);
        return false;
    }
    DWORD enable = 0;
    if (QueryRegDword(key, u"AutoTestEnable", enable) && enable == 0) {
        NKDbgPrintfW(u"[AutoTestLib] Fails : RegValue [AutoTestEnable]=0 %s\n", appName);
    }
    return enable != 0;
}

}  // namespace

bool Initialize(std::u16string_view appName) {
    if (g_queue.load()) {
        return true;
    }
    if (appName.empty()) {
        NKDbgPrintfW(u"[AutoTestLib] Fails : Empty App Name\n");
        return false;
    }
    NKDbgPrintfW(u"[AutoTestLib] Inittialize called by %s\n", appName);
    g_enabled = ReadEnable(appName);
    if (g_enabled) {
        g_queue = CreateMsgQueue(kQueueName, kQueueOptions).Release();
    }
    return static_cast<bool>(g_queue.load());
}

bool IsEnabled() {
    return g_enabled;
}

bool WriteStateVar(std::u16string_view name, DWORD value) {
    const HANDLE queue = g_queue;
    if (!queue) {
        return false;
    }
    StateMessage message{.value = value};
    CopyText(message.name, name);
    NKDbgPrintfW(u"[AutoTestLib] WriteStateVar %s = %d\n", name, value);
    return WriteMsgQueue(queue, BytesOf(message), 0);
}

bool Deinitialize() {
    const bool closed = UniqueHandle(g_queue.exchange(nullptr)).Reset();
    NKDbgPrintfW(u"[AutoTestLib] Deinitialize\n");
    return closed;
}

}  // namespace AutoTestLib

bool AutoTestInit(std::u16string_view appName) {
    return AutoTestLib::Initialize(appName);
}

bool AutoTestWriteStateVar(std::u16string_view name, DWORD value) {
    return AutoTestLib::WriteStateVar(name, value);
}
