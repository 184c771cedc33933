// Makes the JPEG file of a still.
#pragma once

#include "platform/media/graph/samples.h"
#include "platform/media/still/exif_segment.h"

namespace platform {

struct PhotoSettings {
    Rotation rotation = Rotation::None;
    int quality = 85;  ///< Per cent.
    ExifNotes exif;
};

constexpr bool IsJpegQuality(int quality) {
    constexpr int kBest = 100;
    return quality >= 1 && quality <= kBest;
}

/// The largest size with even sides and the picture's shape that fits the box.
SIZE FitInside(SIZE picture, SIZE box);

/// A JpegFile of the turned picture with EXIF data and a thumbnail, or StillFailed. Any thread may call.
StillSample EncodePhoto(const ConstFrame& picture, const PhotoSettings& settings);

}  // namespace platform
