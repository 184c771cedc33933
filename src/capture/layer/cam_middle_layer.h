// The application's only door to the camera.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <variant>

#include "capture/begin_params.h"
#include "capture/camera_properties.h"
#include "foundation/capture_codes.h"
#include "platform/core/geometry.h"

class CGraphManager;
class CPanoramaResource;
class CPicThemeResource;
struct DateStampRecord;
struct ExifSettingParams;

/// The value of a property, of the type that its id calls for. Records are copied before SetProperty returns.
using CameraPropertyValue =
    std::variant<std::monostate, LONG, SIZE, POINT, const DateStampRecord*, const ExifSettingParams*,
                 CPicThemeResource*, CPanoramaResource*, std::span<BYTE>>;

inline constexpr DWORD CAM_LAYER_TYPE_DSHOW = 8;

struct CamLayerCreateInfo {
    DWORD dwType = 0;
    /// Taken over by a Create that succeeds; otherwise it stays the caller's.
    std::unique_ptr<CGraphManager> pGraphManager;
};

/// Create, then InitCam for each camera view, then BeginCam and EndCam for each stream, one stream at a time. A call
/// out of order is refused or does nothing.
///
/// Create, Destroy and whatever shows or hides the preview belong to the owner window's thread. EndCam of a single
/// still may come from another thread. Properties that go to the driver (ids below 0x3000, but for the backlight and
/// the EXIF settings) may be set and read on any thread at any time, also from a frame callback, and never wait for a
/// stream.
class CCamMiddleLayer {
public:
    virtual ~CCamMiddleLayer() = default;
    CCamMiddleLayer(const CCamMiddleLayer&) = delete;
    CCamMiddleLayer& operator=(const CCamMiddleLayer&) = delete;

    /// `owner` gets the preview as a child window, and the engine's messages.
    virtual bool Create(HWND owner, CamLayerCreateInfo* info) = 0;

    /// Ends whatever is under way and restores the backlight.
    virtual void Destroy() = 0;

    /// Opens a camera, after closing the one that is open.
    virtual bool InitCam(CameraModule camera) = 0;
    virtual bool DeInitCam() = 0;

    /// True without a look at the block while a stream is running. After a failure no stream is running.
    virtual bool BeginCam(const CamMiddleLayerParams& params) = 0;

    /// Waits until the still or the clip is written. False when that or the stop failed; the stream is over either way.
    virtual bool EndCam() = 0;

    /// An id that is not served counts as success. A value of the wrong type is refused.
    virtual bool SetProperty(DWORD id, const CameraPropertyValue& value = {}) = 0;

    /// Serves CAMERA_VIDEO_REVIEW_BUFFER, which gives an empty span when there is no new frame.
    virtual bool GetProperty(DWORD id, std::span<BYTE>& value) = 0;

    /// An id that is not served counts as success and leaves `value` alone.
    virtual bool GetProperty(DWORD id, LONG& value) = 0;

protected:
    CCamMiddleLayer() = default;

    /// Turns the backlight fully up, keeping the user's settings from the first call for SetBackLightDEF.
    bool SetBacklightMAX();
    bool SetBackLightDEF();

    HWND m_hWnd;

private:
    /// LightDetectOn, ACBrightness and Brightness.
    std::optional<std::array<DWORD, 3>> m_savedBacklight;
};
