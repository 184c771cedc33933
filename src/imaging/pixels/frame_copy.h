// Copying frames and parts of them. These need nothing of the application, which calls them as they are. Any thread
// may call. All return false, and write nothing, when a buffer is too small.
#pragma once

#include <span>

#include "platform/core/geometry.h"

/// Makes a semi-planar 4:2:0 frame planar where it lies. `scratch` takes width x height / 2 bytes.
bool DeinterleaveChroma(std::span<BYTE> frame, std::span<BYTE> scratch, SIZE size);

/// Copies a semi-planar 4:2:0 frame into a planar one. The two must not overlap.
bool CopyFrameDeinterleaveChroma(std::span<const BYTE> source, std::span<BYTE> target, SIZE size);

/// Copies `sourceRect` to `position`, after zeroing the whole target when `clear` is set. What lies outside either
/// picture is left out. False also unless a pixel has 2, 3 or 4 bytes.
bool CopyImageRect(std::span<BYTE> target, SIZE targetSize, POINT position, std::span<const BYTE> source,
                   SIZE sourceSize, const RECT& sourceRect, int bytesPerPixel, bool clear);
