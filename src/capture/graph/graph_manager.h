// The filter graph around the camera's capture filter, with a path from each of its three pins:
//
//   preview pin -> renderer
//   still pin   -> [custom image filter] -> image writer
//   capture pin -> [tee] -> video encoder -> multiplexer (also fed by audio capture) -> video writer
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "capture/camera_properties.h"
#include "capture/graph/filter_roles.h"
#include "capture/graph/property_conversion.h"
#include "capture/graph/stream_parameters.h"
#include "capture/graph/wnd_subclass.h"
#include "foundation/capture_codes.h"
#include "platform/core/handle.h"
#include "platform/media/filter_graph.h"

struct DriverQueryTexts;
struct RangedPropertyTexts;

/// Runs one stream at a time: the preview, a still or a recording.
///
/// One thread at a time may call it, which the middle layer sees to; the group of driver properties is open to any
/// thread at any time. An event thread of its own takes the reports of the graph and the driver.
class CGraphManager {
public:
    CGraphManager(const CGraphManager&) = delete;
    CGraphManager& operator=(const CGraphManager&) = delete;
    /// Does not end the event thread: DestroyGraph has to come first.
    virtual ~CGraphManager();

    // The events that outlast graphs (graph_events.cpp).
    virtual HRESULT CreateResource(HWND owner);
    virtual HRESULT DestroyResource();

    // Making and removing filters (graph_building.cpp). What exists already gives S_FALSE; a failure is undone.
    HRESULT CreateGraph(HWND owner, CameraModule camera);
    HRESULT DestroyGraph();
    virtual HRESULT BuildPreviewGraph();
    virtual HRESULT DestroyPreviewGraph();
    virtual HRESULT BuildStillImageGraph();
    virtual HRESULT DestroyStillImageGraph();
    virtual HRESULT BuildVideoRecordGraph();
    virtual HRESULT DestroyVideoRecordGraph();
    HRESULT DisConnectAllCameraGraph();

    // Streams (graph_streams.cpp).
    /// Notes what the next ProcessRunGraph is to start. A block that is refused changes nothing.
    virtual HRESULT ProcessCamMiddleLayerParams(const CamMiddleLayerParams& params);
    /// After a failure no stream is under way.
    virtual HRESULT ProcessRunGraph();
    virtual HRESULT ProcessStopGraph();

    // The preview (graph_preview.cpp).
    HRESULT SetupPreviewVideoWindow(bool on, std::optional<POINT> at = std::nullopt);
    HRESULT SetupRendererCleanFrame(int on);
    /// With false the picture runs on when the preview stream ends, so that a still can be triggered at once.
    HRESULT SetAllowStopPreview(bool allow);

    // Stills (graph_still.cpp).
    /// A side of 0 or less stays. Takes effect at the next ResetStillImageConnection.
    HRESULT SetStillImageSize(SIZE size);
    HRESULT ResetStillImageConnection();
    static ColorFormat GetReviewFrameFormat() { return ColorFormat::Rgb565; }

    // The custom image filter (graph_custom_filter.cpp).
    HRESULT ProcessEXIFSetting(DWORD id, const ExifSettingParams& settings);
    HRESULT ImgCustomSetThemeRes(ThemeResource* resource);
    HRESULT ImgCustomSetPanoramaRes(PanoramaResource* resource);
    HRESULT ImgCustomForceStopCapture();
    HRESULT ImgCustomSetTempBuffer(std::span<BYTE> buffer);

    // Recordings (graph_recording.cpp).
    /// In milliseconds; 0 outside a recording.
    int GetRecordingTime();
    /// The last clip's review frame, once.
    std::span<BYTE> TakeVideoReviewBuffer();

