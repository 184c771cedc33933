/*
 * Shows a modal list of contacts and returns the chosen one through the exported ChooseContact. A
 * Chooser lives for one call: Run disables the owner and pumps messages, OnMessage turns keys and
 * taps into a selection, and the loop ends once Finish has set m_result. Layout and hit tests use
 * view coordinates, so incoming points pass through ScreenToView, and PainterOf maps the finished
 * picture back to the screen. Only after S_OK does Run copy the selected contact into the caller's
 * record.
 */
#include "platform/devices/contact_chooser.h"

#include <algorithm>
#include <cstring>

#include "platform/core/journal.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/graphics/video_plane.h"
#include "platform/window/display.h"
#include "platform/window/keys.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr std::u16string_view kDefaultTitle = u"Choose a contact";

// The layout is in the view, as a person holds the camera.
constexpr int kTitleHeight = 72;
constexpr int kRowHeight = 68;
// Rounds down, so only whole rows count: a view 480 high would give (480 - 72) / 68 = 6.
constexpr int kVisibleRows = (kViewSize.cy - kTitleHeight) / kRowHeight;
constexpr int kMargin = 28;
constexpr int kTextHeight = 36;
constexpr RECT kTitleBar{0, 0, kViewSize.cx, kTitleHeight};
// Lies over the right end of kTitleBar; Draw stops the title's text at its left edge.
constexpr RECT kCancelButton{kViewSize.cx - 170, 0, kViewSize.cx, kTitleHeight};

constexpr COLORREF kBackground = RGB(24, 28, 32);
constexpr COLORREF kTitleBackground = RGB(48, 56, 64);
constexpr COLORREF kHighlight = RGB(32, 112, 200);
// Bits per pixel, which lets PainterOf treat each pixel as one DWORD.
constexpr int kFrameDepth = 32;

void DrawLabel(HDC dc, const RECT& area, std::u16string_view text, UINT alignment) {
    RECT inner = area.Inflated(-kMargin, 0);
    DrawText(dc, text, inner, alignment | DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS);
}

/// Turns what was drawn upright into the screen's own orientation.
FramePainter PainterOf(const DibSection& view) {
    // A copy, because the painter may be called after Paint has let go of the bitmap.
    std::vector<DWORD> upright(view.bits.size() / sizeof(DWORD));
    std::memcpy(upright.data(), view.bits.data(), view.bits.size());
    return [upright = std::move(upright)](std::span<DWORD> pixels, SIZE size) {
        // Bounded by both the frame and the screen: a smaller frame is not overrun, and pixels
        // beyond the screen's size stay as they are.
        for (LONG y = 0; y < std::min(size.cy, kScreenSize.cy); ++y) {
            for (LONG x = 0; x < std::min(size.cx, kScreenSize.cx); ++x) {
                const POINT from = ScreenToView(POINT{x, y});
                // The two sides have different row lengths: size.cx in the frame, kViewSize.cx in
                // the upright picture.
                pixels[y * size.cx + x] = upright[from.y * kViewSize.cx + from.x];
            }
        }
    };
}

class Chooser {
public:
    explicit Chooser(std::u16string_view title) : m_title(title.empty() ? kDefaultTitle : title) {}

