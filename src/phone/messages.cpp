// Messages, as another program would post and send them.
#include "platform/window/messages.h"

#include "phone/commands.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace phone {
namespace {

void PostToCamera(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!PostMessage(RequireCameraWindow(), message, wParam, lParam)) {
        throw CouldNot(GetLastError() == ERROR_INVALID_PARAMETER ? "that message carries a pointer and cannot be posted"
                                                                 : "the camera has ended");
    }
}

}  // namespace

void PostCommand(Arguments arguments) {
    PostToCamera(WM_COMMAND, NumberFrom(arguments[0]), 0);
}

void Post(Arguments arguments) {
    PostToCamera(NumberFrom(arguments[0]), NumberFrom(arguments[1]), NumberFrom(arguments[2]));
}

void CopyData(Arguments arguments) {
    const DWORD dwData = NumberFrom(arguments[1]);
    const std::vector<BYTE> bytes = BytesOfFile(arguments[2]);
    const LRESULT result = SendCopyData(RequireWindow(ToUtf16(arguments[0])), nullptr, dwData, bytes);
    PrintLine("result " + std::to_string(result));
}

}  // namespace phone