    // The driver's properties, by CameraPropertyId (graph_properties.cpp). Any thread may call these.
    virtual HRESULT SetPropertyViaVideoProcAmp(DWORD id, LONG value);
    virtual HRESULT GetPropertyViaVideoProcAmp(DWORD id, LONG& value);
    virtual HRESULT SetPropertyViaCameraControl(DWORD id, LONG value);
    virtual HRESULT GetPropertyViaCameraControl(DWORD id, LONG& value);
    virtual HRESULT SetPropertyViaIKsPropertySet(DWORD id, std::span<const BYTE> data);
    virtual HRESULT GetPropertyViaIKsPropertySet(DWORD id, std::span<BYTE> data);
    void SetFlashStatus(LONG mode) { m_nFlashMode = mode; }
    void SetFocusMechanism(LONG mechanism) { m_nFocusMechanism = mechanism; }

protected:
    enum BuildFlag : DWORD {
        kGraphCreated = 0x1,
        kEventsCreated = 0x2,
        kPreviewBuilt = 0x10,
        kPreviewConnected = 0x20,
        kStillBuilt = 0x100,
        kStillConnected = 0x200,
        kRecordBuilt = 0x1000,
        kRecordConnected = 0x2000,
    };

    /// Whether a new size limit, with nothing else new, is passed on to a record path that stays connected.
    enum class NewSizeLimit { Apply, Ignore };

    CGraphManager();

    bool Has(DWORD flags) const { return (m_dwBuildFlags & flags) == flags; }
    /// The graph, its builder and the capture filter exist, and so does what the flags name.
    bool IsReady(DWORD flags) const { return Has(kGraphCreated | flags); }
    bool IsCustomImageMode() const { return (m_dwModeFlags & (PROPERTY_PANORAMA_FILTER | PROPERTY_THEME_FILTER)) != 0; }

    /// Called on the event thread before each event of the graph, whose code it may change. False drops the event.
    virtual bool FilterDShowEvent(LONG& code);

    // Connections (graph_connections.cpp). Disconnecting stops the graph, and succeeds when there is nothing to do.
    virtual HRESULT ConnectPreviewGraph();
    virtual HRESULT ConnectStillImageGraph();
    virtual HRESULT ConnectVideoRecordGraph();
    HRESULT DisConnectPreviewGraph();
    HRESULT DisConnectStillImageGraph();
    HRESULT DisConnectVideoRecordGraph();

    HRESULT RunGraph();
    HRESULT StopGraph();

    virtual HRESULT SetupParamsOfPreviewGraph();
    virtual HRESULT RunPreviewGraph();
    virtual HRESULT StopPreviewGraph();
    HRESULT SetupPreviewSize();
    HRESULT SetRendererRotation(IZUVVideoRender& renderer) const;
    /// Runs the preview. For a video profile the argument brings the still and record paths into shape.
    HRESULT RunPreview(const std::function<HRESULT()>& prepareForVideo);

    virtual HRESULT SetupParamsOfStillImageGraph();
    virtual bool IsStillFormatAcceptable(IAMStreamConfig* config, const VIDEOINFOHEADER& format);
    virtual HRESULT SetJpegProperty();
    virtual HRESULT SetImageFileName();
    virtual HRESULT RunStillImageGraph();
    virtual HRESULT StopStillImageGraph();
    /// Of the applied JPEG settings.
    Rotation GetJpegRotation() const;
    LONG GetJpegRotationDegrees() const;

    virtual HRESULT SetupParamsOfVideoRecordGraph();
    virtual HRESULT SetParamsOfAudioSourceOfVideoGraph();
    virtual HRESULT ResetVideoRecordConnection();
    virtual HRESULT SetVideoProperty() = 0;
    virtual HRESULT SetAudioProperty() = 0;
    virtual HRESULT SetVideoFileName();
    virtual HRESULT RunVideoRecordGraph();
    virtual HRESULT StopVideoRecordGraph();
    HRESULT UpdateRecordPath(NewSizeLimit newSizeLimit);
    void FocusForRecording();
    /// Forgets the last recording's stop and notes where this one starts. Gives the position at which it has to stop.
    REFERENCE_TIME MarkRecordingStart();
    HRESULT ControlCaptureStream(REFERENCE_TIME start, REFERENCE_TIME stop);
    void RemoveFromGraph(ComPtr<IBaseFilter>& filter, std::u16string_view failureText);

