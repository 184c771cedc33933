// Resizes a frame to 24-bit blue, green, red with a separable filter in integer arithmetic. Any thread may call.
#pragma once

#include <span>

#include "imaging/pixels/scale_weights.h"
#include "platform/media/color_format.h"

enum class ScaleSourceKind {
    Unsupported = 1,
    Yuv420 = 2,  ///< Planar or semi-planar; converted on the way.
    Rgb24 = 3,
};

struct ScaleSource {
    std::span<const BYTE> bytes;
    SIZE size;
    ScaleSourceKind kind = ScaleSourceKind::Rgb24;
    ColorFormat format = ColorFormat::Rgb888;
    int rowPadding = 0;  ///< Pixels.
};

struct ScaleTarget {
    std::span<BYTE> bytes;
    SIZE size;
    int rowPadding = 0;  ///< Pixels.
};

/// When both sides change, the picture between the two passes takes source height x target width x 3 bytes: in
/// `temporary` when that is large enough, else in memory of its own. A YUV source of the target's size is copied
/// unconverted. False when kind and format do not match, a size is not positive or a buffer is too small.
bool ScaleImage(const ScaleSource& source, std::span<BYTE> temporary, const ScaleTarget& target);

inline constexpr int kScaledPixelBytes = 3;

/// The passes of ScaleImage, with tables made for these sizes. They write nothing and return false unless `pixelBytes`
/// is kScaledPixelBytes.
bool ScaleImageHorizontal(const ScaleSource& source, const ScaleTarget& target, const ScaleWeightTable& columns,
                          int pixelBytes);
bool ScaleImageVertical(const ScaleSource& source, const ScaleTarget& target, const ScaleWeightTable& rows,
                        int pixelBytes);
bool ScaleImageOnePass(const ScaleSource& source, const ScaleTarget& target, const ScaleWeightTable& columns,
                       const ScaleWeightTable& rows, int pixelBytes);
