// The system's message box and beep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

/// Shows a window of class "Dialog" in front, notes it in the journal, and runs the thread's messages until it is
/// answered; the owner is disabled meanwhile. A tap answers with that button, the capture key with the first one, and
/// WM_CLOSE with the last. 0 when the box cannot be made.
int MessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT style);

/// The plain beep's type.
inline constexpr UINT MB_SIMPLEBEEP = 0xFFFFFFFF;

/// Notes "beep TYPE" in the journal. Any thread may call it.
void MessageBeep(UINT type);

namespace platform {

inline constexpr std::u16string_view kDialogClass = u"Dialog";

struct DialogButton {
    int answer = 0;
    std::u16string label;
    RECT area;
};

/// Where the pieces of a message box are in the 800 x 480 view, for whoever draws it.
struct DialogLayout {
    RECT panel;
    RECT caption;
    RECT text;
    std::vector<DialogButton> buttons;
};

DialogLayout LayOutDialog(UINT style);

}  // namespace platform
