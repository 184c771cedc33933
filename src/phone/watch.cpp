// The reading end of the camera's auto-test hook.
#include "foundation/auto_test.h"
#include "phone/commands.h"
#include "platform/core/bytes.h"
#include "platform/core/debug_output.h"
#include "platform/core/msg_queue.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"

namespace phone {
namespace {

void WarnUnlessReportsAreOn() {
    constexpr std::u16string_view kKey = u"Software\\Ombrix\\UnitTester\\Camera";
    if (RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, u"AutoTestEnable").value_or(0) == 0) {
        platform::TellUser("the camera reports nothing unless HKLM\\" + ToUtf8(kKey) +
                           "\\AutoTestEnable is 1 when it starts");
    }
}

}  // namespace

void Watch(Arguments /*arguments*/) {
    constexpr DWORD kLargestMessage = 1024;
    const UniqueHandle queue =
        CreateMsgQueue(AutoTestLib::kQueueName,
                       {.dwFlags = MSGQUEUE_ALLOW_BROKEN, .cbMaxMessage = kLargestMessage, .bReadAccess = true});
    WarnUnlessReportsAreOn();

    AutoTestLib::StateMessage message{};
    while (ReadMsgQueue(queue, WritableBytesOf(message), INFINITE)) {
        PrintLine(ToUtf8(TextIn(message.name)) + " " + std::to_string(message.value));
    }
    throw CouldNot("cannot read the camera's reports: error " + std::to_string(GetLastError()));
}

}  // namespace phone
