// Windows and the foreground, which all programs of the phone share.
//
// A window belongs to the thread that created it, which alone runs its procedure and destroys it. Every other call
// works from any thread and on any program's window, unless it says otherwise. Windows have no frame, so the client
// area is the whole window. They go when their thread or program ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/geometry.h"

using WNDPROC = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

struct WNDCLASS {
    WNDPROC lpfnWndProc;
    std::u16string lpszClassName;
};

/// For this program. Fails with ERROR_CLASS_ALREADY_EXISTS. Class names and window titles ignore case.
bool RegisterClass(const WNDCLASS& windowClass);

inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_POPUP = 0x80000000;

inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;
inline constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000;

/// As the place of a new window: all of the work area.
inline constexpr std::nullopt_t CW_USEDEFAULT = std::nullopt;

/// Sends WM_CREATE and then, for WS_VISIBLE, shows the window as ShowWindow does; null when WM_CREATE refuses.
/// With WS_CHILD the window lies in `parent` and `place` counts from its corner; without, `parent` owns it.
HWND CreateWindow(std::u16string_view className, std::u16string_view title, DWORD style,
                  std::optional<RECT> place = CW_USEDEFAULT, HWND parent = nullptr, void* createParams = nullptr);

/// Takes the foreground from the window, sends it WM_DESTROY, and destroys its children and the windows that it owns.
/// Its timers and queued messages go with it. From another thread of the program it waits for the window's thread.
bool DestroyWindow(HWND window);

/// Owns a window.
class UniqueWindow {
public:
    UniqueWindow() = default;
    explicit UniqueWindow(HWND window) : m_window(window) {}
    UniqueWindow(UniqueWindow&& other) noexcept : m_window(std::exchange(other.m_window, nullptr)) {}
    UniqueWindow& operator=(UniqueWindow&& other) noexcept {
        const UniqueWindow previous(std::exchange(m_window, std::exchange(other.m_window, nullptr)));
        return *this;
    }
    ~UniqueWindow() { Reset(); }

    HWND Get() const { return m_window; }
    explicit operator bool() const { return static_cast<bool>(m_window); }

    void Reset() {
        if (const HWND window = std::exchange(m_window, nullptr)) {
            DestroyWindow(window);
        }
    }

private:
    HWND m_window;
};

/// Destroys the window on WM_CLOSE and validates it on WM_PAINT.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Subclasses a window of this program. Gives the previous procedure; an empty one on failure.
WNDPROC SetWindowProc(HWND window, WNDPROC procedure);

enum WindowLong { GWL_STYLE, GWL_EXSTYLE, GWL_USERDATA };
/// 0 for a window that is gone.
LPARAM GetWindowLong(HWND window, WindowLong which);
/// Gives the previous value. WS_VISIBLE is left to ShowWindow.
LPARAM SetWindowLong(HWND window, WindowLong which, LPARAM value);

bool SetProp(HWND window, std::u16string_view name, DWORD value);

bool SetWindowText(HWND window, std::u16string_view title);
std::u16string GetWindowText(HWND window);
std::u16string GetClassName(HWND window);
/// 0 for a window that is gone, and for the shell's.
DWORD GetWindowProcessId(HWND window);

bool IsWindow(HWND window);
/// Whether it and all its parents are shown.
bool IsWindowVisible(HWND window);
/// A disabled window gets no keys and no touches.
bool EnableWindow(HWND window, bool enable);

/// The uppermost top-level window with this class and title; nothing matches any.
HWND FindWindow(std::optional<std::u16string_view> className, std::optional<std::u16string_view> title = std::nullopt);

/// Visits the top-level windows from the top down, until the visitor gives false.
void EnumWindows(const std::function<bool(HWND)>& visit);

enum WindowRelation {
    GW_HWNDNEXT,  ///< the sibling below
    GW_OWNER,
    GW_CHILD,  ///< the uppermost child
};
HWND GetWindow(HWND window, WindowRelation relation);
/// The parent of a child window, the owner of any other.
HWND GetParent(HWND window);

/// The innermost visible window at a point of the screen.
HWND WindowFromPoint(POINT point);

/// On the screen; all zero for a window that is gone.
RECT GetWindowRect(HWND window);
/// From (0, 0); all zero for a window that is gone.
RECT GetClientRect(HWND window);

/// `place` counts from the parent's corner. With `repaint`, a window that moved becomes invalid.
bool MoveWindow(HWND window, const RECT& place, bool repaint = true);

enum WindowOrder { HWND_TOP, HWND_BOTTOM };
/// Moves the window and puts it above or below its siblings, without activating it.
bool SetWindowPos(HWND window, WindowOrder order, const RECT& place);

enum ShowCommand {
    SW_HIDE,
    SW_SHOWNOACTIVATE,
    SW_SHOW,  ///< A top-level window that was hidden also takes the foreground.
};
/// False for a window that is gone.
bool ShowWindow(HWND window, ShowCommand command);

/// Never null: when no program is in front, the shell's Today window is.
HWND GetForegroundWindow();
/// The foreground window when it is the calling thread's, else null.
HWND GetActiveWindow();

/// Brings a top-level window to the front. The window that was there and then the new one get WM_ACTIVATE: before the
/// call returns if they are the calling thread's, else when their threads next look for messages.
bool SetForegroundWindow(HWND window);

/// For SetForegroundWindow: the uppermost visible window that this one owns comes to the front with it.
constexpr HWND WithOwnedWindows(HWND window) {
    return HWND(window.Value() | 1);
}

/// Adds to the area for which the window gets WM_PAINT; null is all of it.
bool InvalidateRect(HWND window, const RECT* area, bool erase);
/// Sends WM_PAINT at once, if a window of this program has an invalid area.
bool UpdateWindow(HWND window);
