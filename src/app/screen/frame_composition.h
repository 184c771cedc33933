// Bringing camera frames, picture-theme templates and the on-screen display together. Pictures are RGB565 with
// unpadded rows. Any thread may call: nothing is touched but the buffers that are given.
#pragma once

#include <optional>
#include <span>

#include "capture/theme/pic_theme_resource.h"
#include "imaging/color/color_conv.h"
#include "platform/graphics/color.h"

/// The bits of the frame flags that say what a camera frame holds.
enum FrameLayoutFlag : DWORD {
    FRAME_PACKED_VYUY = 0x1,
    FRAME_PACKED_UYVY = 0x2,
    FRAME_RGB565 = 0x4,
    FRAME_UNDISPLAYABLE = 0x10,
    FRAME_YUV420 = 0x20,
    FRAME_LIES_ON_ITS_SIDE = 0x1000000,
};

struct RawFrame {
    std::span<const BYTE> bytes;
    SIZE size;
    DWORD flags = 0;  ///< FrameLayoutFlag bits
};

struct DisplayConversion {
    bool scale = false;
    SIZE targetSize;  ///< on the portrait screen
    bool turn = false;
    std::span<BYTE> scaleBuffer;  ///< takes the picture after the scaling; without one the work buffer does
};

/// Makes a picture for the screen of a camera frame. RGB565 frames are scaled but never turned. `output` may lie in
/// `work`, behind the room for one frame.
bool ConvertFrameForDisplay(COmbrixColorConv& converter, std::span<BYTE> output, const RawFrame& frame,
                            const DisplayConversion& conversion, Rotation sensorRotation, std::span<BYTE> work);

template <typename Pixel>
struct PixelGrid {
    std::span<Pixel> pixels;
    SIZE size;

    bool Holds(const RECT& area) const {
        return area.left >= 0 && area.top >= 0 && area.right <= size.cx && area.bottom <= size.cy &&
               area.Width() >= 0 && area.Height() >= 0 && std::ssize(pixels) >= std::ptrdiff_t{size.cx} * size.cy;
    }
    std::span<Pixel> Row(LONG y, LONG left, LONG width) const { return pixels.subspan(y * size.cx + left, width); }
};
using Picture565 = PixelGrid<WORD>;
using ConstPicture565 = PixelGrid<const WORD>;

/// The weight that leaves a blended pixel as it is.
inline constexpr DWORD kFullBlendWeight = 32;

/// Gives `destination` x weight + `source` x the rest, in each channel.
constexpr WORD BlendPixelRGB565(WORD destination, WORD source, DWORD weight) {
    // With green moved to the upper half each channel has five spare bits, so one multiplication weighs all three.
    constexpr DWORD kSpreadMask = 0x07E0F81F;
    const auto spread = [](DWORD pixel) { return (pixel << 16 | pixel) & kSpreadMask; };
    const DWORD sum = spread(destination) * weight + spread(source) * (kFullBlendWeight - weight);
    const DWORD mixed = sum / kFullBlendWeight & kSpreadMask;
    return static_cast<WORD>(mixed >> 16 | mixed);
}

/// What becomes of a frame under pixels of kOsdBlendColor.
struct Dimming {
    COLORREF color = kBlack;
    DWORD level = 0;  ///< of kFullBlendWeight
};

/// Copies all but the key pixels of `source` to `at`. False, with nothing done, when that leaves either picture.
bool BlendOsdIconOntoFrame(ConstPicture565 osd, const RECT& source, Picture565 frame, POINT at,
                           const std::optional<Dimming>& dimming);

enum class OsdCover { Controls, Everything };

/// Lays a 240 x 320 display over a frame: all of it for the menu and the self-timer, else its edges and the grid's
/// marks. False as soon as a piece does not fit.
bool BlendOsdOntoFrame(ConstPicture565 osd, Picture565 frame, OsdCover cover, bool upsideDown);

/// Makes the layer's window transparent in the template, and everything outside the layer opaque.
void MarkThemeWindow(Picture565 picture, const PicThemeLayer& layer);

/// Within `area`, replaces the key pixels of `osd` by those of `background`, whose upper left corner lies at `origin`.
void FillKeyPixels(Picture565 osd, const RECT& area, ConstPicture565 background, POINT origin);
