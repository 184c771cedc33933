// A second program for the tests: it has the camera's mutex, window class and auto-test hook, and prints what it sees.
#include "peer.h"

#include <iostream>

#include "foundation/auto_test.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"
#include "platform/window/messages.h"
#include "platform/window/program.h"
#include "platform/window/window.h"

namespace {

constexpr std::u16string_view kClass = u"VqCSP20_Main";

void OnCommand(WPARAM command) {
    if (command == kHang) {
        Sleep(INFINITE);
    } else if (command == kAnswerEvent) {
        const UniqueHandle event = OpenEvent(u"Question");
        SetEventData(event, GetEventData(event) + 1);
        SetEvent(event);
    } else if (command == kReportState) {
        AutoTestWriteStateVar(u"CurrentMode", 0x80000002);
    }
}

/// Sends the bytes back to a sender that has a window, and gives that one's result plus their number.
LRESULT OnCopyData(HWND window, HWND sender, const COPYDATASTRUCT& data) {
    return SendCopyData(sender, window, data.dwData, {static_cast<const BYTE*>(data.lpData), data.cbData}) +
           data.cbData;
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        return OnCopyData(window, HWND(static_cast<DWORD>(wParam)), *RecordFromLParam<COPYDATASTRUCT>(lParam));
    }
    if (message == WM_DEVICECHANGE) {
        std::cout << "device " << ToUtf8(TextIn(RecordFromLParam<DEV_BROADCAST_PORT>(lParam)->dbcp_name)) << std::endl;
    } else if (message != WM_PAINT) {
        std::cout << std::hex << message << " " << wParam << " " << lParam << std::endl;
    }
    if (message == WM_COMMAND) {
        OnCommand(wParam);
    } else if (message == WM_DESTROY) {
        PostQuitMessage(0);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int PeerMain(const platform::ProgramStart& start) {
    const UniqueHandle mutex = CreateMutex(u"Single");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        return 1;
    }
    AutoTestInit(u"Camera");
    RegisterClass({Procedure, std::u16string(kClass)});
    CreateWindow(kClass, start.commandLine, WS_VISIBLE);
    std::cout << "ready" << std::endl;
    for (MSG message; GetMessage(message) == 1;) {
        DispatchMessage(message);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::RunProgram(argc, argv, PeerMain);
}
