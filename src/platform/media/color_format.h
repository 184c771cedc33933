// The pixel layouts of frames, and the turns that can be applied to them.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

/// The low half of a colour format code: one bit for each family of layouts.
enum class ColorFamily : DWORD {
    Yuv420 = 0x1,
    Yuv422 = 0x2,
    Yuv444 = 0x4,
    Rgb16 = 0x8,
    Rgb24 = 0x10,
};

/// A colour format code: the family in the low half, the variant in the high half. Rows are never padded, and YUV
/// is full range. The packed layouts are named by the four bytes of a pixel pair, Y0 being the left pixel.
enum class ColorFormat : DWORD {
    None = 0,
    Yuv420SemiPlanar = 0x10001,  ///< The Y plane, then one plane of V, U pairs.
    Yuv420Planar = 0x20001,      ///< The Y, U and V planes.
    PackedY0UY1V = 0x40002,
    PackedY0VY1U = 0x80002,
    PackedUY0VY1 = 0x100002,
    PackedUY1VY0 = 0x200002,
    PackedVY0UY1 = 0x400002,
    PackedVY1UY0 = 0x800002,
    Yuv422Planar = 0x1000002,
    Yuv444Planar = 0x100004,
    Rgb565 = 0x10008,  ///< Little-endian words, red in the top bits.
    Rgb888 = 0x10010,  ///< Blue, green, red.

    // Known to the colour library alone.
    PackedY1UY0V = 0x10002,
    PackedY1VY0U = 0x20002,
    Yuv444Packed = 0x10004,  ///< Y, U, V.
    Rgb555 = 0x40008,
};

constexpr bool IsOfFamily(ColorFormat format, ColorFamily family) {
    return (static_cast<DWORD>(format) & static_cast<DWORD>(family)) != 0;
}

/// The bytes of one frame, judged by the family alone; 0 for a code of no family. In 4:2:0 an odd last row does not
/// count.
constexpr std::size_t RawFrameSize(SIZE size, ColorFormat format) {
    const std::size_t width = static_cast<DWORD>(size.cx);
    const std::size_t height = static_cast<DWORD>(size.cy);
    if (IsOfFamily(format, ColorFamily::Yuv420)) {
        return width * (height / 2) * 3;
    }
    if (IsOfFamily(format, ColorFamily::Rgb16) || IsOfFamily(format, ColorFamily::Yuv422)) {
        return width * height * 2;
    }
    if (IsOfFamily(format, ColorFamily::Rgb24) || IsOfFamily(format, ColorFamily::Yuv444)) {
        return width * height * 3;
    }
    return 0;
}

/// A rotation code: quarter turns clockwise.
enum class Rotation : int {
    None = 0,
    Clockwise90 = 1,
    Half = 2,
    Clockwise270 = 3,
};

constexpr LONG DegreesOf(Rotation rotation) {
    constexpr LONG kQuarterTurn = 90;
    return static_cast<LONG>(rotation) * kQuarterTurn;
}

constexpr bool IsKnownRotation(Rotation rotation) {
    return rotation >= Rotation::None && rotation <= Rotation::Clockwise270;
}

constexpr bool IsQuarterTurn(Rotation rotation) {
    return rotation == Rotation::Clockwise90 || rotation == Rotation::Clockwise270;
}

/// The size that a picture has after the turn.
constexpr SIZE TurnedSize(SIZE size, Rotation rotation) {
    return IsQuarterTurn(rotation) ? size.Exchanged() : size;
}
