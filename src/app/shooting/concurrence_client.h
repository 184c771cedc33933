// The camera is shared with programs of higher priority, such as a video call.
#pragma once

#include "platform/core/module.h"
#include "platform/media/concurrence_manager.h"
#include "platform/window/window.h"

/// The hidden window through which the manager asks the application to close.
class CCMWorkerWindow {
public:
    explicit CCMWorkerWindow(HWND owner) : m_hOwner(owner) {}

    /// In place of the one before.
    void Create(UINT notifyMessage);
    HWND GetOwner() const { return m_hOwner; }
    HWND GetWindow() const { return m_window.Get(); }

private:
    static LRESULT WndProc(HWND owner, UINT notifyMessage, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hOwner;
    UniqueWindow m_window;
};

/// Lives while the application holds the camera, on the main window's thread. Without the manager's library nobody
/// else wants the camera.
class CConcurrenceClient {
public:
    static constexpr int kRequestCamera = 1;

    explicit CConcurrenceClient(HWND mainWindow);
    /// Tells the manager that the camera is free.
    ~CConcurrenceClient();
    CConcurrenceClient(const CConcurrenceClient&) = delete;
    CConcurrenceClient& operator=(const CConcurrenceClient&) = delete;

    /// True also asks the main window to close.
    bool IsHigherPriorityAppRunning(int request);

private:
    UniqueModule m_hLibrary;
    CMIsHigherPriorityAPExistFunction* m_pfnIsHigherPriorityAPExist;
    CMGetNotifyMessageFunction* m_pfnGetNotifyMessage;
    CMFinishReleaseFunction* m_pfnFinishRelease;
    CCMWorkerWindow m_worker;
};
