/*
 * Shows the phone's screen in a desktop window: one thread waits until the program shows a window,
 * opens the desktop's window, and then alternates between presenting a picture and passing on
 * mouse and key events. Changes are reported through NoteChange, which sets m_changed and wakes
 * that thread, by the condition variable while there is no window to wake and by the window itself
 * afterwards. m_mutex guards m_changed, m_ending and m_window.
 */
#include "platform/graphics/internal/desktop_view.h"

#include <utility>

#include "platform/core/debug_output.h"
#include "platform/core/phone_folder.h"
#include "platform/core/scope_exit.h"
#include "platform/graphics/internal/compositor.h"
#include "platform/graphics/internal/screen.h"
#include "platform/host/desktop_window.h"
#include "platform/host/headless.h"
#include "platform/window/desktop.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace platform {
namespace {

using host::DesktopEvent;
using host::DesktopKey;

constexpr const char* kTitle = "Ombrix Camera";

/// The phone lies on its side, so each arrow that a person sees is the phone's next one clockwise.
constexpr std::pair<DesktopKey, HardwareKey> kKeys[] = {
    {DesktopKey::Enter, HardwareKey::Capture}, {DesktopKey::Space, HardwareKey::Capture},
    {DesktopKey::F, HardwareKey::Focus},       {DesktopKey::Up, HardwareKey::Right},
    {DesktopKey::Right, HardwareKey::Down},    {DesktopKey::Down, HardwareKey::Left},
    {DesktopKey::Left, HardwareKey::Up},
};

/// The phone's title bar holds an OK button, which closes what is open; on the desktop it is Escape.
void PressTitleBarOk() {
    if (const HWND front = GetForegroundWindow()) {
        PostMessage(front, WM_COMMAND, IDOK);
    }
}

void PressKey(DesktopKey key, KeyAction action) {
    if (key == DesktopKey::Escape) {
        // Only the press counts, or the release would send a second OK.
        if (action == KeyAction::Down) {
            PressTitleBarOk();
        }
        return;
    }
    for (const auto& [desktopKey, phoneKey] : kKeys) {
        if (desktopKey == key) {
            InjectKey(phoneKey, action);
        }
    }
}

void Deliver(const DesktopEvent& event) {
    switch (event.kind) {
        case DesktopEvent::Kind::KeyDown:
            return PressKey(event.key, KeyAction::Down);
        case DesktopEvent::Kind::KeyUp:
            return PressKey(event.key, KeyAction::Up);
        case DesktopEvent::Kind::ButtonDown:
            return InjectTouch(event.point, TouchAction::Down);
        case DesktopEvent::Kind::Drag:
            return InjectTouch(event.point, TouchAction::Move);
        case DesktopEvent::Kind::ButtonUp:
            return InjectTouch(event.point, TouchAction::Up);
        case DesktopEvent::Kind::CloseRequest:
            return RequestClose();
    }
}

}  // namespace

// The thread is the last member, so it is destroyed first and joined while the mutex and the flags
// still exist. The lock is given up before NoteChange, which locks the same non-recursive mutex.
DesktopView::~DesktopView() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    NoteChange();
}

void DesktopView::Run() {
    const Subscription windows = WatchDesktop([this] { NoteChange(); });
    if (!WaitForProgramWindow()) {
        return;
    }
    TellUser("the phone's files are in " + FilesFolder().string());
    if (host::IsHeadless() && !host::LacksDisplay()) {
        return;
    }
    if (const auto window = host::OpenDesktopWindow(kTitle, kViewSize)) {
        Serve(*window);
    } else {
        TellUser("there is no display, so the phone runs headless");
    }
}

bool DesktopView::WaitForProgramWindow() {
    while (!ProgramShowsWindow()) {
        std::unique_lock lock(m_mutex);
        // Using up m_changed here closes the gap after the check above: a change that comes in
        // between leaves the flag set, and the wait returns at once for another look.
        m_wake.wait(lock, [this] { return std::exchange(m_changed, false) || m_ending; });
        if (m_ending) {
            return false;
        }
    }
    return true;
}

void DesktopView::Serve(host::DesktopWindow& window) {
    SetWindowToWake(&window);
    Screen::Instance().Watch([this] { NoteChange(); });
    // Run destroys the window after Serve returns, so nothing may wake it from then on.
    const ScopeExit stopWatching([this] {
        Screen::Instance().Watch(nullptr);
        SetWindowToWake(nullptr);
    });
    Compositor compositor;
    // WaitForProgramWindow may have used up the flag; setting it again makes the first pass
    // present a picture.
    NoteChange();
    while (!IsEnding()) {
        // The flag is cleared before composing, so a change during composing sets it again and
        // leads to another picture.
        if (TakeChange()) {
            window.ShowBusyCursor(IsWaitCursorShown());
            window.Present(compositor.Compose());
        }
        for (const DesktopEvent& event : window.WaitForEvents()) {
            Deliver(event);
        }
    }
}

void DesktopView::NoteChange() {
    const std::lock_guard lock(m_mutex);
    // Of several changes before the next picture, only the first wakes the window. Once the view
    // is ending, the wake-up is sent even if a change is pending.
    const bool alreadyWoken = std::exchange(m_changed, true) && !m_ending;
    if (m_window == nullptr) {
        m_wake.notify_one();
    } else if (!alreadyWoken) {
        m_window->Wake();
    }
}

bool DesktopView::TakeChange() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_changed, false);
}

bool DesktopView::IsEnding() {
    const std::lock_guard lock(m_mutex);
    return m_ending;
}

void DesktopView::SetWindowToWake(host::DesktopWindow* window) {
    const std::lock_guard lock(m_mutex);
    m_window = window;
}

}  // namespace platform
