#include "capture/graph/graph_manager_qct.h"

#include "capture/graph/output_size.h"
#include "capture/graph/qct_encoders.h"
#include "capture/graph/step_log.h"
#include "platform/media/property_bag.h"

HRESULT CGraphManagerQct::BuildPreviewGraph() {
    constexpr TraceLines kLines{u"+CGraphManagerQct::BuildPreviewGraph",
                                u"-CGraphManagerQct::BuildPreviewGraph, hrRet: 0x%x"};
    return Traced(kLines, [&] {
        const HRESULT result =
            Checked(CGraphManager::BuildPreviewGraph(), u"%sGraphManagerQct::BuildPreviewGraph failed");
        if (FAILED(result)) {
            DestroyPreviewGraph();
        }
        return result;
    });
}

HRESULT CGraphManagerQct::SetupParamsOfPreviewGraph() {
    ComPtr<IZUVVideoRender> renderer;
    Steps steps;
    if (steps.Do(SetupPreviewSize()) &&
        steps.Do(m_pVideoRenderFilter.As(renderer), u"%sSetupParamsOfPreviewGraph IID_IOmbrixVideoRender failed")) {
        SetRendererRotation(*renderer);
        SetupRendererCleanFrame(false);
    }
    return steps.Result();
}

HRESULT CGraphManagerQct::RunPreviewGraph() {
    return RunPreview([this] {
        if (Has(kRecordConnected)) {
            DisConnectVideoRecordGraph();
        }
        if (Has(kStillConnected)) {
            DisConnectStillImageGraph();
        }
        return S_OK;
    });
}

bool CGraphManagerQct::IsStillFormatAcceptable(IAMStreamConfig* config, const VIDEOINFOHEADER& format) {
    const bool encodedLater = kImageEncoderRole.IsOn() || IsCustomImageMode();
    return config != m_pStillImageStreamConfig.Get() || FourCcOf(format) == (encodedLater ? FOURCC_YV12 : FOURCC_IJPG);
}

HRESULT CGraphManagerQct::SetJpegProperty() {
    if (!kImageEncoderRole.IsOn() || IsCustomImageMode()) {
        return CGraphManager::SetJpegProperty();
    }
    return Checked(SetImageEncoderProperty(), u"%sCGraphManager::SetJpegProperty");
}

HRESULT CGraphManagerQct::SetImageEncoderProperty() {
    if (!m_pImageEncodeFilter) {
        return Checked(E_FAIL, u"%sSetJpegProperty : JPEG encoder is not exist");
    }
    ComPtr<IPropertyBag> settings;
    Steps steps;
    if (!steps.Do(m_pImageEncodeFilter.As(settings), u"%sSetJpegProperty : Can't find IID_IPropertyBag")) {
        return steps.Result();
    }
    const auto degrees = static_cast<std::int16_t>(GetJpegRotationDegrees());
    AppLog(u"%sSetJpegProperty : Set Rotate %d", kTagInfo, degrees);
    if (steps.Do(settings->Write(u"rotation", degrees), u"%sSetJpegProperty : Set Rotate fail")) {
        AppLog(u"%sSetJpegProperty : Set Quality %d", kTagInfo, m_applied.jpeg.dwQuality);
        steps.Do(settings->Write(u"main quality", m_applied.jpeg.dwQuality), u"%sSetJpegProperty : Set quality fail");
    }
    return steps.Result();
}

/// The format reaches the audio capture filter through SetAudioProperty instead of its pin.
HRESULT CGraphManagerQct::SetParamsOfAudioSourceOfVideoGraph() {
    m_applied.audio = m_requested.audio;
    return S_OK;
}

HRESULT CGraphManagerQct::ResetVideoRecordConnection() {
    return UpdateRecordPath(NewSizeLimit::Ignore);
}

HRESULT CGraphManagerQct::RunVideoRecordGraph() {
    constexpr TraceLines kLines{u"+CGraphManager::RunVideoRecordGraph",
                                u"-CGraphManager::RunVideoRecordGraph, hrRet: 0x%x"};
    return Traced(kLines,
                  [&] { return Checked(IsReady(kRecordBuilt) ? StartRecording() : E_FAIL, u"%sRun Video Graph"); });
}

HRESULT CGraphManagerQct::StartRecording() {
    Steps steps;
    // Without its new name the writer would write over the previous clip.
    if (!steps.Do(RenewSmartTee()) || !steps.Do(SetVideoFileName())) {
        return steps.Result();
    }
    FocusForRecording();
    if (!Has(kRecordConnected) &&
        !steps.Do(ResetVideoRecordConnection(), u"%sRunVideoRecordGraph, ResetVideoRecordConnection")) {
        return steps.Result();
    }
    const REFERENCE_TIME stop = MarkRecordingStart();
    if (steps.Do(RunGraph())) {
        steps.Do(ControlCaptureStream(0, stop), u"%sControl capture pin stream to start");
    }
    return steps.Result();
}

/// The new tee joins the graph when the record path is connected.
HRESULT CGraphManagerQct::RenewSmartTee() {
    if (!kSmartTeeRole.IsOn() || m_DShowCamCaptureState != CaptureState::Video) {
        return S_OK;
    }
    if (m_pSmartTeeFilter) {
        AppLog(u"+CGraphManager::RunVideoRecordGraph RemoveFilter EncodeVideoSmartTeeFilter");
        RemoveFromGraph(m_pSmartTeeFilter, u"%sRemove SmartTee filter");
        AppLog(u"-CGraphManager::RunVideoRecordGraph RemoveFilter EncodeVideoSmartTeeFilter");
    }
    return Checked(CoCreateInstance(kSmartTeeRole.clsid, m_pSmartTeeFilter), kSmartTeeRole.createFailure);
}

HRESULT CGraphManagerQct::SetVideoProperty() {
    const HRESULT result = ConfigureVideoEncoder(m_pVideoEncodeFilter, m_applied);
    return Checked(FAILED(result) ? result : ConfigureMultiplexer(m_pMuxFilter, m_applied.video),
                   u"%sCGraphManagerNv::SetVideoProperty, hrRet: 0x%x");
}

HRESULT CGraphManagerQct::SetAudioProperty() {
    return Checked(ConfigureAudioEncoder(m_pAudioCaptureFilter, m_applied), u"%sSetAudioProperty, hrRet: 0x%x");
}

std::optional<LONG> CGraphManagerQct::MapPropertyId(DWORD id) const {
    switch (id) {
        case CAMERA_EFFECT:
            return CameraControl_Effect;
        case CAMERA_AUTOFOCUS:
            return CameraControl_AutoFocus;
        default:
            return CGraphManager::MapPropertyId(id);
    }
}

DriverValue CGraphManagerQct::ConvertPropertyValueToDriver(DWORD id, const PropertyRange& range, LONG value) const {
    switch (id) {
        case CAMERA_EFFECT:
            return EffectToDriverValue(value);
        case CAMERA_AUTOFOCUS:
            return {value, VideoProcAmp_Flags_Manual};
        default:
            return CGraphManager::ConvertPropertyValueToDriver(id, range, value);
    }
}

LONG CGraphManagerQct::ConvertPropertyValueToApplication(DWORD id, const PropertyRange& range, LONG value) const {
    return id == CAMERA_EFFECT ? EffectToApplicationValue(value)
                               : CGraphManager::ConvertPropertyValueToApplication(id, range, value);
}
