/*
 * Composes the stamp's text and draws it into a bitmap. DrawStampText reads colour and date format
 * from the registry on each call, so a change shows in the next stamp. FormatStampText puts the
 * default in place of an unsuitable format, and PlaceInCorner finds the spot for the text.
 */
#include "imaging/stamp/stamp_text.h"

#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/graphics/text.h"

namespace {

constexpr std::u16string_view kColorPath = u"SOFTWARE\\Ombrix\\Camera\\Image\\StampTxtColor";
constexpr std::u16string_view kFormatPath = u"SOFTWARE\\Ombrix\\Camera\\Image\\StampFormat";
// A COLORREF has red in the lowest byte: red 245, green 220, blue 50.
constexpr COLORREF kDefaultColor = 0x32DCF5;
constexpr std::u16string_view kDefaultDateFormat = u"%04d/%02d/%02d";

constexpr int kDateFields = 3;
constexpr std::size_t kMaxDateLength = 64;

// FormatStampText passes three integers, so a format may not ask for more or for another type.
// "%04d/%02d/%02d" has three fields and passes; "%s" fails at the s. Text without a field passes
// too.
bool IsDateFormat(std::u16string_view format) {
    constexpr std::u16string_view kModifiers = u"+- #.0123456789hl";
    constexpr std::u16string_view kIntegerConversions = u"diuxX";
    int fields = 0;
    for (std::size_t at = format.find(u'%'); at != format.npos; at = format.find(u'%', at + 1)) {
        if (format.substr(at).starts_with(u"%%")) {
            // Steps onto the second percent sign, so that the search goes on after it and does not
            // take it for a field.
            ++at;
            continue;
        }
        // Skips flags, width and precision. A star is not among them and fails below, as it would
        // use up an argument; so does a percent sign with no conversion after it.
        at = format.find_first_not_of(kModifiers, at + 1);
        if (at == format.npos || kIntegerConversions.find(format[at]) == format.npos) {
            return false;
        }
        ++fields;
    }
    return !format.empty() && fields <= kDateFields;
}

UniqueFont CreateFontLike(HDC dc, int height) {
    LOGFONT description = GetObject(GetCurrentFont(dc)).value_or(LOGFONT{});
    description.lfHeight = height;
    return CreateFontIndirect(description);
}

}  // namespace

// A 400x50 stamp in an area of 1600x1200 lies at 1200, 1150 for BottomRight and at 0, 0 for
// TopLeft.
POINT PlaceInCorner(SIZE size, const RECT& area, StampCorner corner) {
    const bool left = corner == StampCorner::BottomLeft || corner == StampCorner::TopLeft;
    const bool top = corner == StampCorner::TopRight || corner == StampCorner::TopLeft;
    return {left ? area.left : area.right - size.cx, top ? area.top : area.bottom - size.cy};
}

std::u16string FormatStampText(std::u16string_view dateFormat, const SYSTEMTIME& time) {
    const std::u16string date =
        Format(IsDateFormat(dateFormat) ? dateFormat : kDefaultDateFormat, time.wYear, time.wMonth, time.wDay);
    // Only the date is cut, so a long format cannot push the time out.
    return date.substr(0, kMaxDateLength) + Format(u" %02d:%02d", time.wHour, time.wMinute);
}

bool DrawStampText(HBITMAP stamp, HWND window, const StampTextLayout& layout) {
    const COLORREF color = ReadRegDwordOr(kColorPath, kDefaultColor) & kWhite;
    const std::u16string text = FormatStampText(ReadRegStringOr(kFormatPath), GetLocalTime());

    const WindowDC windowDC(window);
    const UniqueFont font = CreateFontLike(windowDC.Get(), layout.fontHeight);
    const MemoryDC dc(windowDC.Get(), stamp);
    // Declared after the font, so it is destroyed first and the font is no longer selected when it
    // is deleted.
    const ScopedSelection selectedFont(dc.Get(), font.Get());
    if (!dc || !selectedFont) {
        return false;
    }
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), color);

    RECT extent;
    // DT_CALCRECT draws nothing and only sets `extent` to the size of the text.
    DrawText(dc.Get(), text, extent, DT_CALCRECT);
    // Margins of 15 and 5 leave 15, 5 to 185, 45 of a 200x50 stamp. Text of 120x24 then starts at
    // 65, 21 for BottomRight.
    const RECT inside = RECT::At({}, layout.stampSize).Inflated(-layout.margins.cx, -layout.margins.cy);
    RECT place = RECT::At(PlaceInCorner(extent.Size(), inside, layout.corner), extent.Size());
    return DrawText(dc.Get(), text, place, DT_LEFT | DT_TOP) != 0;
}
