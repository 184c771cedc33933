// A strip: a palette picture that holds frames of equal width side by side.
#pragma once

#include "foundation/image/dib_image.h"
#include "osd/colors.h"

struct StripColors {
    COLORREF toReplace = kWhite;
    COLORREF replacement = kNoReplacement;  ///< Stays in the strip's palette, for all who share it.
    COLORREF fill = kNoReplacement;         ///< Shows where the frame is transparent.
};

/// Where a frame of that size lies when it is centred in `area`.
RECT CenterIn(const RECT& area, SIZE size);

/// Empty without frames.
SIZE FrameSizeOf(const CDibImage& strip, int frameCount);

/// Draws one frame centred in `area`. False for a frame that the strip does not have.
bool DrawGifStripFrame(HDC dc, const RECT& area, const CDibImage& strip, int frameCount, int frame,
                       const StripColors& colors);
