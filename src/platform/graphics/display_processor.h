// The display-processor library: a blended layer between the camera's picture and the overlays. Any thread may call it.
#pragma once

#include <string_view>

#include "platform/core/hresult.h"
#include "platform/graphics/gdi_object.h"

using HMDP = Handle<struct MdpServiceKind>;
using HMDPSURFACE = Handle<struct MdpSurfaceKind>;

enum MdpPixelFormat : DWORD { MDP_FORMAT_RGB565 = 0, MDP_FORMAT_XRGB8888 = 3 };

inline constexpr int MDP_ALPHA_OPAQUE = 256;

/// Describes a layer, which lies at the screen's upper left corner.
struct MdpSurfaceDesc {
    DWORD size = 0;  ///< sizeof(MdpSurfaceDesc).
    DWORD id = 0;
    LONG width = 0;
    LONG height = 0;
    DWORD colorKey = 0;  ///< The pixel value that is transparent.
    LONG alpha = 0;      ///< 0 to MDP_ALPHA_OPAQUE.
    DWORD byteSize = 0;
    const BYTE* bits = nullptr;  ///< Unpadded rows.
    MdpPixelFormat format = MDP_FORMAT_RGB565;
};

HRESULT MDP_Init(HMDP& service);

/// Also destroys the service's surfaces.
HRESULT MDP_Deinit(HMDP service);

/// The surface shows nothing until it is drawn.
HRESULT MDP_CreateSurface(HMDP service, HMDPSURFACE& surface, const MdpSurfaceDesc& description);

/// Shows the pixels as they are now, with the description's key and alpha.
HRESULT MDP_DrawSurface(HMDP service, HMDPSURFACE surface, const MdpSurfaceDesc& description);
HRESULT MDP_DestroySurface(HMDP service, HMDPSURFACE surface);

/// Loads a PNG file of the phone as a 32-bit bitmap that suits AlphaBlend; null on failure.
HBITMAP Img_LoadPNG2ARGB(std::u16string_view path);
bool Img_DeleteObject(HBITMAP image);
