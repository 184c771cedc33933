// CDShowCamLayer: the way that each property takes.
#include <algorithm>

#include "capture/graph/graph_manager.h"
#include "capture/graph/step_log.h"
#include "capture/layer/dshow_cam_layer.h"
#include "capture/panorama_resource.h"
#include "capture/theme/pic_theme_resource.h"
#include "platform/core/bytes.h"
#include "platform/media/date_stamp_record.h"

namespace {

enum class Route {
    NotServed,
    Ignored,
    Driver,   ///< Its own property set.
    ProcAmp,  ///< Its ranged settings.
    Engine,   ///< The layer or the graph manager.
};

struct PropertyRoutes {
    CameraPropertyId id;
    Route set;
    Route get;
};

using enum Route;

constexpr PropertyRoutes kRoutes[] = {
    {CAMERA_FLICKER, Driver, Driver},
    {CAMERA_WHITEBALANCE, ProcAmp, ProcAmp},
    {CAMERA_PROPERTY_3, Driver, Driver},
    {CAMERA_CONTRAST, ProcAmp, ProcAmp},
    {CAMERA_BRIGHTNESS, ProcAmp, ProcAmp},
    {CAMERA_SATURATION, ProcAmp, ProcAmp},
    {CAMERA_HUE, Ignored, NotServed},
    {CAMERA_GAMMA, Ignored, NotServed},
    {CAMERA_SHARPNESS, ProcAmp, ProcAmp},
    {CAMERA_EFFECT, Driver, Driver},
    {CAMERA_FRAME_COUNT, Driver, Driver},
    {CAMERA_METERING_AREA, Driver, Driver},
    {CAMERA_BACKLIGHT, Engine, Driver},
    {CAMERA_PROPERTY_14, Driver, Driver},
    {CAMERA_AUTOFOCUS, Driver, Driver},
    {CAMERA_PROPERTY_20, Driver, Driver},
    {CAMERA_ISO, ProcAmp, ProcAmp},
    {CAMERA_FLASH, Driver, Driver},
    {CAMERA_JPEG_ROTATION, Driver, Driver},
    {CAMERA_PROPERTY_34, Driver, Driver},
    {CAMERA_ZOOM, Driver, Driver},
    {CAMERA_PROPERTY_38, Driver, Driver},
    {CAMERA_DATE_STAMP, Driver, Driver},
    {CAMERA_EXIF_INFO, Engine, NotServed},
    {CAMERA_JPEG_QUALITY, Driver, Driver},
    {CAMERA_FOCUS_MECHANISM, Driver, NotServed},
    {CAMERA_STEADY, Driver, NotServed},
    {CAMERA_FOCUS_AREA, Driver, NotServed},
    {CAMERA_ALLOW_STOP_PREVIEW, Engine, Ignored},
    {CAMERA_STILL_IMAGE_SIZE, Engine, NotServed},
    {CAMERA_RECORDING_TIME, NotServed, Engine},
    {CAMERA_REVIEW_FRAME_FORMAT, NotServed, Engine},
    {CAMERA_THEME_RESOURCE, Engine, NotServed},
    {CAMERA_FORCE_STOP_CAPTURE, Engine, NotServed},
    {CAMERA_PANORAMA_RESOURCE, Engine, NotServed},
    {CAMERA_TEMP_BUFFER, Engine, NotServed},
    {CAMERA_RESERVED_3011, Ignored, NotServed},
    {CAMERA_PREVIEW_WINDOW, Engine, NotServed},
    {CAMERA_CLEAN_FRAME, Engine, NotServed},
};

Route RouteOf(DWORD id, Route PropertyRoutes::*direction) {
    const auto* routes = std::ranges::find(kRoutes, id, &PropertyRoutes::id);
    return routes != std::end(kRoutes) ? routes->*direction : NotServed;
}

bool AnswerNotServed() {
    AppLog(u"%sDon't support this property", kTagInfo);
    return true;
}

/// Calls `use` with the value, if it is of that type.
template <typename Type, typename Use>
HRESULT With(const CameraPropertyValue& value, Use use) {
    const auto* typed = std::get_if<Type>(&value);
    return typed != nullptr ? use(*typed) : E_INVALIDARG;
}

template <typename Record, typename Use>
HRESULT WithRecord(const CameraPropertyValue& value, Use use) {
    return With<const Record*>(value,
                               [&](const Record* record) { return record != nullptr ? use(*record) : E_POINTER; });
}

}  // namespace

bool CDShowCamLayer::SetProperty(DWORD id, const CameraPropertyValue& value) {
    AppLog(u"+CDShowCamLayer::SetProperty: 0x%x, State: 0x%x", id, m_dwState);
    const Stopwatch stopwatch;
    const bool done = Is(kCreated) && RouteSetProperty(id, value);
    AppLog(u"-CDShowCamLayer::SetProperty(0x%x), bRet: %d, Time: %d", id, done, stopwatch.ElapsedMs());
    return done;
}

bool CDShowCamLayer::RouteSetProperty(DWORD id, const CameraPropertyValue& value) {
    const auto setLevel = [&](LONG level) { return m_pGraphManager->SetPropertyViaVideoProcAmp(id, level); };
    switch (RouteOf(id, &PropertyRoutes::set)) {
        case Driver:
            return SUCCEEDED(
                Checked(SetDriverProperty(id, value), u"%sSetProperty::SetPropertyViaIKsPropertySet Fail"));
        case ProcAmp:
            return SUCCEEDED(Checked(With<LONG>(value, setLevel), u"%sSetProperty::SetPropertyViaVideoProcAmp Fail"));
        case Engine:
            return SUCCEEDED(SetEngineProperty(id, value));
        case Ignored:
            return true;
        default:
            return AnswerNotServed();
    }
}