    /// The number of a ranged setting.
    virtual std::optional<LONG> MapPropertyId(DWORD id) const;
    virtual DriverValue ConvertPropertyValueToDriver(DWORD id, const PropertyRange& range, LONG value) const;
    virtual LONG ConvertPropertyValueToApplication(DWORD id, const PropertyRange& range, LONG value) const;

    // Released in the reverse of this order.
    ComPtr<ICaptureGraphBuilder2> m_pCaptureGraphBuilder;
    ComPtr<IGraphBuilder> m_pFilterGraph;
    ComPtr<IBaseFilter> m_pVideoCaptureFilter;  ///< Changed only under m_sharedMutex.
    ComPtr<IBaseFilter> m_pAudioCaptureFilter;
    ComPtr<IBaseFilter> m_pVideoRenderFilter;
    ComPtr<IBaseFilter> m_pPreviewTransformFilter;  ///< For a subclass to add, as is the audio transform.
    ComPtr<IBaseFilter> m_pImageEncodeFilter;
    ComPtr<IBaseFilter> m_pImageWriterFilter;
    ComPtr<IBaseFilter> m_pSmartTeeFilter;  ///< Exists only during a recording.
    ComPtr<IBaseFilter> m_pVideoEncodeFilter;
    ComPtr<IBaseFilter> m_pAudioTransformFilter;
    ComPtr<IBaseFilter> m_pMuxFilter;
    ComPtr<IBaseFilter> m_pVideoWriterFilter;
    ComPtr<IBaseFilter> m_pCamImgCustomTransformFilter;
    ComPtr<IAMStreamConfig> m_pPreviewStreamConfig;
    ComPtr<IAMStreamConfig> m_pStillImageStreamConfig;
    ComPtr<IAMStreamConfig> m_pVideoCaptureStreamConfig;

    std::atomic<CaptureState> m_DShowCamCaptureState = CaptureState::Idle;
    DShowCamParameter m_requested;
    DShowCamParameter m_applied;

private:
    // graph_building.cpp
    HRESULT CreateGraphObjects(HWND owner, CameraModule camera);
    HRESULT AddCaptureFilter(CameraModule camera);
    HRESULT GetStreamConfig(const GUID& category, ComPtr<IAMStreamConfig>& config);
    HRESULT CheckBuildable(BuildFlag built) const;
    HRESULT AddToGraph(const FilterRole& role, ComPtr<IBaseFilter>& filter);
    void CleanDShowCamParameter();

    // graph_connections.cpp
    bool RecordsThroughTee() const;
    HRESULT InsertTee();
    HRESULT RenderStillPath();
    HRESULT RenderRecordPathWithMux(IBaseFilter* source);
    HRESULT RenderRecordPathWithoutMux(IBaseFilter* source);
    HRESULT DisconnectPath(const GUID& category, BuildFlag connected, std::u16string_view disconnectedText);
    void DisconnectAudioSource();

    // graph_streams.cpp
    HRESULT RequestPreview(const CamMiddleLayerParams& params);
    void RequestStill(const CamMiddleLayerParams& params);
    HRESULT RunCurrentStream();
    HRESULT StopCurrentStream();
    HRESULT GetGraphState(FILTER_STATE& state);

    // graph_preview.cpp
    HRESULT UpdatePreviewPath();
    HRESULT PrepareForStills();
    HRESULT ShowVideoWindow(IVideoWindow& window, std::optional<POINT> at);
    void HideVideoWindow(IVideoWindow& window);

    // graph_still.cpp
    bool NeedsStillReconnection();
    HRESULT SetupStillFormat();
    HRESULT TriggerStill();
    void PrepareFlash();
    bool IsLowLightForAutoFlash();
    void FocusInLowLight(AutoFocusRequest request);
    void FirePreFlash();

    // graph_custom_filter.cpp
    bool CanConnectCamImgCustomFilter() const;
    bool IsConnectCamImgCustomFilter() const;
    HRESULT ImgCustomSetCamMode();
    HRESULT ImgCustomGetCamMode(CustomCamMode& mode);
    bool NeedToChangeImgCustomCamMode();
    HRESULT SetPropertyImgCuctom(DWORD id, const ExifSettingParams& settings);

