/*
 * Paints windows from their description alone. DrawSystemWindow chooses by class name: a dialog
 * becomes a rounded panel over a dimmed view, with its caption, text and buttons placed by
 * LayOutDialog, and any other window a flat rectangle with its name in the centre. Both ways end
 * in Write for text, which takes its look from the TextStyle constants.
 */
#include "platform/graphics/internal/system_windows.h"

#include <cmath>

#include "platform/graphics/drawing.h"
#include "platform/graphics/internal/objects.h"
#include "platform/graphics/text.h"
#include "platform/window/display.h"
#include "platform/window/message_box.h"
#include "platform/window/shell.h"

namespace platform {
namespace {

constexpr COLORREF kBackdrop = RGB(16, 18, 22);
constexpr COLORREF kPanel = RGB(36, 39, 45);
constexpr COLORREF kButton = RGB(64, 69, 79);
constexpr COLORREF kBodyText = RGB(218, 221, 227);
constexpr DWORD kDimmingWeight = 140;
constexpr LONG kPanelRadius = 20;

struct TextStyle {
    LONG size;
    LONG weight;
    COLORREF color;
    UINT format;
};

constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS;
constexpr TextStyle kProgramName{44, FW_NORMAL, kBodyText, kOneLine | DT_CENTER};
constexpr TextStyle kCaption{28, FW_MEDIUM, kWhite, kOneLine};
constexpr TextStyle kBody{22, FW_NORMAL, kBodyText, DT_WORDBREAK | DT_WORD_ELLIPSIS};
constexpr TextStyle kButtonLabel{24, FW_MEDIUM, kWhite, kOneLine | DT_CENTER};

// `area` is taken by value because DrawText wants a rectangle it may change. The font is declared
// before the selection, so it outlives it. The negated height makes `size` that of the em square,
// not of the whole line.
void Write(HDC view, std::u16string_view text, RECT area, const TextStyle& style) {
    const UniqueFont font =
        CreateFontIndirect({.lfHeight = -style.size, .lfWeight = style.weight, .lfFaceName = u"Roboto"});
    const ScopedSelection selection(view, font.Get());
    SetBkMode(view, TRANSPARENT);
    SetTextColor(view, style.color);
    DrawText(view, text, area, style.format);
}

void Dim(HDC view) {
    const Canvas canvas(view);
    const Pixmap black(canvas->Pixels().Size(), canvas->Pixels().BitsPerPixel());
    Transfer(canvas->Pixels(), black.Bounds(), black, black.Bounds(), {.weight = kDimmingWeight});
}

// Fills the middle in one piece, then the `radius` rows at the top and at the bottom in pairs,
// each shortened to follow a circle. The area must be at least twice `radius` high.
void FillRounded(HDC view, const RECT& area, LONG radius, COLORREF color) {
    FillRect(view, area.Inflated(0, -radius), color);
    for (LONG row = 0; row < radius; ++row) {
        // Measured at the middle of the pixel row. With radius 20, row 0 has a rise of 19.5 and an
        // inset of 16, and row 19 a rise of 0.5 and an inset of 0.
        const double rise = radius - row - 0.5;
        const auto inset = static_cast<LONG>(std::lround(radius - std::sqrt(radius * radius - rise * rise)));
        for (const LONG y : {area.top + row, area.bottom - 1 - row}) {
            FillRect(view, {area.left + inset, y, area.right - inset, y + 1}, color);
        }
    }
}

void DrawDialog(HDC view, const VisibleWindow& window) {
    const DialogLayout layout = LayOutDialog(window.dialogStyle);
    // Must come before the panel, since it covers the whole view and would change the panel too.
    Dim(view);
    FillRounded(view, layout.panel, kPanelRadius, kPanel);
    Write(view, window.title, layout.caption, kCaption);
    Write(view, window.dialogText, layout.text, kBody);
    for (const DialogButton& button : layout.buttons) {
        // Half the height as radius makes both ends semicircles; an odd height such as 49 gives
        // radius 24 and leaves one middle row.
        FillRounded(view, button.area, button.area.Height() / 2, kButton);
        Write(view, button.label, button.area, kButtonLabel);
    }
}

// The result may point into `window`, so it must not outlive it. A window without a title goes by
// its class name.
std::u16string_view NameOf(const VisibleWindow& window) {
    if (window.className == kTodayClass) {
        return u"Today";
    }
    if (window.className == kStartMenuClass) {
        return u"Start";
    }
    return window.title.empty() ? window.className : window.title;
}

}  // namespace

void DrawSystemWindow(HDC view, const VisibleWindow& window) {
    if (window.className == kDialogClass) {
        DrawDialog(view, window);
        return;
    }
    const RECT area = ScreenToView(window.rect);
    FillRect(view, area, window.className == kStartMenuClass ? kPanel : kBackdrop);
    Write(view, NameOf(window), area, kProgramName);
}

}  // namespace platform
