// Crops, scales, turns and converts frames between any two colour formats. Any thread may call.
#pragma once

#include "platform/media/codecs/frame.h"

namespace platform {

/// Fills `target` with `region` of `source`, turned and then scaled to the target's size. The two must not overlap.
/// False when a frame is empty or the region does not lie inside the source.
bool ConvertFrame(const ConstFrame& source, const RECT& region, const Frame& target,
                  Rotation rotation = Rotation::None);

/// The same for the whole source.
bool ConvertFrame(const ConstFrame& source, const Frame& target, Rotation rotation = Rotation::None);

}  // namespace platform
