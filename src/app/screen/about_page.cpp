/*
 * Draws a logo bitmap into the middle third of a page and folds a build's date and time into two
 * numbers. DrawAboutLogo loads the bitmap, gives up if it is unusable or the registry key is
 * there, and then blits it directly or, for a quarter turn, by way of a rotated 16-bit copy. A
 * half turn draws nothing. The number functions are separate from the drawing and fall back to the
 * compile date and time of this source file when given empty texts.
 */
#include "app/screen/about_page.h"

#include <algorithm>
#include <array>

#include "foundation/registry_helpers.h"
#include "imaging/dib_buffer.h"
#include "imaging/pixels/rotate.h"
#include "platform/core/text.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr std::u16string_view kLogoPath = u"\\Windows\\OmbrixAboutLogo.bmp";
constexpr double kWidestLogo = 0.6;  ///< of the page
constexpr int kLogoDepth = 16;
constexpr int kHundreds = 100;

std::string_view OrThisBuild(std::string_view date) {
    return date.empty() ? __DATE__ : date;
}

// A position at or past the end gives 0, as does text without a number. That also covers a
// one-character date, for which size() - 2 wraps round to a huge position.
int TwoDigitsAt(std::string_view text, std::size_t position) {
    return position < text.size() ? ParseLeadingInt(ToUtf16(text.substr(position, 2))).value_or(0) : 0;
}

/// As the user sees it.
SIZE ShownSize(SIZE logo, LONG pageWidth) {
    if (logo.cx <= kWidestLogo * pageWidth) {
        return logo;
    }
    // Only the width is limited, and the height follows in proportion. On a page 480 wide the
    // limit is 288, so a 576 x 100 logo is shown as 288 x 50.
    const auto width = static_cast<LONG>(kWidestLogo * pageWidth);
    return {width, static_cast<LONG>(static_cast<double>(width) / logo.cx * logo.cy)};
}

Plane PlaneOf(const BITMAP& bitmap, SIZE size) {
    return {bitmap.bmBits, bitmap.bmWidthBytes, size, sizeof(WORD)};
}

void DrawUpright(const RECT& page, HDC dc, HBITMAP logo, SIZE size) {
    const SIZE shown = ShownSize(size, page.Width());
    const LONG third = page.Height() / 3;
    const POINT origin{page.left + (page.Width() - shown.cx) / 2, page.top + third + (third - shown.cy) / 2};
    const MemoryDC source(dc, logo);
    StretchBlt(dc, RECT::At(origin, shown), source.Get(), RECT::At({}, size));
}

void DrawTurned(const RECT& page, HDC dc, const BITMAP& logo, Rotation rotation) {
    constexpr int kDepthWithAlpha = 32;
    constexpr COLORREF kPageColor = 0x1E1E1E;
    constexpr BYTE kOpaque = 255;

    const SIZE size = logo.Size().Exchanged();
    DibBuffer turned;
    if (!CamGFunc::CreateDIBBuffer(size, turned, kLogoDepth, false)) {
        return;
    }
    RotatePlane(PlaneOf(logo, logo.Size()), PlaneOf(*GetObject(turned.Get()), size), rotation);

    // The user sees the page's height as its width, so the limit is taken from the height and the
    // result swapped back to the page's axes.
    const SIZE shown = ShownSize(logo.Size(), page.Height()).Exchanged();
    const LONG third = page.Width() / 3;
    // The logo lies flush with one edge of the middle third instead of being centred in it. On a
    // page 480 wide with a logo 83 wide, Clockwise90 gives 480 - 160 - 83 = 237, the other turn
    // 160.
    const LONG left = rotation == Rotation::Clockwise90 ? page.right - third - shown.cx : page.left + third;
    const RECT area = RECT::At({left, page.top + (page.Height() - shown.cy) / 2}, shown);
    const bool hasAlpha = RGBBitcountPerPixelInDC(dc) == kDepthWithAlpha;
    if (hasAlpha) {
        CamGFunc::GradientFillAlpha(dc, area, kPageColor, kOpaque);
    }
    const MemoryDC source(dc, turned.Get());
    // SRCPAINT ORs the logo onto the fill, so the bits that the fill has set survive and a black
    // logo pixel shows the page colour.
    StretchBlt(dc, area, source.Get(), RECT::At({}, size), hasAlpha ? SRCPAINT : SRCCOPY);
}

}  // namespace

WORD GetBuildDateNumber(std::string_view date) {
    constexpr int kBase = 1011;
    constexpr std::array<std::u16string_view, 12> kMonths{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                          u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    date = OrThisBuild(date);
    // A month that isn't found leaves the end iterator, which counts as 12, one past December.
    const auto month = std::ranges::find_if(kMonths, [&](auto name) { return StartsWithNoCase(ToUtf16(date), name); });
    // "Dec  7 2010" gives 1011 + 11 + 100 x 10 = 2022. The day plays no part.
    return static_cast<WORD>(kBase + (month - kMonths.begin()) + kHundreds * TwoDigitsAt(date, date.size() - 2));
}

WORD GetBuildTimeNumber(std::string_view date, std::string_view time) {
    constexpr int kBase = 1010;
    constexpr std::size_t kDayPosition = 4;
    const int hour = TwoDigitsAt(time.empty() ? __TIME__ : time, 0);
    // "Dec 17 2010" and "22:07:35" give 1010 + 22 + 100 x 17 = 2732, so builds within the same
    // hour share a number.
    return static_cast<WORD>(kBase + hour + kHundreds * TwoDigitsAt(OrThisBuild(date), kDayPosition));
}

bool IsDefaultAboutLayout() {
    return !OpenRegKey(u"ControlPanel\\LV");
}

void DrawAboutLogo(const RECT& page, HDC dc, Rotation rotation) {
    const UniqueBitmap bitmap = SHLoadDIBitmap(kLogoPath);
    const std::optional<BITMAP> logo = GetObject(bitmap.Get());
    if (!logo || !IsDefaultAboutLayout() || logo->bmWidth <= 1 || logo->bmHeight <= 1) {
        return;
    }
    if (rotation == Rotation::None) {
        DrawUpright(page, dc, bitmap.Get(), logo->Size());
    } else if (IsQuarterTurn(rotation)) {
        DrawTurned(page, dc, *logo, rotation);
    }
}
