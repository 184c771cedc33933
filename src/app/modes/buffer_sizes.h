// How large the capture pipeline's buffers are.
#pragma once

#include "app/settings/preference_values.h"
#include "foundation/capture_codes.h"
#include "platform/core/geometry.h"

/// The save buffer's bytes: whole pages.
DWORD SaveBufferSizeFor(ProfileType type, DWORD sizeCode, CameraModule camera);

/// The stitched picture, for shots of that size and the panorama's settings.
SIZE PanoramaSizeFor(SIZE shot, const PreferenceValues& preferences);

DWORD PanoramaBufferSizeFor(SIZE panorama);

/// A sport series keeps its frames raw, at no more than this size.
inline constexpr SIZE kSeriesFrameSize{640, 480};
