/*
 * Turns a raw camera frame into JPEG data and writes such data to a file. EncodeImage passes the
 * shot through turning, scaling, an optional stamp and the encoder. Turning and scaling write into
 * the work buffer and then swap the two spans, so the frame span holds the newest picture and the
 * other is free for the next step. The returned JPEG lies in one of the caller's buffers and must
 * be used or copied before they are filled again. WriteJpegFile works independently of this and
 * goes through a temporary file. Failures of both leave as exceptions.
 */
#include "app/shooting/shot_encoder.h"

#include <algorithm>

#include "foundation/disk_file.h"
#include "foundation/log.h"
#include "imaging/color/vo_color_conv.h"
#include "imaging/jpeg/jpeg_with_exif.h"
#include "imaging/pixels/rotate.h"
#include "platform/core/file_system.h"

namespace {

constexpr SIZE kThumbnailSize{320, 240};
constexpr int kQuarterTurns = 4;
constexpr std::size_t kPixelPairBytes = 4;

// Rotation values are added as numbers of quarter turns, and whole circles drop out: a half turn
// plus three quarters makes five, which leaves one.
Rotation Combined(std::initializer_list<Rotation> turns) {
    int quarters = 0;
    for (const Rotation turn : turns) {
        quarters += static_cast<int>(turn);
    }
    return static_cast<Rotation>(quarters % kQuarterTurns);
}

Rotation UprightTurn(const EncodeSettings& settings) {
    return Combined({settings.rotation, settings.encodePortrait ? Rotation::Clockwise90 : Rotation::None});
}

// Fine has no case of its own: it shares the default of 80 with letters that are not known.
JpegQualityCode QualityCodeOf(BYTE letter) {
    switch (letter) {
        case QUALITY_BASIC:
            return JPEG_QUALITY_40;
        case QUALITY_NORMAL:
            return JPEG_QUALITY_50;
        case QUALITY_SUPER_FINE:
            return JPEG_QUALITY_90;
        default:
            return JPEG_QUALITY_80;
    }
}

/// After a step that wrote into the work buffer, that holds the frame.
void TakeResult(CaptureFrameInfo& shot, bool succeeded) {
    if (!succeeded) {
        ThrowError(IDS_ERR_INVALID_ARGUMENT);
    }
    std::swap(shot.frame, shot.work);
}

// Source and target turn together, so that Scale still compares like with like: 640 x 480 becomes
// 480 x 640 in both. Without a turn the buffers stay as they are, which saves a pass over the
// pixels.
void Turn(CaptureFrameInfo& shot, Rotation turn) {
    if (turn != Rotation::None) {
        TakeResult(shot, RotateYUV420Planar(shot.frame, shot.work, shot.source, turn));
        shot.source = TurnedSize(shot.source, turn);
        shot.target = TurnedSize(shot.target, turn);
    }
}

void Scale(CaptureFrameInfo& shot) {
    if (shot.source != shot.target) {
        TakeResult(shot,
                   COmbrixVoColorConv().fnScaleFrame(shot.frame, shot.work, shot.source, shot.target, shot.format));
    }
}

/// The camera's packed frames have the bytes of each pixel pair in the opposite order to the encoder's.
void ReversePixelPairs(std::span<BYTE> frame) {
    // The bytes Y0 U Y1 V become V Y1 U Y0. A remainder of fewer than four bytes is left
    // untouched.
    for (; frame.size() >= kPixelPairBytes; frame = frame.subspan(kPixelPairBytes)) {
        std::ranges::reverse(frame.first(kPixelPairBytes));
    }
}

std::span<const BYTE> Encode(const CaptureFrameInfo& shot, const EncodeSettings& settings, SIZE thumbnailSize) {
    AppLog(u" : Encode format : %d", shot.format);
    const JpegFileRequest request{.frame = shot.frame,
                                  .size = shot.target,
                                  .format = shot.format,
                                  .quality = QualityCodeOf(settings.qualityLetter),
                                  .scratch = settings.thumbnail,
                                  .thumbnailSize = thumbnailSize,
                                  .exif = {.flash = settings.flash,
                                           .orientation = settings.exifOrientation,
                                           .gpsPosition = settings.position ? &*settings.position : nullptr,
                                           .interop = {}}};
    // The length goes in as the room for the output and comes back as the size of the JPEG. Taking
    // the smaller value keeps it within the work buffer.
    std::size_t length = std::min(RawFrameSize(shot.target, shot.format), shot.work.size());
    switch (EncodeJpegWithExif(request, shot.work, length)) {
        case JpegFileResult::Ok:
            return shot.work.first(length);
        case JpegFileResult::BadArguments:
            ThrowError(IDS_ERR_INVALID_ARGUMENT);
        default:
            ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
}

}  // namespace

// Completes the upright turn to a full circle: one quarter gives three, and none gives 4 % 4 = 0.
// The half turn for upsideDown is not part of it.
Rotation EncodeSettings::TurnBack() const {
    return static_cast<Rotation>((kQuarterTurns - static_cast<int>(UprightTurn(*this))) % kQuarterTurns);
}

// Only the orientation of the wanted size is adapted: for a 480 x 640 picture, a wanted 1600 x
// 1200 becomes 1200 x 1600 and is then cut to 480 x 640. Clearing the lowest bit makes an odd side
// even, such as 241 to 240. A square counts as landscape.
SIZE SizeOfCopy(SIZE picture, SIZE wanted) {
    if ((picture.cy > picture.cx) != (wanted.cy > wanted.cx)) {
        wanted = wanted.Exchanged();
    }
    return {std::min(wanted.cx, picture.cx) & ~1, std::min(wanted.cy, picture.cy) & ~1};
}

// The shot comes by value, so the swaps and turned sizes stay local, and a caller can pass the
// same spans again for its next frame.
std::span<const BYTE> EncodeImage(CaptureFrameInfo shot, const EncodeSettings& settings) {
    const LogScope scope(u" : +++++++++EncodeImage+++++++++++++", u" : ---------------EncodeImage--------------------");
    SIZE thumbnailSize = kThumbnailSize;
    if (shot.format == ColorFormat::Yuv420Planar) {
        // Both turns are added up first, so the pixels are rotated once at most.
        const Rotation turn = Combined({settings.upsideDown ? Rotation::Half : Rotation::None, UprightTurn(settings)});
        Turn(shot, turn);
        thumbnailSize = TurnedSize(thumbnailSize, turn);
        // Made before Scale, while the turned frame still has its full source size. The thumbnail
        // turns along with the picture, from 320 x 240 to 240 x 320 for a quarter turn.
        if (settings.scalesThumbnail) {
            COmbrixVoColorConv().fnScaleFrame(shot.frame, settings.thumbnail, shot.source, thumbnailSize, shot.format);
        }
        Scale(shot);
    } else if (shot.format == ColorFormat::PackedY0UY1V) {
        Scale(shot);
        // Follows the scaling, which is told the camera's own format and so needs the bytes in the
        // camera's order. It works in place, without a swap.
        ReversePixelPairs(shot.frame);
    } else {
        ThrowError(IDS_ERR_INVALID_ARGUMENT);
    }
    if (settings.stamp) {
        settings.stamp(shot.work, shot.target, shot.format);
    }
    return Encode(shot, settings, thumbnailSize);
}

void WriteJpegFile(std::u16string_view path, std::span<const BYTE> jpeg) {
    // The picture gets its name only when it is whole: a card that is pulled or protected meanwhile cannot be cleaned.
    const std::u16string partial = platform::TemporaryPathBeside(path);
    CDiskFile file;
    if (CError error; !file.Open(partial, CDiskFile::kCreate | CDiskFile::kWrite, &error)) {
        ThrowError(error);
    }
    // Closing belongs inside the guarded step, since a write error may show up only then, and the
    // rename needs a finished file. Replace lets an existing picture of that name give way at this
    // last moment.
    if (const auto error = CatchError([&] {
            file.Write(jpeg);
            file.Flush();
            file.Close();
            if (!MoveFile(partial, path, IfExists::Replace)) {
                ThrowError(IDS_ERR_FILE_SYSTEM);
            }
        })) {
        // Abort goes first because the file may still be open after a failed write, which could
        // keep it from being deleted.
        file.Abort();
        DeleteFile(partial);
        ThrowError(*error);
    }
    AppLog(u"    Save Image OK");
    AppLog(u"  -SaveSnapImage() Save Filename = %s", path);
}
