// CGraphManager: taking in begin blocks, and starting and stopping the stream that they ask for.
#include "capture/graph/graph_manager.h"
#include "capture/graph/step_log.h"
#include "foundation/orientation.h"
#include "foundation/registry_helpers.h"
#include "imaging/pixels/block_size.h"

namespace {

constexpr DWORD kStateWaitMs = 10000;

bool IsVideoProfile(const CamMiddleLayerParams& params) {
    return (params.dwProfileFlags & PROPERTY_VIDEO) != 0;
}

bool IsWellFormed(const CamMiddleLayerParams& params) {
    if (params.dwSize != sizeof params) {
        return false;
    }
    return IsVideoProfile(params)
               ? params.video.dwSize == sizeof params.video && params.audio.dwSize == sizeof params.audio
               : params.jpeg.dwSize == sizeof params.jpeg;
}

RECT ScreenRectOf(const CameraParameter& camera) {
    return {camera.nScreenLeft, camera.nScreenTop, camera.nScreenRight, camera.nScreenBottom};
}

SIZE InclusiveSize(const RECT& rect) {
    return {rect.Width() + 1, rect.Height() + 1};
}

SIZE EncodeSizeOf(const CameraParameter& camera) {
    return InclusiveSize({camera.nEncodeLeft, camera.nEncodeTop, camera.nEncodeRight, camera.nEncodeBottom});
}

SIZE StillSizeOf(const CameraParameter& camera) {
    const bool inBlocks = ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\Common\\Custom5M_Resolution_For_4_3", 0) != 0;
    return inBlocks ? InWholeSensorBlocks(EncodeSizeOf(camera)) : EncodeSizeOf(camera);
}

Rotation PreviewRotationOf(const CamMiddleLayerParams& params) {
    const auto rotation = static_cast<Rotation>(params.nOrientation);
    return IsKnownRotation(rotation) ? rotation : Rotation::None;
}

SIZE PreviewSizeOf(const CamMiddleLayerParams& params, SIZE screen) {
    if (params.camera.nSourceWidth != 0 && params.camera.nSourceHeight != 0) {
        return {params.camera.nSourceWidth, params.camera.nSourceHeight};
    }
    const SIZE size = InclusiveSize(ScreenRectOf(params.camera));
    return screen.cx < screen.cy ? TurnedSize(size, PreviewRotationOf(params)) : size;
}

}  // namespace

HRESULT CGraphManager::ProcessCamMiddleLayerParams(const CamMiddleLayerParams& params) {
    if (!IsWellFormed(params)) {
        return E_INVALIDARG;
    }
    switch (params.camera.streamKind) {
        case StreamKind::PreviewWithLight:
        case StreamKind::Preview:
            return RequestPreview(params);
        case StreamKind::StillWithLight:
        case StreamKind::Still:
            RequestStill(params);
            return S_OK;
        case StreamKind::VideoWithLight:
        case StreamKind::Video:
            m_DShowCamCaptureState = CaptureState::Video;
            m_strFilePath = params.strFilePath;
            return S_OK;
        default:
            AppLog(u"%sCGraphManager::ProcessCamMiddleLayerParams, wrong camera state", kTagFatal);
            return E_INVALIDARG;
    }
}

HRESULT CGraphManager::RequestPreview(const CamMiddleLayerParams& params) {
    if (m_DShowCamCaptureState != CaptureState::Idle && m_DShowCamCaptureState != CaptureState::Preview) {
        AppLog(
            u"%sCGraphManager::ProcessCamMiddleLayerParams, wrong camera state to change preview, "
            u"m_DShowCamCaptureState: %d",
            kTagFatal, m_DShowCamCaptureState);
        return E_INVALIDARG;
    }
    m_requested.previewSize = PreviewSizeOf(params, m_sizeScreen);
    if (IsVideoProfile(params)) {
        m_requested.videoSize = EncodeSizeOf(params.camera);
        m_requested.video = params.video;
        m_requested.audio = params.audio;
    } else {
        m_requested.stillSize = StillSizeOf(params.camera);
        m_requested.jpeg = params.jpeg;
    }
    m_DShowCamCaptureState = CaptureState::Preview;
    m_rcPreviewWindow =
        CamGFunc::RotateRectByOSAngle(kPortraitScreen, ScreenRectOf(params.camera), CamGFunc::GetOSAngle());
    m_rendererRotation = PreviewRotationOf(params);
    m_dwModeFlags = params.dwProfileFlags;
    return S_OK;
}

