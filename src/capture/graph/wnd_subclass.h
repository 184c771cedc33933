// Putting a procedure of our own in front of a window's. For the thread of that window.
#pragma once

#include "platform/window/window.h"

class CWndSubClass {
public:
    CWndSubClass() = default;
    CWndSubClass(const CWndSubClass&) = delete;
    CWndSubClass& operator=(const CWndSubClass&) = delete;
    virtual ~CWndSubClass();

    bool Create(HWND window, WNDPROC procedure);
    /// Gives the window its own procedure back.
    void Destry();

protected:
    /// 0 while no window is subclassed.
    LRESULT CallPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    WNDPROC m_previousProc;
    HWND m_hWnd;
};

/// The renderer's window passes touches on to its owner as they are, so they are put into the owner's coordinates
/// before it sees them.
class CVideoWndSubClass : public CWndSubClass {
public:
    /// Subclasses the owner's first child, in place of any earlier one.
    bool Create(HWND owner);
    void Destroy();

private:
    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
    LPARAM ToOwnerCoordinates(LPARAM point) const;

    HWND m_hOwnerWnd;
    HWND m_hVideoWnd;
};
