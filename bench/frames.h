// The photograph as the frames that the routines take.
#pragma once

#include <vector>

#include "platform/media/codecs/frame.h"

namespace bench {

/// The size of the camera's largest picture.
inline constexpr SIZE kFiveMegapixels{2592, 1944};
inline constexpr SIZE kVga{640, 480};

/// The photograph scaled to fill `size` and cropped about its centre, in `format`. Made once for each size and format.
const OwnedFrame& PhotographAs(SIZE size, ColorFormat format);

/// The JPEG file of the photograph at a size, as libjpeg-turbo writes it.
const std::vector<BYTE>& PhotographJpeg(SIZE size);

}  // namespace bench
