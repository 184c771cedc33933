// The filters behind the still pin: the image writer, and the custom image filter, which composes picture themes and
// stitches panoramas.
#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/media/color_format.h"
#include "platform/media/exif_settings.h"
#include "platform/media/filter.h"

/// Offers IFileSinkFilter2, and takes FOURCC_IJPG only. A file appears under its name whole, or not at all.
inline constexpr CLSID CLSID_CameraImageWriter{
    0xFAAC761B, 0x3081, 0x44A0, {0xA0, 0x46, 0xEF, 0x31, 0x4A, 0x56, 0x51, 0x34}};

/// Offers ITransformControl, IPicThemeControl and IPanoramaControl, and takes FOURCC_YV12 only. It touches the
/// application's memory only between a trigger and the event that answers it, and never after the graph has stopped.
inline constexpr CLSID CLSID_CameraImageCustomFilter{
    0x9C01D7B8, 0x3EDC, 0x43CE, {0x96, 0x64, 0x51, 0x97, 0x5E, 0x14, 0x66, 0x2D}};

enum class CustomCamMode : int { Normal = 0, PictureTheme = 1, Panorama = 2 };

struct ITransformControl : IUnknown {
    static constexpr IID kIid{0xF5E9CF3B, 0x279D, 0x42AA, {0xA4, 0xA1, 0x19, 0xCD, 0xD5, 0x80, 0xE2, 0x21}};

    virtual HRESULT SetCamMode(CustomCamMode mode) = 0;
    virtual HRESULT GetCamMode(CustomCamMode& mode) = 0;
    /// The next trigger's frame is dropped, and the picture is finished with the shots that it has.
    virtual HRESULT ForceStopCapture() = 0;
    /// Lends scratch memory. As its size is not told, the filter works in memory of its own.
    virtual HRESULT SetTempBuffer(void* buffer) = 0;
    virtual HRESULT SetRotation(Rotation rotation) = 0;
    /// Per cent.
    virtual HRESULT SetJpegQuality(int quality) = 0;
    virtual HRESULT SetExifSettings(const ExifSettingParams& settings) = 0;
};

struct ThemeLayer {
    RECT rect;  ///< In the template.
    /// The rectangle's pixels, rows unpadded; one whose first byte is 0 belongs to the photo window. Empty when the
    /// layer has no mask.
    std::span<const BYTE> mask;
    int bytesPerPixel = 1;
};

/// A picture-theme template as the filter sees it. Layer 0 is the frame picture and layer 1 the place of the photo.
/// With more than two layers, each from 2 on is a window that takes a shot of its own.
struct ThemeInfo {
    SIZE size;
    BYTE* bits = nullptr;  ///< Blue, green, red; top row first. The filter writes each shot into it.
    int stride = 0;        ///< Bytes from row to row.
    std::vector<ThemeLayer> layers;
};

/// What the application's theme resource is to the filter, which asks at every shot, on its own thread.
class ThemeResource {
public:
    virtual ~ThemeResource() = default;
    virtual ThemeInfo GetThemeInfo() = 0;
};

struct IPicThemeControl : IUnknown {
    static constexpr IID kIid{0xB27A2D21, 0xCB87, 0x4FE7, {0xB1, 0xD9, 0x66, 0x3E, 0x37, 0x1D, 0x7E, 0x16}};

    /// Starts a new picture. The resource has to live until its last shot.
    virtual HRESULT SetThemeResource(ThemeResource* resource) = 0;
};

/// The way that the camera pans, held in landscape.
enum class PanDirection : int { Right = 0, Left = 1, Down = 2, Up = 3 };

struct PanoramaInfo {
    int nShots = 0;
    /// The application's shot counter. The filter adds 1 for each shot that it takes in, and never resets it.
    std::atomic<int>* pCurPanoramaShoot = nullptr;
    PanDirection nSnapDirection = PanDirection::Right;
    /// Per cent of a shot. The filter takes the overlap from the sizes instead.
    int nOverlapPercent = 0;
    int nAdvancePercent = 0;
    SIZE sizeCapture;
    /// Receives the finished panorama as Yuv420Planar. May be null.
    BYTE* pPanoramaBuf = nullptr;
    SIZE sizePanoramaBuf;
    /// Receives each shot, and at the end the whole panorama, as Rgb565 turned clockwise: the shorter side of
    /// sizePreviewBuf is its width. May be null.
    BYTE* pPreviewBuf = nullptr;
    SIZE sizePreviewBuf;
};

/// What the application's panorama resource is to the filter, which asks at every shot, on its own thread.
class PanoramaResource {
public:
    virtual ~PanoramaResource() = default;
    virtual PanoramaInfo* GetPanoramaInfo() = 0;
};

struct IPanoramaControl : IUnknown {
    static constexpr IID kIid{0xA748D0EC, 0x54E5, 0x4800, {0xAD, 0x62, 0x71, 0xAF, 0x65, 0xB0, 0x86, 0x9F}};

    /// Starts a new picture. The resource has to live until its last shot.
    virtual HRESULT SetPanoramaResource(PanoramaResource* resource) = 0;
};
