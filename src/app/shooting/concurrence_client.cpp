/*
 * Asks the concurrence manager's library whether a program of higher priority wants the camera,
 * and closes the application if one does. The constructor loads the library and looks up its
 * functions, which are tested for null before use. Each query first makes a fresh hidden window,
 * then asks; when the manager later sends its message to that window, the owner is asked to close
 * as well.
 */
#include "app/shooting/concurrence_client.h"

#include "foundation/log.h"
#include "platform/core/debug_output.h"
#include "platform/core/errors.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"

namespace {

/// Also the class by which the manager finds the worker window.
constexpr std::u16string_view kApplicationId = u"ombrixCamera";
constexpr int kHigherPriorityExists = 1;

}  // namespace

void CCMWorkerWindow::Create(UINT notifyMessage) {
    // The old window goes first, so a failure below leaves GetWindow() null instead of a stale
    // handle.
    m_window.Reset();
    // The class may remain from an earlier call, so that one error does not stop the creation.
    if (!RegisterClass({DefWindowProc, std::u16string(kApplicationId)}) &&
        GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        NKDbgPrintfW(u"[Cam-AP] : Register work window exist : 0x%x\n", GetLastError());
        return;
    }
    m_window = UniqueWindow(CreateWindow(kApplicationId, GetWindowText(m_hOwner), WS_POPUP, RECT{}));
    if (!m_window) {
        NKDbgPrintfW(u"[Cam-AP] : Create work window failed\n");
        return;
    }
    SetWindowProc(m_window.Get(), std::bind_front(WndProc, m_hOwner, notifyMessage));
}

LRESULT CCMWorkerWindow::WndProc(HWND owner, UINT notifyMessage, HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
    if (message != notifyMessage) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    // Both closes are posted, so the manager's message is answered before either window shuts
    // down.
    PostMessage(owner, WM_CLOSE);
    PostMessage(window, WM_CLOSE);
    return 0;
}

CConcurrenceClient::CConcurrenceClient(HWND mainWindow)
    : m_hLibrary(LoadLibrary(kConcurrenceManagerLibrary)),
      m_pfnIsHigherPriorityAPExist(
          GetProcAddress<CMIsHigherPriorityAPExistFunction>(m_hLibrary.Get(), "gCMIsHigherPriorityAPExist")),
      m_pfnGetNotifyMessage(GetProcAddress<CMGetNotifyMessageFunction>(m_hLibrary.Get(), "gCMGetNotifyMessage")),
      m_pfnFinishRelease(GetProcAddress<CMFinishReleaseFunction>(m_hLibrary.Get(), "gCMFinishRelease")),
      m_worker(mainWindow) {}

CConcurrenceClient::~CConcurrenceClient() {
    if (m_pfnFinishRelease != nullptr) {
        m_pfnFinishRelease();
    }
    AppLog(u" : Camera release HW resource");
}

bool CConcurrenceClient::IsHigherPriorityAppRunning(int request) {
    // Without the message number the worker could not recognise the manager's request, so both
    // functions are needed.
    if (m_pfnIsHigherPriorityAPExist == nullptr || m_pfnGetNotifyMessage == nullptr) {
        return false;
    }
    m_worker.Create(m_pfnGetNotifyMessage());
    const HWND owner = m_worker.GetOwner();
    if (m_pfnIsHigherPriorityAPExist(kApplicationId, GetWindowText(owner), request) != kHigherPriorityExists) {
        return false;
    }
    PostMessage(owner, WM_CLOSE);
    PostMessage(m_worker.GetWindow(), WM_DESTROY);
    return true;
}
