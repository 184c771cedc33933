// Makes a JPEG file of a frame, for the shots that the camera does not encode itself. Any thread may call.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/capture_codes.h"
#include "imaging/jpeg/exif_builder.h"
#include "platform/media/color_format.h"

using Stamper = std::function<void(std::span<BYTE> scratch, SIZE pictureSize, ColorFormat format)>;

/// All that encoding needs of the settings, and of how the phone was held.
struct EncodeSettings {
    BYTE qualityLetter = QUALITY_FINE;
    bool upsideDown = false;             ///< the screen's layout is turned around
    Rotation rotation = Rotation::None;  ///< makes the picture upright
    bool encodePortrait = false;         ///< a further quarter turn, at the maker's wish
    int exifOrientation = kExifOrientationUpright;
    bool flash = false;
    std::optional<GPS_POSITION> position{};
    Stamper stamp{};
    bool scalesThumbnail = false;
    /// Room for a thumbnail of 320 x 240 in RGB565, through which the encoder also passes its output.
    std::span<BYTE> thumbnail{};

    /// The turn from the encoded picture to the one that the preview showed.
    Rotation TurnBack() const;
};

struct CaptureFrameInfo {
    std::span<BYTE> frame;
    std::span<BYTE> work;  ///< at least as large as the frame, at either size
    SIZE source;
    SIZE target;
    ColorFormat format = ColorFormat::Yuv420Planar;  ///< or PackedY0UY1V
};

/// A copy lies as its picture does, is never larger, and has the even sides that 4:2:0 needs.
SIZE SizeOfCopy(SIZE picture, SIZE wanted);

/// Turns, scales and encodes the frame. Both buffers are overwritten, and the JPEG lies in one of them.
/// Throws a CError.
std::span<const BYTE> EncodeImage(CaptureFrameInfo shot, const EncodeSettings& settings);

/// Throws a CError, and then leaves no file under that name; a partial one under another where it cannot be removed.
void WriteJpegFile(std::u16string_view path, std::span<const BYTE> jpeg);
