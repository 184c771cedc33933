/*
 * Shows a modal box by disabling the owner and running a message loop of its own until there is an
 * answer. The window's messages go to a Dialog, which turns keys, taps and closing into an answer
 * and leaves the rest to DefWindowProc. An answer of 0 means none yet, so no button may use it.
 * Nothing here draws: LayOutDialog gives the places, in view coordinates, both for finding the
 * tapped button and for drawing, which keeps the two in step.
 */
#include "platform/window/message_box.h"

#include <algorithm>

#include "platform/core/journal.h"
#include "platform/window/internal/local_window.h"
#include "platform/window/keys.h"

namespace platform {
namespace {

constexpr RECT kPanel{130, 80, 670, 400};
constexpr LONG kMargin = 24;
constexpr LONG kCaptionHeight = 44;
constexpr SIZE kButtonSize{148, 56};

std::vector<DialogButton> ButtonsOf(UINT style) {
    // The order of the buttons counts, since Dialog picks answers by first and last place. The
    // mask drops the other style bits, so 0x34 is MB_YESNO; a type without a case gets a lone OK.
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, u"Abort"}, {IDRETRY, u"Retry"}, {IDIGNORE, u"Ignore"}};
        case MB_YESNO:
            return {{IDYES, u"Yes"}, {IDNO, u"No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, u"Retry"}, {IDCANCEL, u"Cancel"}};
        default:
            return {{IDOK, u"OK"}};
    }
}

class Dialog {
public:
    explicit Dialog(UINT style) : m_buttons(LayOutDialog(style).buttons) {}

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CLOSE) {
            m_answer = m_buttons.back().answer;
        } else if (message == WM_KEYDOWN && wParam == VK_RETURN) {
            m_answer = m_buttons.front().answer;
        } else if (message == WM_LBUTTONDOWN) {
            m_pressed = AnswerAt(PointFromLParam(lParam));
        } else if (message == WM_LBUTTONUP && std::exchange(m_pressed, 0) == AnswerAt(PointFromLParam(lParam))) {
            // Press and release beside the buttons match as 0 and 0 and leave the box unanswered.
            // Sliding from OK to Cancel compares 1 with 2 and goes to DefWindowProc, with
            // m_pressed already back at 0.
            m_answer = AnswerAt(PointFromLParam(lParam));
        } else {
            return DefWindowProc(window, message, wParam, lParam);
        }
        PostMessage(window, WM_NULL);  // a message that was sent does not end the wait in Run
        return 0;
    }

    /// Until there is an answer. A box whose window or thread ends counts as closed.
    int Run(HWND window) const {
        MSG message;
        // Takes the messages of the whole thread, so its other windows go on working meanwhile.
        while (m_answer == 0 && IsWindow(window) && GetMessage(message) == 1) {
            DispatchMessage(message);
        }
        // This loop has used up the quit, so it is posted again for the outer loop to end too.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
        }
        return m_answer != 0 ? m_answer : m_buttons.back().answer;
    }

private:
    /// 0 beside the buttons.
    int AnswerAt(POINT inWindow) const {
        // A tap is measured from the window's corner but the buttons are in view coordinates, so
        // the point goes by way of the screen.
        const RECT panel = ViewToScreen(kPanel);
        const POINT inView = ScreenToView(POINT{panel.left + inWindow.x, panel.top + inWindow.y});
        const auto hit =
            std::ranges::find_if(m_buttons, [=](const auto& button) { return button.area.Contains(inView); });
        return hit != m_buttons.end() ? hit->answer : 0;
    }

    std::vector<DialogButton> m_buttons;
    int m_pressed = 0;
    int m_answer = 0;
};

}  // namespace

DialogLayout LayOutDialog(UINT style) {
    const RECT inner = kPanel.Inflated(-kMargin, -kMargin);
    const LONG buttonsTop = inner.bottom - kButtonSize.cy;
    DialogLayout layout{.panel = kPanel,
                        .caption = {inner.left, inner.top, inner.right, inner.top + kCaptionHeight},
                        .text = {inner.left, inner.top + kCaptionHeight, inner.right, buttonsTop - kMargin / 2},
                        .buttons = ButtonsOf(style)};
    const LONG step = kButtonSize.cx + kMargin;
    // The extra margin cancels the gap after the last button, which therefore ends at inner.right.
    // Two buttons start at 646 + 24 - 2 * 172 = 326; three start at 154, which is just inner.left,
    // so a fourth would not fit.
    LONG left = inner.right + kMargin - step * static_cast<LONG>(layout.buttons.size());
    for (DialogButton& button : layout.buttons) {
        button.area = RECT::At({left, buttonsTop}, kButtonSize);
        left += step;
    }
    return layout;
}

}  // namespace platform

using namespace platform;

int MessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT style) {
    // An owner that was disabled already stays so afterwards.
    const bool ownerWasEnabled = (GetWindowLong(owner, GWL_STYLE) & WS_DISABLED) == 0;
    EnableWindow(owner, false);

    Dialog dialog(style);
    // Declared after dialog so that it is destroyed first, as its callback holds a pointer to
    // dialog.
    const UniqueWindow window(CreateWindowFromRecord({.owner = owner,
                                                      .style = WS_POPUP | WS_VISIBLE,
                                                      .exStyle = (style & MB_TOPMOST) != 0 ? WS_EX_TOPMOST : 0,
                                                      .place = ViewToScreen(kPanel),
                                                      .className = std::u16string(kDialogClass),
                                                      .title = std::u16string(caption),
                                                      .dialogText = std::u16string(text),
                                                      .dialogStyle = style},
                                                     std::bind_front(&Dialog::OnMessage, &dialog)));
    Journal(u"message-box %s: %s", caption, text);
    const int answer = window ? dialog.Run(window.Get()) : 0;

    // Before the box goes, or the foreground would pass the owner by.
    EnableWindow(owner, ownerWasEnabled);
    return answer;
}

void MessageBeep(UINT type) {
    // MB_SIMPLEBEEP is noted as -1.
    Journal(u"beep %d", static_cast<int>(type));
}
