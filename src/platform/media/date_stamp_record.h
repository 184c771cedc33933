// What the application tells the camera driver about the date stamp of the next picture.
#pragma once

#include "platform/core/geometry.h"
#include "platform/media/color_format.h"

/// The value of the date-stamp property. Whoever receives it copies the pixels at once.
struct DateStampRecord {
    /// Blue, green, red; top row first; rows of exactly stampSize.cx pixels. Black is transparent.
    const BYTE* pixels = nullptr;
    SIZE stampSize;
    /// May be a few rows taller than the frame, so the stamp has to be clipped.
    SIZE pictureSize;
    /// Of the stamp's top-left corner, in the frame as the sensor delivers it.
    POINT position;
    /// Of the frame that is to be stamped.
    ColorFormat format = ColorFormat::None;
};
