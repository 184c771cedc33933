/*
 * Makes a JPEG file with EXIF data from a raw picture. EncodePhoto turns the pixels first if
 * needed, and EncodeUpright then compresses them, builds the segment around a small copy and
 * splices it in. Failing to turn or compress the picture fails the still, while a missing
 * thumbnail or segment is merely left out.
 */
#include "platform/media/still/photo_encoder.h"

#include <algorithm>

#include "platform/media/codecs/frame_converter.h"
#include "platform/media/codecs/jpeg_codec.h"

namespace platform {
namespace {

constexpr SIZE kThumbnailBox{160, 160};
constexpr SIZE kLargeThumbnailBox{320, 320};
constexpr int kThumbnailQuality = 70;

std::vector<BYTE> EncodeThumbnail(const ConstFrame& picture, SIZE box) {
    OwnedFrame thumbnail(FitInside(picture.size, box), ColorFormat::Yuv420Planar);
    return ConvertFrame(picture, thumbnail.View()) ? EncodeJpeg(thumbnail.View(), kThumbnailQuality)
                                                   : std::vector<BYTE>();
}

StillSample EncodeUpright(const ConstFrame& picture, const PhotoSettings& settings) {
    constexpr std::size_t kStartMarkerBytes = 2;
    std::vector<BYTE> jpeg = EncodeJpeg(picture, settings.quality);
    if (jpeg.empty()) {
        return StillFailed{};
    }
    const SIZE box = settings.exif.largePicture ? kLargeThumbnailBox : kThumbnailBox;
    const auto segment = BuildExifSegment(settings.exif, picture.size, EncodeThumbnail(picture, box));
    // The segment belongs right behind the two-byte start marker. An empty one inserts nothing.
    jpeg.insert(jpeg.begin() + kStartMarkerBytes, segment.begin(), segment.end());
    return JpegFile{std::move(jpeg)};
}

}  // namespace

SIZE FitInside(SIZE picture, SIZE box) {
    // Compares the shapes by cross-multiplying, without rounding. 1280 by 720 in a box of 160 is
    // wider than the box and becomes 160 by 90.
    const SIZE fitted = picture.cx * box.cy > picture.cy * box.cx ? SIZE{box.cx, picture.cy * box.cx / picture.cx}
                                                                  : SIZE{picture.cx * box.cy / picture.cy, box.cy};
    // Rounds down to even but never below 2, so a very flat picture still has rows.
    const auto even = [](LONG side) { return std::max(side / 2, 1) * 2; };
    return {even(fitted.cx), even(fitted.cy)};
}

StillSample EncodePhoto(const ConstFrame& picture, const PhotoSettings& settings) {
    if (settings.rotation == Rotation::None) {
        return EncodeUpright(picture, settings);
    }
    OwnedFrame turned(TurnedSize(picture.size, settings.rotation), picture.format);
    return ConvertFrame(picture, turned.View(), settings.rotation) ? EncodeUpright(turned.View(), settings)
                                                                   : StillFailed{};
}

}  // namespace platform
