// Baseline JPEG encoding and decoding of whole pictures. Any thread may call.
#pragma once

#include <span>
#include <vector>

#include "platform/media/codecs/frame.h"

namespace platform {

/// Encodes a frame of any format at a quality of 1 to 100. YUV keeps its sampling; RGB becomes 4:2:0. The stream
/// starts with FF D8 and has no JFIF or EXIF segment. Empty on failure.
std::vector<BYTE> EncodeJpeg(const ConstFrame& frame, int quality);

/// Decodes to planar YUV in the file's own sampling; grey pictures and samplings that have no colour format become
/// planar 4:4:4. Empty for a stream that is damaged, cut short, not YUV or grey, or absurdly large.
OwnedFrame DecodeJpeg(std::span<const BYTE> jpeg);

}  // namespace platform
