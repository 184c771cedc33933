#pragma once

#include "capture/graph/graph_manager.h"

/// The graph manager of this phone's chip platform. Its record path is connected only for the length of a clip,
/// behind a tee that also feeds the preview, and its encoders are set up through interfaces of their own.
class CGraphManagerQct : public CGraphManager {
public:
    HRESULT BuildPreviewGraph() override;

protected:
    HRESULT SetupParamsOfPreviewGraph() override;
    HRESULT RunPreviewGraph() override;

    bool IsStillFormatAcceptable(IAMStreamConfig* config, const VIDEOINFOHEADER& format) override;
    HRESULT SetJpegProperty() override;

    HRESULT SetParamsOfAudioSourceOfVideoGraph() override;
    HRESULT ResetVideoRecordConnection() override;
    HRESULT RunVideoRecordGraph() override;
    HRESULT SetVideoProperty() override;
    HRESULT SetAudioProperty() override;

    std::optional<LONG> MapPropertyId(DWORD id) const override;
    DriverValue ConvertPropertyValueToDriver(DWORD id, const PropertyRange& range, LONG value) const override;
    LONG ConvertPropertyValueToApplication(DWORD id, const PropertyRange& range, LONG value) const override;

private:
    HRESULT SetImageEncoderProperty();
    HRESULT StartRecording();
    HRESULT RenewSmartTee();
};