void CGraphManager::RequestStill(const CamMiddleLayerParams& params) {
    m_DShowCamCaptureState = CaptureState::Still;
    m_requested.stillSize = StillSizeOf(params.camera);
    m_requested.jpeg.dwRotation = params.jpeg.dwRotation;
    m_strFilePath = params.strFilePath;
    m_bStillSeries = params.camera.bFrameStream;

    const std::lock_guard lock(m_sharedMutex);
    m_stillCallback = params.camera.frameCallback;
}

HRESULT CGraphManager::ProcessRunGraph() {
    const HRESULT result = RunCurrentStream();
    // Nobody will end a stream that did not begin, and a still or a recording that stayed noted would bar the preview.
    if (FAILED(result) && m_DShowCamCaptureState.exchange(CaptureState::Idle) == CaptureState::Video) {
        AbandonRecording();
    }
    return result;
}

HRESULT CGraphManager::RunCurrentStream() {
    switch (m_DShowCamCaptureState) {
        case CaptureState::Preview:
            return RunPreviewGraph();
        case CaptureState::Still:
            return RunStillImageGraph();
        case CaptureState::Video:
            return RunVideoRecordGraph();
        default:
            AppLog(u"%sCGraphManager::ProcessRunGraph, wrong camera state", kTagFatal);
            return E_FAIL;
    }
}

HRESULT CGraphManager::ProcessStopGraph() {
    const HRESULT result = StopCurrentStream();
    m_DShowCamCaptureState = CaptureState::Idle;
    return result;
}

HRESULT CGraphManager::StopCurrentStream() {
    switch (m_DShowCamCaptureState) {
        case CaptureState::Preview:
            return StopPreviewGraph();
        case CaptureState::Still:
            return StopStillImageGraph();
        case CaptureState::Video:
            return StopVideoRecordGraph();
        default:
            AppLog(u"%sCGraphManager::ProcessStopGraph, wrong camera state", kTagFatal);
            return E_FAIL;
    }
}

HRESULT CGraphManager::RunGraph() {
    if (!IsReady(kPreviewBuilt | kPreviewConnected)) {
        return E_FAIL;
    }
    ComPtr<IMediaControl> control;
    FILTER_STATE state = State_Stopped;
    Steps steps;
    if (!steps.Do(m_pFilterGraph.As(control), u"%sQuery media control interface failed") ||
        !steps.Do(control->GetState(kStateWaitMs, state), u"%sMedia control GetState failed")) {
        return steps.Result();
    }
    AppLog(u"CGraphManager::RunGraph, GetState: %d, hrRet: 0x%x", state, steps.Result());
    if (state == State_Running) {
        AppLog(u"%sGraph is running, hrRet: 0x%x", kTagInfo, steps.Result());
        return steps.Result();
    }

    steps.Do(control->Run(), u"%sMedia control Run failed");
    if (steps.Result() == S_FALSE) {
        AppLog(u"%sGetState after run", kTagInfo);
        steps.Do(control->GetState(kStateWaitMs, state), u"%sMedia control1 Run failed");
    }
    if (FAILED(steps.Result())) {
        control->Stop();
    } else if (steps.Result() == VFW_S_STATE_INTERMEDIATE) {
        AppLog(u"%sGraph is still running, fsState: %d", kTagInfo, state);
    }
    return steps.Result();
}

HRESULT CGraphManager::StopGraph() {
    constexpr TraceLines kLines{u"+CGraphManager::StopGraph", u"-CGraphManager::StopGraph hrRet: 0x%x, time: %d"};
    return Traced(kLines, [&] {
        if (!Has(kGraphCreated)) {
            return E_FAIL;
        }
        ComPtr<IMediaControl> control;
        FILTER_STATE state = State_Stopped;
        Steps steps;
        if (!steps.Do(m_pFilterGraph.As(control), u"%sQuery media control interface failed, Can't stop graph") ||
            !steps.Do(control->GetState(kStateWaitMs, state), u"%sMedia control GetState failed")) {
            return steps.Result();
        }
        AppLog(u"CGraphManager::StopGraph, GetState: %d, hrRet: 0x%x", state, steps.Result());
        return state == State_Stopped ? steps.Result() : control->Stop();
    });
}

HRESULT CGraphManager::GetGraphState(FILTER_STATE& state) {
    ComPtr<IMediaControl> control;
    const HRESULT result = m_pFilterGraph.As(control);
    return Checked(FAILED(result) ? result : control->GetState(kStateWaitMs, state),
                   u"%sGetGraphState(), query MediaControl interface");
}
