/*
 * Turns a logical font into a face from a font file and renders its characters to coverage bytes
 * with FreeType, each at its first use. For hands out one cache per face, height, width and edge
 * style, and the caches and faces are kept for good. WidthOf goes through GlyphOf, so measuring a
 * text also renders the glyphs that drawing it needs.
 */
#include "platform/graphics/internal/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <tuple>

#include "platform/core/immortal.h"

namespace platform {
namespace {

constexpr LONG kSystemLineHeight = 24;
constexpr LONG kLargestSize = 1000;
constexpr int kSubpixels = 64;
constexpr double kAverageCharacterInEms = 0.5;
constexpr BYTE kHalfCoverage = 128;

std::string FileOf(const LOGFONT& font) {
    const char* family = font.lfFaceName == u"Roboto" ? "/RobotoTTF/Roboto-" : "/RobotoCondensed-";
    const char* weight = font.lfWeight >= FW_SEMIBOLD ? "Bold" : font.lfWeight >= FW_MEDIUM ? "Medium" : "Regular";
    return std::string(OMBRIX_FONT_DIR) + family + weight + ".ttf";
}

class Library {
public:
    Library() { FT_Init_FreeType(&m_library); }

    /// Null when the file cannot be loaded.
    FT_Face Face(const std::string& file) {
        // The lookup adds a null entry for a new file. If loading leaves it null, the next call
        // tries again.
        FT_Face& face = m_faces[file];
        if (face == nullptr && m_library != nullptr) {
            FT_New_Face(m_library, file.c_str(), 0, &face);
        }
        return face;
    }

private:
    FT_Library m_library = nullptr;
    std::map<std::string, FT_Face> m_faces;
};

// A negative height is the em itself, a positive one the whole line, and 0 stands for the system's
// line height. The descender is negative, so the subtraction adds it: with 2048 units per em, an
// ascender of 1900 and a descender of -500, a line of 24 pixels gives an em of 24 * 2048 / 2400 =
// 20.48.
double EmPixels(FT_Face face, LONG height) {
    if (height < 0) {
        return -height;
    }
    const double line = height > 0 ? height : kSystemLineHeight;
    return line * face->units_per_EM / (face->ascender - face->descender);
}

}  // namespace

GlyphCache* GlyphCache::For(const LOGFONT& font) {
    using Key = std::tuple<FT_Face, LONG, LONG, bool>;
    auto& caches = Immortal<std::map<Key, GlyphCache>>();

    if (font.lfHeight < -kLargestSize || font.lfHeight > kLargestSize || font.lfWidth < 0 ||
        font.lfWidth > kLargestSize) {
        return nullptr;
    }
    const FT_Face face = Immortal<Library>().Face(FileOf(font));
    if (face == nullptr) {
        return nullptr;
    }
    GlyphCache fresh(face, font);
    const Key key{face, font.lfHeight, font.lfWidth, fresh.m_hardEdges};
    // When the key is already there, `fresh` is dropped and the cache with its rendered glyphs
    // stays. A map's nodes do not move, so the pointer holds while others are added.
    return &caches.try_emplace(key, std::move(fresh)).first->second;
}

GlyphCache::GlyphCache(FT_Face face, const LOGFONT& font)
    : m_face(face), m_hardEdges(font.lfQuality == NONANTIALIASED_QUALITY) {
    const double em = EmPixels(face, font.lfHeight);
    const double pixelsPerUnit = em / face->units_per_EM;
    m_emHeight = std::lround(em * kSubpixels);
    // A width asks for an average character: 7 pixels make an em of 14, or 896 in 64ths. Without a
    // width the em is as wide as it is high.
    m_emWidth = font.lfWidth > 0 ? std::lround(font.lfWidth / kAverageCharacterInEms * kSubpixels) : m_emHeight;
    m_lineHeight = static_cast<int>(std::lround((face->ascender - face->descender) * pixelsPerUnit));
    m_ascent = static_cast<int>(std::lround(face->ascender * pixelsPerUnit));
}

int GlyphCache::WidthOf(std::u16string_view text) {
    int width = 0;
    for (const char16_t character : text) {
        width += GlyphOf(character).advance;
    }
    return width;
}

const Glyph& GlyphCache::GlyphOf(char16_t character) {
    const auto found = m_glyphs.find(character);
    return found != m_glyphs.end() ? found->second : m_glyphs.emplace(character, Render(character)).first->second;
}

Glyph GlyphCache::Render(char16_t character) const {
    const char16_t shown = character < u' ' ? u' ' : character;
    // The face is shared and may still have another cache's size. A resolution of 0 means 72 dots
    // per inch, at which a point is a pixel.
    if (FT_Set_Char_Size(m_face, m_emWidth, m_emHeight, 0, 0) != 0 ||
        FT_Load_Char(m_face, shown, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *m_face->glyph;
    const SIZE size{static_cast<LONG>(slot.bitmap.width), static_cast<LONG>(slot.bitmap.rows)};
    // bitmap_top counts up from the baseline, the box down from the top of the line: an ascent of
    // 19 and a bitmap_top of 14 put the box at row 5. An advance of 600 64ths is rounded to 632 /
    // 64 = 9 pixels.
    Glyph glyph{.box = RECT::At({slot.bitmap_left, m_ascent - slot.bitmap_top}, size),
                .advance = static_cast<int>((slot.advance.x + kSubpixels / 2) / kSubpixels)};
    for (LONG y = 0; y < size.cy; ++y) {
        for (const BYTE coverage : std::span(slot.bitmap.buffer + y * slot.bitmap.pitch, size.cx)) {
            glyph.coverage.push_back(!m_hardEdges ? coverage : coverage >= kHalfCoverage ? UINT8_MAX : 0);
        }
    }
    return glyph;
}

}  // namespace platform
