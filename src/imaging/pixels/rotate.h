// Turning frames and blocks of pixels. Nothing is allocated, and any thread may call. Source and target must not
// overlap. All return false for a size that is not positive or a buffer that is too small.
#pragma once

#include <span>

#include "platform/media/codecs/frame.h"

/// `size` is the source's; the quarter turns, both clockwise, write height x width.
bool RotateYUV420Planar90(std::span<const BYTE> source, std::span<BYTE> target, SIZE size);
bool RotateYUV420Planar180(std::span<const BYTE> source, std::span<BYTE> target, SIZE size);
bool RotateYUV420Planar270(std::span<const BYTE> source, std::span<BYTE> target, SIZE size);
bool RotateYUV420SemiPlanar180(std::span<const BYTE> source, std::span<BYTE> target, SIZE size);

/// Planar 4:2:0 by any rotation code; Rotation::None copies.
bool RotateYUV420Planar(std::span<const BYTE> source, std::span<BYTE> target, SIZE size, Rotation rotation);

/// Copies and turns a block of `blockSize`, given before the turn, of a picture of 8, 16, 24 or 32 bits a pixel.
/// Without a turn and for a half turn the block is the source's centre. For a quarter turn it is the top-left corner,
/// and the target's rows are sourceSize.cy pixels apart. False also for a block larger than the source or an unknown
/// rotation.
bool RotateImageBlock(std::span<const BYTE> source, std::span<BYTE> target, Rotation rotation, SIZE sourceSize,
                      int bitsPerPixel, SIZE blockSize);

/// The step that the others are made of. `target` has the turned size, and samples of the same 1 to 4 bytes.
void RotatePlane(const ConstPlane& source, const Plane& target, Rotation rotation);
