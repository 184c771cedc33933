// Glyphs, rendered once for each face and size. Used only while the graphics are locked.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/graphics/text.h"

struct FT_FaceRec_;

namespace platform {

struct Glyph {
    RECT box;  ///< From the pen's position at the top of the line.
    int advance = 0;
    std::vector<BYTE> coverage;  ///< The unpadded rows of `box`.
};

class GlyphCache {
public:
    /// The cache that serves `font`, which lives as long as the process. Null when there is no such face or size.
    static GlyphCache* For(const LOGFONT& font);

    int LineHeight() const { return m_lineHeight; }
    int WidthOf(std::u16string_view text);

    /// A character that the face lacks gets the face's placeholder.
    const Glyph& GlyphOf(char16_t character);

private:
    GlyphCache(FT_FaceRec_* face, const LOGFONT& font);
    Glyph Render(char16_t character) const;

    FT_FaceRec_* m_face;  ///< Shared with the caches of other sizes.
    long m_emWidth;       ///< In 64ths of a pixel, as is the height.
    long m_emHeight;
    int m_lineHeight;
    int m_ascent;
    bool m_hardEdges;
    std::unordered_map<char16_t, Glyph> m_glyphs;
};

}  // namespace platform