    HRESULT Run(CHOOSECONTACT& choice) {
        RegisterClass({DefWindowProc, std::u16string(kContactChooserClass)});
        const UniqueWindow window(
            CreateWindow(kContactChooserClass, m_title, WS_POPUP, RECT::At({}, kScreenSize), choice.hwndOwner));
        if (!window) {
            return E_FAIL;
        }
        // Binds this object, so the window must not outlive the Chooser; as a local of Run it goes
        // first.
        SetWindowProc(window.Get(), std::bind_front(&Chooser::OnMessage, this));
        EnableWindow(choice.hwndOwner, false);
        ShowWindow(window.Get(), SW_SHOW);
        PumpMessages();
        WithdrawFrame(window.Get());
        // The owner is enabled again while the chooser's window still exists, as that is released
        // only when Run returns.
        EnableWindow(choice.hwndOwner, true);

        if (m_result == S_OK) {
            // S_OK implies a valid index: OnKey does nothing on an empty list, and a tap must have
            // hit a row.
            choice.oidContactID = m_contacts[m_selection].id;
            choice.bstrContactName = m_contacts[m_selection].name;
        }
        // Has a value here, because PumpMessages returns only once Finish has been called.
        return *m_result;
    }

private:
    void PumpMessages() {
        for (MSG message; !m_result;) {
            if (GetMessage(message) > 0) {
                // Reaches OnMessage, which may set m_result and so end the loop.
                DispatchMessage(message);
                continue;
            }
            // The caller's own loop must end too.
            PostQuitMessage(static_cast<int>(message.wParam));
            Finish(E_ABORT);
        }
    }

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_PAINT:
                Paint(window);
                // Paint presents a frame without validating the window, so the default procedure
                // still gets the message.
                return DefWindowProc(window, message, wParam, lParam);
            case WM_CLOSE:
            case WM_DESTROY:
                Finish(E_ABORT);
                return 0;
            case WM_KEYDOWN:
                OnKey(wParam);
                break;
            case WM_LBUTTONDOWN:
                OnPress(ScreenToView(PointFromLParam(lParam)));
                break;
            case WM_LBUTTONUP:
                OnRelease(ScreenToView(PointFromLParam(lParam)));
                break;
            default:
                return DefWindowProc(window, message, wParam, lParam);
        }
        // Reached by key and pointer messages, whose effect on the selection has to be drawn.
        InvalidateRect(window, nullptr, false);
        return 0;
    }

    /// The arrows work for a phone held either way.
    void OnKey(WPARAM key) {
        if (m_contacts.empty()) {
            return;
        }
        if (key == VK_RETURN) {
            Finish(S_OK);
        } else if (key == VK_DOWN || key == VK_LEFT) {
            // Stops at the last row and does not wrap; the upward case stops at 0 in the same way.
            Select(std::min(m_selection + 1, ContactCount() - 1));
        } else if (key == VK_UP || key == VK_RIGHT) {
            Select(std::max(m_selection - 1, 0));
        }
    }

    void OnPress(POINT point) {
        // A press outside the button and the rows leaves an empty area, so its release chooses
        // nothing.
        m_pressedArea = kCancelButton.Contains(point) ? kCancelButton : RECT();
        for (int row = m_firstRow; row < EndRow(); ++row) {
            if (RowArea(row).Contains(point)) {
                m_pressedArea = RowArea(row);
                // The row is already visible, so this does not scroll and the area just stored
                // stays right.
                Select(row);
            }
        }
    }

    void OnRelease(POINT point) {
        // The choice falls on release, and only inside the area that was pressed; sliding off
        // gives it up. The exchange makes each press count once.
        if (const RECT pressed = std::exchange(m_pressedArea, {}); pressed.Contains(point)) {
            Finish(pressed == kCancelButton ? E_ABORT : S_OK);
        }
    }

    void Select(int row) {
        m_selection = row;
        // Scrolls just far enough to show the row. With 6 visible rows and the first at 0, row 6
        // gives clamp(0, 1, 6) = 1; going up to row 2 from a first row of 4 gives 2.
        m_firstRow = std::clamp(m_firstRow, row - kVisibleRows + 1, row);
    }

    // The first result stays, so a WM_DESTROY after a choice does not turn S_OK into E_ABORT.
    void Finish(HRESULT result) { m_result = m_result.value_or(result); }

    int ContactCount() const { return static_cast<int>(m_contacts.size()); }
    // One past the last row shown, which may be fewer than kVisibleRows.
    int EndRow() const { return std::min(ContactCount(), m_firstRow + kVisibleRows); }

    RECT RowArea(int row) const {
        // The first visible row starts at y = 72, the next at 140.
        return RECT::At({0, kTitleHeight + (row - m_firstRow) * kRowHeight}, {kViewSize.cx, kRowHeight});
    }

    /// As a frame of its own, so that what the owner has drawn is still there afterwards.
    void Paint(HWND window) const {
        // Without a bitmap no frame is presented, and the chooser goes on taking input.
        if (const DibSection view = CreateDIBSection(kViewSize, kFrameDepth)) {
            // The temporary DC is gone at the end of this statement, before PainterOf reads the
            // pixels.
            Draw(MemoryDC(nullptr, view.bitmap.Get()).Get());
            PresentFrame(window, PainterOf(view));
        }
    }

    void Draw(HDC dc) const {
        const UniqueFont font = CreateFontIndirect({.lfHeight = kTextHeight, .lfFaceName = u"Roboto"});
        // Declared after the font and so destroyed before it, while the font still exists.
        const ScopedSelection fontSelection(dc, font.Get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kWhite);

        FillRect(dc, RECT::At({}, kViewSize), kBackground);
        FillRect(dc, kTitleBar, kTitleBackground);
        DrawLabel(dc, {0, 0, kCancelButton.left, kTitleHeight}, m_title, DT_LEFT);
        DrawLabel(dc, kCancelButton, u"Cancel", DT_RIGHT);
        for (int row = m_firstRow; row < EndRow(); ++row) {
            FillRect(dc, RowArea(row), row == m_selection ? kHighlight : kBackground);
            DrawLabel(dc, RowArea(row), m_contacts[row].name, DT_LEFT);
        }
    }

    const std::u16string m_title;
    // Read once, so row indices keep their meaning while the chooser is open.
    const std::vector<Contact> m_contacts = ListContacts();
    int m_selection = 0;
    int m_firstRow = 0;
    RECT m_pressedArea;
    std::optional<HRESULT> m_result;
};

HRESULT ChooseContact(CHOOSECONTACT& choice) {
    // Must be equal, not merely contain the bit: other flags beside it are refused too.
    if (choice.dwFlags != CCF_CHOOSECONTACTONLY) {
        return E_INVALIDARG;
    }
    const HRESULT result = Chooser(choice.lpstrTitle).Run(choice);
    Journal(u"contact-chooser %s", result == S_OK ? choice.bstrContactName : u"cancelled");
    return result;
}

}  // namespace

std::vector<Export> ContactChooserExports() {
    return {{"ChooseContact", &ChooseContact}};
}

}  // namespace platform
