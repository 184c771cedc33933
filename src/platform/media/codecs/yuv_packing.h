// Between the interleaved YUV formats and separate planes, which is what scaling and turning work on.
#pragma once

#include "platform/media/codecs/frame.h"

namespace platform {

/// The planar format with the same sampling as this YUV format.
ColorFormat PlanarFormatOf(ColorFormat format);

/// Both frames have the same size, and `planar` has the PlanarFormatOf the other, which is not planar itself.
void UnpackYuv(const ConstFrame& interleaved, const Frame& planar);
void PackYuv(const ConstFrame& planar, const Frame& interleaved);

/// Any YUV frame as planes: its own when it is planar, else an unpacked copy in `storage`.
ConstFrame AsPlanar(const ConstFrame& frame, OwnedFrame& storage);

}  // namespace platform
