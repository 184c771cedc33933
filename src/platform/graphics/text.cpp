/*
 * Creates fonts, and measures and draws text with glyphs from a GlyphCache. Each font object keeps
 * a pointer to its cache, and the calls that take a context reach it through GlyphsOf. DrawText
 * has LayOut break the text into lines and shorten them, then either reports their size or passes
 * them to PaintLine, which ExtTextOut uses directly for its single line. PaintLine fills the
 * background if asked and blends the glyphs in one by one through PaintGlyph.
 */
#include "platform/graphics/text.h"

#include <algorithm>

#include "platform/graphics/internal/glyph_cache.h"
#include "platform/graphics/internal/objects.h"

using platform::Argb;
using platform::Canvas;
using platform::DeviceContext;
using platform::GlyphCache;
using platform::LockGraphics;
using platform::Objects;

namespace {

constexpr std::u16string_view kEllipsis = u"\u2026";

/// The glyphs of the context's font; null on failure.
GlyphCache* GlyphsOf(HDC dc) {
    const auto context = Objects().contexts.Find(dc);
    if (!context) {
        return nullptr;
    }
    platform::Font& font = *context->font.object;
    // A font without a cache gets one at first use and keeps it. After a failure the pointer stays
    // null, so the next call tries again.
    if (font.glyphs == nullptr) {
        font.glyphs = GlyphCache::For(font.description);
    }
    return font.glyphs;
}

/// `box` and `clip` are in the coordinates of `pixels`.
void PaintGlyph(platform::Pixmap& pixels, const platform::Glyph& glyph, const RECT& box, const RECT& clip, Argb color) {
    const RECT visible = box.Intersection(clip);
    std::vector<Argb> row(visible.Width());
    for (LONG y = visible.top; y < visible.bottom; ++y) {
        // Coverage has one byte for each pixel of `box`, row by row, so the clipped rows and
        // columns must be skipped. For a box 10 wide at (5, 5) whose visible part starts at (8,
        // 7), row 7 begins at 2 * 10 + 3 = 23.
        const BYTE* coverage = &glyph.coverage[(y - box.top) * box.Width() + visible.left - box.left];
        pixels.Read({visible.left, y}, row);
        for (Argb& pixel : row) {
            pixel = platform::Mixed(color, pixel, platform::WeightOf(*coverage++));
        }
        pixels.Write({visible.left, y}, row);
    }
}

void PaintLine(const DeviceContext& context, GlyphCache& glyphs, POINT origin, std::u16string_view text,
               const std::optional<RECT>& within) {
    // `within` can only narrow the context's own clip, never widen it.
    const RECT clip = within ? context.ToPixels(*within).Intersection(context.Clip()) : context.Clip();
    const RECT cells = context.ToPixels(RECT::At(origin, {glyphs.WidthOf(text), glyphs.LineHeight()}));
    if (context.backgroundMode == OPAQUE) {
        // Covers just the cells of this text, and has to come before the glyphs, which blend with
        // what lies beneath.
        context.Pixels().Fill(cells.Intersection(clip), platform::ToArgb(context.backgroundColor));
    }
    LONG x = cells.left;
    for (const char16_t character : text) {
        const platform::Glyph& glyph = glyphs.GlyphOf(character);
        PaintGlyph(context.Pixels(), glyph, glyph.box.Offset(x, cells.top), clip, platform::ToArgb(context.textColor));
        x += glyph.advance;
    }
}

/// How many of the first characters of `text` fit into `width`.
std::size_t CountFitting(GlyphCache& glyphs, std::u16string_view text, int width) {
    std::size_t count = 0;
    // `width` turns negative at the first character that does not fit: 25 with advances of 10 goes
    // 15, 5, -5, so two fit. One that ends exactly at the edge still counts, and a negative width
    // gives 0.
    while (count < text.size() && (width -= glyphs.GlyphOf(text[count]).advance) >= 0) {
        ++count;
    }
    return count;
}

/// Breaks at blanks, which vanish there. A word wider than the line stays whole.
void AppendWrapped(std::vector<std::u16string>& lines, GlyphCache& glyphs, std::u16string_view paragraph, int width) {
    // The body runs at least once, so an empty paragraph still yields an empty line.
    do {
        std::size_t end = CountFitting(glyphs, paragraph, width);
        if (end < paragraph.size()) {
            const std::size_t firstWord = paragraph.find_first_not_of(u' ');
            const std::size_t blank = paragraph.rfind(u' ', end);
            // The search for a blank starts at the first character that does not fit, so "ab cd"
            // with room for two breaks at index 2 into "ab" and "cd". With room for one there is
            // no blank to go back to, and the line runs on to the blank after the word. Blanks
            // before the first word are no break, as that would give an empty line.
            end = blank != paragraph.npos && blank > firstWord ? blank : paragraph.find(u' ', firstWord);
        }
        lines.emplace_back(paragraph.substr(0, end));
        // On the last line the search finds nothing and returns npos, which min cuts down to the
        // length.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(u' ', end), paragraph.size()));
    } while (!paragraph.empty());
}

std::vector<std::u16string> BreakIntoLines(GlyphCache& glyphs, std::u16string_view text, int width, UINT format) {
    if ((format & DT_SINGLELINE) != 0) {
        // Line breaks inside the text are not looked for here and stay in the line.
        return {std::u16string(text)};
    }
    std::vector<std::u16string> lines;
    while (!text.empty()) {
        const std::u16string_view paragraph = text.substr(0, text.find_first_of(u"\r\n"));
        text.remove_prefix(paragraph.size());
        // "\r\n" counts as one break, a lone "\r" or "\n" likewise. "a\n\nb" gives "a", "" and
        // "b", while a break at the very end adds no line.
        text.remove_prefix(text.starts_with(u"\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
        if ((format & DT_WORDBREAK) != 0) {
            AppendWrapped(lines, glyphs, paragraph, width);
        } else {
            lines.emplace_back(paragraph);
        }
    }
    return lines;
}

std::vector<std::u16string> LayOut(GlyphCache& glyphs, std::u16string_view text, int width, UINT format) {
    std::vector<std::u16string> lines = BreakIntoLines(glyphs, text, width, format);
    for (std::u16string& line : lines) {
        if ((format & DT_WORD_ELLIPSIS) != 0 && glyphs.WidthOf(line) > width) {
            // Leaves room for the ellipsis: at width 100 with an ellipsis of 12, the characters
            // that fit into 88 remain. If even the ellipsis is too wide, it stands alone.
            line.resize(CountFitting(glyphs, line, width - glyphs.WidthOf(kEllipsis)));
            line += kEllipsis;
        }
    }
    return lines;
}

LONG AlignedLeft(const RECT& area, int lineWidth, UINT format) {
    if ((format & DT_CENTER) != 0) {
        // DT_CENTER wins over DT_RIGHT. A line wider than the area starts left of it: 120 in 100
        // gives an offset of -10, so both ends stick out equally.
        return area.left + (area.Width() - lineWidth) / 2;
    }
    return (format & DT_RIGHT) != 0 ? area.right - lineWidth : area.left;
}

}  // namespace

UniqueFont CreateFontIndirect(const LOGFONT& description) {
    const auto lock = LockGraphics();
    GlyphCache* glyphs = GlyphCache::For(description);
    if (glyphs == nullptr) {
        return {};
    }
    return UniqueFont(Objects().fonts.Add(std::make_shared<platform::Font>(platform::Font{description, glyphs})));
}

std::optional<LOGFONT> GetObject(HFONT font) {
    const auto lock = LockGraphics();
    const auto found = Objects().fonts.Find(font);
    return found ? std::optional(found->description) : std::nullopt;
}

std::optional<SIZE> GetTextExtentPoint(HDC dc, std::u16string_view text) {
    const auto lock = LockGraphics();
    GlyphCache* glyphs = GlyphsOf(dc);
    return glyphs != nullptr ? std::optional(SIZE{glyphs->WidthOf(text), glyphs->LineHeight()}) : std::nullopt;
}

bool ExtTextOut(HDC dc, POINT origin, UINT options, const RECT& area, std::u16string_view text) {
    const Canvas canvas(dc);
    GlyphCache* glyphs = GlyphsOf(dc);
    if (!canvas || glyphs == nullptr) {
        return false;
    }
    // This fills all of `area` whatever the background mode is, and must precede the text.
    if ((options & ETO_OPAQUE) != 0) {
        FillRect(dc, area, canvas->backgroundColor);
    }
    PaintLine(*canvas, *glyphs, origin, text, (options & ETO_CLIPPED) != 0 ? std::optional(area) : std::nullopt);
    return true;
}

int DrawText(HDC dc, std::u16string_view text, RECT& area, UINT format) {
    const Canvas canvas(dc);
    GlyphCache* glyphs = GlyphsOf(dc);
    if (!canvas || glyphs == nullptr || text.empty()) {
        return 0;
    }
    const std::vector<std::u16string> lines = LayOut(*glyphs, text, area.Width(), format);
    // Counts every line, also those that clipping will hide.
    const int height = static_cast<int>(lines.size()) * glyphs->LineHeight();

    if ((format & DT_CALCRECT) != 0) {
        int width = 0;
        for (const std::u16string& line : lines) {
            width = std::max(width, glyphs->WidthOf(line));
        }
        // Measured after wrapping and shortening, so the new width can be smaller than the one
        // passed in.
        area = RECT::At(area.TopLeft(), {width, height});
        return height;
    }

    const bool centred = (format & DT_VCENTER) != 0 && (format & DT_SINGLELINE) != 0;
    LONG y = area.top + (centred ? (area.Height() - height) / 2 : 0);
    for (const std::u16string& line : lines) {
        PaintLine(*canvas, *glyphs, {AlignedLeft(area, glyphs->WidthOf(line), format), y}, line, area);
        y += glyphs->LineHeight();
    }
    return height;
}
