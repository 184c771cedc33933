// The blit engine of the display processor, whose driver is the library OmbrixMdp.dll. Any thread may call.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/module.h"
#include "platform/media/color_format.h"

enum class BlitFormat : DWORD {
    Rgb565 = 0,
    Rgb888 = 2,
    Yuv420SemiPlanar = 3,
    Yuv420Planar = 6,
};

template <typename Byte>
struct BlitImage {
    BlitFormat format = BlitFormat::Rgb565;
    Byte* address = nullptr;
    Byte* chromaAddress = nullptr;  ///< Null unless the format is 4:2:0.
    SIZE size;
    POINT regionOrigin;
    SIZE regionSize;
};

/// The source's region is turned, scaled and converted into the destination's, whose sizes are those after the turn.
struct BlitRequest {
    BlitImage<const BYTE> source;
    BlitImage<BYTE> destination;  ///< In a camera buffer.
    DWORD count = 1;
    Rotation rotation = Rotation::None;
};

using HCAMERABUFFER = Handle<struct CameraBufferKind>;

/// Memory that the engine can write to.
struct CameraBufferInfo {
    BYTE* address = nullptr;
    DWORD size = 0;
};

// The exports, which all return false on failure.
using DisplayRequestBltFunction = bool(BlitRequest request);
using DisplayGetCameraBufferFunction = bool(HCAMERABUFFER& buffer, CameraBufferInfo& info);
using DisplayFreeCameraBufferFunction = bool(HCAMERABUFFER buffer);

inline constexpr std::u16string_view kBlitterLibraryName = u"OmbrixMdp.dll";

namespace platform {

std::vector<Export> BlitterExports();
inline const LibraryRegistration kBlitterLibrary{kBlitterLibraryName, BlitterExports};

}  // namespace platform