HRESULT CDShowCamLayer::SetDriverProperty(DWORD id, const CameraPropertyValue& value) {
    const auto send = [&](const auto& data) {
        return m_pGraphManager->SetPropertyViaIKsPropertySet(id, BytesOf(data));
    };
    if (id == CAMERA_DATE_STAMP) {
        return WithRecord<DateStampRecord>(value, send);
    }
    return With<LONG>(value, [&](LONG number) {
        const HRESULT result = send(number);
        if (id == CAMERA_FLASH && SUCCEEDED(result)) {
            m_pGraphManager->SetFlashStatus(number);
        } else if (id == CAMERA_FOCUS_MECHANISM) {
            m_pGraphManager->SetFocusMechanism(number);
        }
        return result;
    });
}

HRESULT CDShowCamLayer::SetEngineProperty(DWORD id, const CameraPropertyValue& value) {
    const std::lock_guard lock(m_streamMutex);
    CGraphManager& graph = *m_pGraphManager;
    switch (id) {
        case CAMERA_BACKLIGHT:
            return With<LONG>(value, [&](LONG request) { return SetBacklight(request); });
        case CAMERA_EXIF_INFO:
            return WithRecord<ExifSettingParams>(value,
                                                 [&](const auto& exif) { return graph.ProcessEXIFSetting(id, exif); });
        case CAMERA_ALLOW_STOP_PREVIEW:
            return With<LONG>(value, [&](LONG allow) { return graph.SetAllowStopPreview(allow != 0); });
        case CAMERA_STILL_IMAGE_SIZE:
            return With<SIZE>(value, [&](SIZE size) { return SetStillImageSize(size); });
        case CAMERA_THEME_RESOURCE:
            return With<CPicThemeResource*>(value, [&](auto* theme) { return graph.ImgCustomSetThemeRes(theme); });
        case CAMERA_FORCE_STOP_CAPTURE:
            return graph.ImgCustomForceStopCapture();
        case CAMERA_PANORAMA_RESOURCE:
            return With<CPanoramaResource*>(value,
                                            [&](auto* panorama) { return graph.ImgCustomSetPanoramaRes(panorama); });
        case CAMERA_TEMP_BUFFER:
            return With<std::span<BYTE>>(value, [&](auto buffer) { return graph.ImgCustomSetTempBuffer(buffer); });
        case CAMERA_PREVIEW_WINDOW:
            return std::holds_alternative<std::monostate>(value)
                       ? graph.SetupPreviewVideoWindow(true)
                       : With<POINT>(value, [&](POINT at) { return graph.SetupPreviewVideoWindow(true, at); });
        case CAMERA_CLEAN_FRAME:
            return With<LONG>(value, [&](LONG on) { return graph.SetupRendererCleanFrame(on); });
        default:
            return E_NOTIMPL;
    }
}

HRESULT CDShowCamLayer::SetStillImageSize(SIZE size) {
    m_pGraphManager->SetStillImageSize(size);
    return m_pGraphManager->ResetStillImageConnection();
}

/// The camera works at any brightness, so a failure is only logged.
HRESULT CDShowCamLayer::SetBacklight(LONG request) {
    if (request == BACKLIGHT_RAISE) {
        SetBacklightMAX();
    } else if (request == BACKLIGHT_RESTORE) {
        SetBackLightDEF();
    }
    return S_OK;
}

template <typename Work>
bool CDShowCamLayer::TracedRead(DWORD id, Work work) {
    AppLog(u"+CDShowCamLayer::GetProperty: 0x%x, State: 0x%x", id, m_dwState);
    const Stopwatch stopwatch;
    const bool done = Is(kCreated) && work();
    AppLog(u"-CDShowCamLayer::GetProperty, bRet: %d, Time: %d", done, stopwatch.ElapsedMs());
    return done;
}

bool CDShowCamLayer::GetProperty(DWORD id, std::span<BYTE>& value) {
    return TracedRead(id, [&] {
        if (id != CAMERA_VIDEO_REVIEW_BUFFER) {
            return AnswerNotServed();
        }
        value = m_pGraphManager->TakeVideoReviewBuffer();
        return true;
    });
}

bool CDShowCamLayer::GetProperty(DWORD id, LONG& value) {
    // A timer reads the recording time, which would flood the log.
    if (id == CAMERA_RECORDING_TIME) {
        return Is(kCreated) && RouteGetProperty(id, value);
    }
    return TracedRead(id, [&] { return RouteGetProperty(id, value); });
}

bool CDShowCamLayer::RouteGetProperty(DWORD id, LONG& value) {
    switch (RouteOf(id, &PropertyRoutes::get)) {
        case Driver:
            return SUCCEEDED(Checked(m_pGraphManager->GetPropertyViaIKsPropertySet(id, WritableBytesOf(value)),
                                     u"%sGetProperty::GetPropertyViaIKsPropertySet Fail"));
        case ProcAmp:
            return SUCCEEDED(Checked(m_pGraphManager->GetPropertyViaVideoProcAmp(id, value),
                                     u"%sGetProperty::GetPropertyViaVideoProcAmp Fail"));
        case Engine:
            value = GetEngineProperty(id);
            return true;
        case Ignored:
            return true;
        default:
            return AnswerNotServed();
    }
}

LONG CDShowCamLayer::GetEngineProperty(DWORD id) {
    if (id == CAMERA_REVIEW_FRAME_FORMAT) {
        return static_cast<LONG>(CGraphManager::GetReviewFrameFormat());
    }
    const std::lock_guard lock(m_streamMutex);
    return m_pGraphManager->GetRecordingTime();
}
