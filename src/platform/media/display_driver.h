// OmbrixMdp.dll: the display driver's blit engine, which crops, scales, converts and turns into its own buffer.
#pragma once

#include <span>
#include <string_view>

#include "platform/media/color_format.h"

inline constexpr std::u16string_view kDisplayDriverLibrary = u"OmbrixMdp.dll";

enum class MdpFormat : DWORD { Rgb565 = 0, Rgb888 = 2, Yuv420SemiPlanar = 3, Yuv420Planar = 6 };

struct MdpImage {
    MdpFormat format = MdpFormat::Rgb565;
    SIZE size;
    RECT region;
};

struct MdpBlitRequest {
    MdpImage source;
    const BYTE* sourceBits = nullptr;
    const BYTE* sourceChroma = nullptr;  ///< Of a 4:2:0 source: directly after its luma.

    MdpImage destination;  ///< As it is after the turn.
    BYTE* destinationBits = nullptr;
    BYTE* destinationChroma = nullptr;

    Rotation rotation = Rotation::None;
};

// The library's exports. Each returns whether it succeeded.

/// "Display_REQUEST_BLT".
using DisplayRequestBltFunction = bool(MdpBlitRequest request);

/// "Display_GetCameraBuffer2": lends the driver's buffer until its handle is freed.
using DisplayGetCameraBufferFunction = bool(DWORD& handle, std::span<BYTE>& buffer);

/// "Display_FreeCameraBuffer2".
using DisplayFreeCameraBufferFunction = bool(DWORD handle);