    // graph_recording.cpp
    std::optional<REFERENCE_TIME> GetPosition(std::u16string_view queryFailure, std::u16string_view readFailure);
    std::optional<REFERENCE_TIME> GetStartPosition();
    HRESULT FinishClip();
    void RemoveSmartTee();
    void AbandonRecording();

    // graph_properties.cpp
    ComPtr<IBaseFilter> ShareCaptureFilter() const;
    template <typename Interface>
    HRESULT QueryDriver(ComPtr<Interface>& driver, const DriverQueryTexts& texts);
    template <typename Interface>
    HRESULT SetRanged(DWORD id, LONG value, const RangedPropertyTexts& texts);
    template <typename Interface>
    HRESULT GetRanged(DWORD id, LONG& value, const RangedPropertyTexts& texts);
    HRESULT SendToDriver(DWORD id, LONG value);

    // graph_events.cpp
    HRESULT BeginReceiveDShowEvent();
    HRESULT StartEventThread();
    HRESULT StopReceiveDShowEvent();
    void EndEventThread();
    static DWORD ProcesssEventThread(CGraphManager* manager);
    HRESULT ProcessAllEvent();
    HRESULT WaitForReports(IMediaEvent& events);
    HRESULT ProcessDShowEvent(IMediaEvent& events);
    void HandleDShowEvent(LONG code);
    void OnCaptureStreamStopped();
    void OnFileWriteError();
    void OnStillFinished();
    HRESULT ProcessDriverEvent();
    void HandleDriverMessage(const CamDriverMsg& message);
    void OnFocusReport(DWORD status);
    void OnStillFrame(const CamDriverMsg& message);
    void OnVideoReviewFrame(const CamDriverMsg& message);

    // Read from the registry once.
    const DWORD m_dwImageSaveWaitMs;
    const DWORD m_dwVideoStopWaitMs;
    const DWORD m_dwPreFlashMechanism;

    DWORD m_dwBuildFlags = 0;
    SIZE m_sizeScreen;
    CVideoWndSubClass m_videoWndSubClass;

    // From the begin blocks.
    DWORD m_dwModeFlags = 0;  ///< ProfileProperty bits.
    RECT m_rcPreviewWindow;   ///< Inclusive, and turned for the display.
    Rotation m_rendererRotation = Rotation::None;
    std::u16string m_strFilePath;
    bool m_bStillSeries = false;

    bool m_bAllowStopPreview = true;
    REFERENCE_TIME m_recordingStart = 0;

    // These do not change while the event thread runs.
    HWND m_hOwnerWnd;
    UniqueHandle m_hTaskCompleteEvent;  ///< A still or a clip is finished, for better or worse.
    UniqueHandle m_hFocusLockedEvent;
    UniqueHandle m_hFocusFailedEvent;
    UniqueHandle m_hLowLightFocusEvent;
    UniqueHandle m_hPreFlashEvent;
    UniqueHandle m_hExitEvent;
    HANDLE m_hGraphEvent;  ///< The filter graph's own.
    UniqueHandle m_hDriverQueue;
    UniqueHandle m_hEventThread;

    // Shared between threads.
    std::atomic<LONG> m_nFlashMode = CAMERA_FLASH_OFF;
    std::atomic<LONG> m_nFocusMechanism = FOCUS_MECHANISM_NORMAL;
    std::atomic<bool> m_bStillWriteFailed = false;
    std::atomic<bool> m_bClipWriteFailed = false;  ///< Also when the failure comes as the stop closes the file.
    std::atomic<bool> m_bTimeLimited = false;
    std::atomic<bool> m_bStreamStopped = false;
    std::atomic<DWORD> m_dwVideoReviewToken = 0;  ///< Kept as a token, which cannot outlive its frame unnoticed.
    mutable std::mutex m_sharedMutex;             ///< Held just long enough to copy the capture filter or the callback.
    FrameCallback m_stillCallback;
};
