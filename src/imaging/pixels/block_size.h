// Some sensors deliver their five megapixels only in whole blocks of 16 rows.
#pragma once

#include "platform/core/geometry.h"

/// The size of such a sensor's frame for a picture of `size`; any other size stays as it is.
constexpr SIZE InWholeSensorBlocks(SIZE size) {
    constexpr SIZE kFiveMegapixels{2592, 1944};
    constexpr SIZE kFiveMegapixelsInBlocks{2592, 1952};
    return size == kFiveMegapixels ? kFiveMegapixelsInBlocks : size;
}
