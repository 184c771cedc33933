// The primary surface and overlay surfaces. Any thread may call.
#pragma once

#include <optional>

#include "platform/core/com.h"
#include "platform/core/geometry.h"
#include "platform/core/hresult.h"

inline constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
inline constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
inline constexpr HRESULT DDERR_INCOMPATIBLEPRIMARY = MakeHresult(0x8876005F);
inline constexpr HRESULT DDERR_INVALIDCAPS = MakeHresult(0x88760064);
inline constexpr HRESULT DDERR_INVALIDOBJECT = MakeHresult(0x88760082);
inline constexpr HRESULT DDERR_INVALIDPIXELFORMAT = MakeHresult(0x88760091);
inline constexpr HRESULT DDERR_NOALPHAHW = MakeHresult(0x887600B4);
inline constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = MakeHresult(0x887600D4);
inline constexpr HRESULT DDERR_NOFLIPHW = MakeHresult(0x887600E6);
inline constexpr HRESULT DDERR_NOOVERLAYHW = MakeHresult(0x88760104);
inline constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = MakeHresult(0x8876017C);
inline constexpr HRESULT DDERR_SURFACELOST = MakeHresult(0x887601C2);
inline constexpr HRESULT DDERR_PRIMARYSURFACEALREADYEXISTS = MakeHresult(0x88760234);

inline constexpr DWORD DDSCL_NORMAL = 0;

// Which fields of a DDSURFACEDESC are given.
inline constexpr DWORD DDSD_CAPS = 0x1;
inline constexpr DWORD DDSD_HEIGHT = 0x2;
inline constexpr DWORD DDSD_WIDTH = 0x4;
inline constexpr DWORD DDSD_PIXELFORMAT = 0x1000;
inline constexpr DWORD DDSD_CKSRCOVERLAY = 0x8000;

inline constexpr DWORD DDSCAPS_OVERLAY = 0x10;
inline constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x40;
inline constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x100;

inline constexpr DWORD DDPF_ALPHAPIXELS = 0x1;
inline constexpr DWORD DDPF_RGB = 0x40;

inline constexpr DWORD DDLOCK_WRITEONLY = 0x2;

inline constexpr DWORD DDBLT_WAITNOTBUSY = 0x1;
inline constexpr DWORD DDBLT_COLORFILL = 0x400;
inline constexpr DWORD DDBLT_KEYSRCOVERRIDE = 0x20000;
inline constexpr DWORD DDBLT_WAITVSYNC = 0x1000000;

inline constexpr DWORD DDOVER_ALPHACONSTOVERRIDE = 0x10;
inline constexpr DWORD DDOVER_HIDE = 0x20;
inline constexpr DWORD DDOVER_KEYSRCOVERRIDE = 0x200;
inline constexpr DWORD DDOVER_SHOW = 0x400;

inline constexpr DWORD DDOVERZ_SENDTOFRONT = 0x1;

struct DDPIXELFORMAT {
    DWORD dwFlags = 0;
    DWORD dwFourCC = 0;
    DWORD dwRGBBitCount = 0;
    DWORD dwRBitMask = 0;
    DWORD dwGBitMask = 0;
    DWORD dwBBitMask = 0;
    DWORD dwRGBAlphaBitMask = 0;

    friend constexpr bool operator==(const DDPIXELFORMAT&, const DDPIXELFORMAT&) = default;
};

// The formats that a surface can have. Colours are premultiplied by alpha where there is one.
inline constexpr DDPIXELFORMAT kPixelFormatRgb565{DDPF_RGB, 0, 16, 0xF800, 0x07E0, 0x001F};
inline constexpr DDPIXELFORMAT kPixelFormatRgb888{DDPF_RGB, 0, 24, 0xFF0000, 0x00FF00, 0x0000FF};
inline constexpr DDPIXELFORMAT kPixelFormatArgb8888{
    DDPF_RGB | DDPF_ALPHAPIXELS, 0, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};

struct DDSURFACEDESC {
    DWORD dwFlags = 0;
    LONG dwHeight = 0;
    LONG dwWidth = 0;
    LONG lPitch = 0;            ///< Rows are not padded.
    BYTE* lpSurface = nullptr;  ///< Set by Lock, and valid for the life of the surface.
    DDPIXELFORMAT ddpfPixelFormat;
    DWORD ddsCaps = 0;
};

/// A pixel value of the surface that it applies to. Only the low value is compared.
struct DDCOLORKEY {
    DWORD dwColorSpaceLowValue = 0;
    DWORD dwColorSpaceHighValue = 0;
};

struct DDBLTFX {
    DWORD dwROP = 0;
    DWORD dwFillColor = 0;
    DDCOLORKEY ddckSrcColorkey;
};

struct DDOVERLAYFX {
    DWORD dwAlphaConstBitDepth = 0;
    DWORD dwAlphaConst = 0;
    DDCOLORKEY dckSrcColorkey;
};

/// No rectangle means the whole surface.
struct IDirectDrawSurface : IUnknown {
    static constexpr IID kIid{0x5D1A7C01, 0x3B0E, 0x4F52, {0x91, 0x6C, 0x2E, 0x47, 0xA8, 0x0D, 0x53, 0xB1}};

    virtual HRESULT GetSurfaceDesc(DDSURFACEDESC& description) = 0;

    /// DDERR_SURFACELOST while the surface's memory has been taken away, until Restore.
    virtual HRESULT IsLost() = 0;
    virtual HRESULT Restore() = 0;

    virtual HRESULT Lock(DDSURFACEDESC& description, DWORD flags) = 0;
    virtual HRESULT Unlock() = 0;
    virtual HRESULT GetDC(HDC& dc) = 0;
    virtual HRESULT ReleaseDC(HDC dc) = 0;

    /// Copies from `source`, or with DDBLT_COLORFILL fills.
    virtual HRESULT Blt(const std::optional<RECT>& to, IDirectDrawSurface* source, const std::optional<RECT>& from,
                        DWORD flags, const DDBLTFX& effects) = 0;

    /// Shows an overlay's pixels as they are now, or hides it. Without `effects` it keeps its place, key and
    /// alpha.
    virtual HRESULT UpdateOverlay(const std::optional<RECT>& from, IDirectDrawSurface& destination,
                                  const std::optional<RECT>& to, DWORD flags,
                                  const std::optional<DDOVERLAYFX>& effects) = 0;
    virtual HRESULT UpdateOverlayZOrder(DWORD flags) = 0;
};

struct IDirectDraw : IUnknown {
    static constexpr IID kIid{0x5D1A7C00, 0x3B0E, 0x4F52, {0x91, 0x6C, 0x2E, 0x47, 0xA8, 0x0D, 0x53, 0xB1}};

    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT CreateSurface(const DDSURFACEDESC& description, ComPtr<IDirectDrawSurface>& surface) = 0;
};

HRESULT DirectDrawCreate(ComPtr<IDirectDraw>& draw);
