#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

namespace host {
class DesktopWindow;
}

/// Shows the screen in the desktop's window, on a thread of its own, and makes its mouse and keys the phone's.
/// The window opens once this program shows a window of the phone.
class DesktopView {
public:
    DesktopView() = default;
    ~DesktopView();

private:
    void Run();

    /// False when the view is to end first.
    bool WaitForProgramWindow();
    void Serve(host::DesktopWindow& window);

    /// Any thread may call it.
    void NoteChange();
    bool TakeChange();
    bool IsEnding();
    void SetWindowToWake(host::DesktopWindow* window);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    host::DesktopWindow* m_window = nullptr;
    bool m_changed = true;
    bool m_ending = false;
    std::jthread m_thread{&DesktopView::Run, this};
};

}  // namespace platform
