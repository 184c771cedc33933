// Joins the overlapping shots of a pan to the right.
#pragma once

#include <span>

#include "platform/media/codecs/frame.h"

namespace platform {

/// Where `next` lies relative to `previous`: the best match of their overlap near `expectedStep` pixels to the right,
/// or just that when nothing matches. Both are luma planes of one size.
POINT MatchShots(const ConstPlane& previous, const ConstPlane& next, LONG expectedStep);

/// A Yuv420Planar picture of `length` and the shots' height. The shots, at least one, are Yuv420Planar and of one even
/// size; by plan they are spread evenly over the length.
OwnedFrame StitchShots(std::span<const OwnedFrame> shots, LONG length);

}  // namespace platform
