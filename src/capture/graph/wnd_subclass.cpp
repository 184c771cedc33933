#include "capture/graph/wnd_subclass.h"

#include <functional>
#include <utility>

#include "foundation/log.h"
#include "platform/window/message_ids.h"

CWndSubClass::~CWndSubClass() {
    Destry();
}

bool CWndSubClass::Create(HWND window, WNDPROC procedure) {
    const LogScope scope(u"+CWndSubClass::Create", u"-CWndSubClass::Create");
    if (window && procedure) {
        m_previousProc = SetWindowProc(window, std::move(procedure));
        if (m_previousProc) {
            m_hWnd = window;
            return true;
        }
        AppLog(u"NULL Original Sub class proc");
    }
    AppLog(u"%sCWndSubClass::Create", kTagFail);
    return false;
}

void CWndSubClass::Destry() {
    const LogScope scope(u"+CWndSubClass::Destry", u"-CWndSubClass::Destry");
    if (m_hWnd && m_previousProc) {
        SetWindowProc(m_hWnd, m_previousProc);
    }
    m_hWnd = nullptr;
    m_previousProc = nullptr;
}

LRESULT CWndSubClass::CallPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
    // A copy, as the message may lead to Destry.
    const WNDPROC previous = m_previousProc;
    return previous ? previous(window, message, wParam, lParam) : 0;
}

bool CVideoWndSubClass::Create(HWND owner) {
    if (owner && m_hVideoWnd) {
        AppLog(u"%sRe-sub video window", kTagInfo);
        Destroy();
    }
    const HWND videoWindow = owner ? GetWindow(owner, GW_CHILD) : nullptr;
    if (!videoWindow || !CWndSubClass::Create(videoWindow, std::bind_front(&CVideoWndSubClass::WndProc, this))) {
        AppLog(u"%sCVideoWndSubClass::Create", kTagFail);
        Destroy();
        return false;
    }
    m_hOwnerWnd = owner;
    m_hVideoWnd = videoWindow;
    return true;
}

void CVideoWndSubClass::Destroy() {
    Destry();
    m_hOwnerWnd = nullptr;
    m_hVideoWnd = nullptr;
}

LRESULT CVideoWndSubClass::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
    const bool isTouch = message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP;
    return CallPrevious(window, message, wParam, isTouch ? ToOwnerCoordinates(lParam) : lParam);
}

LPARAM CVideoWndSubClass::ToOwnerCoordinates(LPARAM point) const {
    const RECT owner = GetWindowRect(m_hOwnerWnd);
    const RECT video = GetWindowRect(m_hVideoWnd);
    return MAKELONG(LOWORD(point) + video.left - owner.left, HIWORD(point) + video.top - owner.top);
}
