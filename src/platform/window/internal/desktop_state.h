// What all programs know about the windows, and the rules of stacking and of the foreground. It is a plain value.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/window/display.h"
#include "platform/window/window.h"

namespace platform {

/// Names a program that uses windows. Unlike a process id, it is not given out again.
enum class ProgramId : DWORD {
    Shell  ///< No process: whoever addresses one of its windows does the shell's part.
};

struct WindowProperty {
    std::u16string name;
    DWORD value = 0;

    static auto Fields(auto& self) { return std::tie(self.name, self.value); }
    friend bool operator==(const WindowProperty&, const WindowProperty&) = default;
};

struct WindowRecord {
    HWND handle;
    ProgramId program = ProgramId::Shell;
    DWORD processId = 0;
    HWND parent;  ///< Null for a top-level window.
    HWND owner;
    DWORD style = 0;
    DWORD exStyle = 0;
    LPARAM userData = 0;
    RECT place;  ///< From the parent's corner.
    std::u16string className;
    std::u16string title;
    std::u16string dialogText;
    UINT dialogStyle = 0;
    std::vector<WindowProperty> properties;

    bool IsShown() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
    void SetStyle(DWORD bits, bool on) { style = on ? style | bits : style & ~bits; }

    static auto Fields(auto& self) {
        return std::tie(self.handle, self.program, self.processId, self.parent, self.owner, self.style, self.exStyle,
                        self.userData, self.place, self.className, self.title, self.dialogText, self.dialogStyle,
                        self.properties);
    }
    friend bool operator==(const WindowRecord&, const WindowRecord&) = default;
};

struct DesktopState {
    /// A new phone's: just the Today window.
    static DesktopState Initial();

    /// Null for a window that is gone. A change of the list of windows ends the pointers.
    const WindowRecord* Find(HWND window) const;
    WindowRecord* Find(HWND window);

    /// From the top down; the top-level windows for null.
    std::vector<const WindowRecord*> ChildrenOf(HWND parent) const;
    bool IsWithin(HWND window, HWND ancestor) const;
    bool IsVisible(HWND window) const;
    RECT ScreenRect(HWND window) const;
    HWND WindowAt(POINT point) const;
    HWND StartMenu() const;

    /// Gives the record a handle and puts it on top.
    HWND Add(WindowRecord record);
    void Restack(HWND window, WindowOrder order);
    /// Makes a top-level window the foreground, or the uppermost of those it owns.
    void BringToFront(HWND window, bool preferOwned);

    /// These pass the foreground on to the uppermost window that can take it. Children go with their parent.
    void Hide(HWND window);
    void Remove(HWND window);
    void RemoveProgram(ProgramId program);

    static auto Fields(auto& self) {
        return std::tie(self.windows, self.programs, self.messageNames, self.foreground, self.capture, self.orientation,
                        self.lastNumber);
    }
    friend bool operator==(const DesktopState&, const DesktopState&) = default;

    std::vector<WindowRecord> windows;  ///< Of two siblings, the later lies above.
    std::vector<ProgramId> programs;
    std::vector<std::u16string> messageNames;
    HWND foreground;
    HWND capture;
    DisplayOrientation orientation = DMDO_0;
    DWORD lastNumber = 0;  ///< Window handles and program ids are made from it.
};

}  // namespace platform
