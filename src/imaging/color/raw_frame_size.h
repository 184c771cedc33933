// The size of a raw frame.
#pragma once

#include "platform/media/color_format.h"

namespace CamGFunc {

/// The bytes of one frame; 0, and a log line, for a code of no known family. In 4:2:0 an odd last row does not count.
std::size_t GetImageRawBufSize(SIZE size, ColorFormat format);

}  // namespace CamGFunc
