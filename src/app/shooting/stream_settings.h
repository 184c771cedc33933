// The sizes, flags and limits of a camera stream, as they follow from the settings.
#pragma once

#include <optional>

#include "app/settings/capture_profile.h"
#include "capture/begin_params.h"
#include "platform/core/geometry.h"

/// What decides the sizes of a profile's pictures.
struct PictureChoice {
    ProfileType type = ProfileType::Photo;
    DWORD properties = PROPERTY_STILL;
    DWORD sizeCode = 0;
    CameraModule camera = CameraModule::Main;
    bool wide = false;
    bool portrait = false;
};

/// The 5:3 picture of about that width, in whole blocks of 16 pixels.
SIZE GetWideScreenSize(SIZE size);

/// The size of the file's picture, held in landscape. 0 x 0 for a size code that the profile's kind does not have.
SIZE CaptureSizeOf(const PictureChoice& choice);

/// The size at which the sensor delivers a still that is to become `wanted`.
SIZE StillFrameSizeOf(const PictureChoice& choice, SIZE wanted, int zoomIndex);

/// The part of the sensor's picture from which the preview is made.
SIZE PreviewCropSizeOf(const PictureChoice& choice);

/// The RecordFlag bits of the codecs.
DWORD CodecFlagsOf(VideoFormat container, bool withAudio, bool aacEnabled);

/// A clip leaves this much of its storage free.
inline constexpr ULONGLONG kClipReserveBytes = 1024000;

/// Sets the limit's kind and value, and the flags that go with them.
void SetRecordLimit(VideoRecordParams& video, const CaptureProfile& profile, ULONGLONG freeBytes);
