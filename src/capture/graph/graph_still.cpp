// CGraphManager: the still path, the flash and the trigger.
#include "capture/graph/graph_manager.h"
#include "capture/graph/output_size.h"
#include "capture/graph/step_log.h"
#include "platform/core/bytes.h"
#include "platform/core/sync.h"

namespace {

// Readies the still path, takes a shot and waits until its picture is saved. RunStillImageGraph
// renews the connection, names the file, sees to focus and flash in low light and sets the
// trigger; StopStillImageGraph then waits on m_hTaskCompleteEvent, stops the graph and reports a
// failed write. The requested and the applied settings decide whether the path is connected anew
// or just gets its JPEG settings again. The event and m_bStillWriteFailed are cleared right before
// the trigger, so that what the second half reads belongs to this shot.
constexpr DWORD kLowLightFocusWaitMs = 3000;
constexpr DWORD kPreFlashWaitMs = 2000;
constexpr LONG kFirePreFlash = 0;

}  // namespace

HRESULT CGraphManager::SetStillImageSize(SIZE size) {
    // A side that is zero or negative keeps its earlier value, so 640 by 0 changes just the width.
    // The new size takes effect at the next ResetStillImageConnection.
    if (size.cx > 0) {
        m_requested.stillSize.cx = size.cx;
    }
    if (size.cy > 0) {
        m_requested.stillSize.cy = size.cy;
    }
    return S_OK;
}

bool CGraphManager::NeedsStillReconnection() {
    // Besides a new size, the path is renewed when the custom filter should be in it and is not,
    // or the other way round, and when that filter needs another mode.
    return m_requested.stillSize != m_applied.stillSize ||
           CanConnectCamImgCustomFilter() != IsConnectCamImgCustomFilter() || NeedToChangeImgCustomCamMode();
}

HRESULT CGraphManager::ResetStillImageConnection() {
    if (!IsReady(kStillBuilt)) {
        return Checked(E_FAIL, u"%sCGraphManager::ResetStillImageConnection, precheck");
    }
    // The state is taken before anything below stops the graph. It decides whether the graph is
    // run again here or left to the caller, as in RunPreview, which starts it later.
    FILTER_STATE state = State_Stopped;
    Steps steps;
    if (!steps.Do(GetGraphState(state), u"%sResetStillImageConnection, GetGraphState")) {
        return steps.Result();
    }
    // A path that still fits gets the new quality and rotation without the graph being stopped.
    if (Has(kStillConnected) && !NeedsStillReconnection()) {
        m_applied.jpeg = m_requested.jpeg;
        SetJpegProperty();
        return S_OK;
    }
    if (steps.Do(Has(kStillConnected) ? DisConnectStillImageGraph() : StopGraph(),
                 u"%sResetStillImageConnection, stop") &&
        steps.Do(SetupParamsOfStillImageGraph(), u"%sResetStillImageConnection, SetupParamsOfStillImageGraph") &&
        steps.Do(ConnectStillImageGraph(), u"%sResetStillImageConnection, ConnectStillImageGraph") &&
        state == State_Running) {
        steps.Do(RunGraph());
    }
    return steps.Result();
}

/// Sets the pin's format every time: the size alone does not tell whether the path now needs raw frames or JPEG.
HRESULT CGraphManager::SetupParamsOfStillImageGraph() {
    const HRESULT result = SetupStillFormat();
    if (SUCCEEDED(result)) {
        m_applied.stillSize = m_requested.stillSize;
        ImgCustomSetCamMode();
        // This copy has to precede SetJpegProperty, which reads the quality and rotation from
        // m_applied. After a failed format m_applied stays as it was, and a new size is then still
        // seen as a difference next time.
        m_applied.jpeg = m_requested.jpeg;
        SetJpegProperty();
    }
    return result;
}

HRESULT CGraphManager::SetupStillFormat() {
    IAMStreamConfig* config = m_pStillImageStreamConfig.Get();
    if (config == nullptr) {
        return Checked(E_POINTER, u"%sNULL m_pStillImageStreamConfig");
    }
    const FormatCheck isAcceptable = [&](const VIDEOINFOHEADER& format) {
        return IsStillFormatAcceptable(config, format);
    };
    const HRESULT result =
        SetupOutputSizeOfSourceStream(config, m_requested.stillSize, IfSizeMissing::KeepFormat, isAcceptable);

    // A size that the driver lacks leaves the old one, which may have been set for the other kind of path.
    AM_MEDIA_TYPE type;
    const VIDEOINFOHEADER* current =
        SUCCEEDED(result) && SUCCEEDED(config->GetFormat(type)) ? type.VideoInfo() : nullptr;
    // Here the old size is asked for again in the kind of format that the path now needs. If the
    // pin still has 640 by 480 in YV12 from the custom filter and the path now goes without it,
    // the second call looks for 640 by 480 in IJPG.
    if (current != nullptr && !isAcceptable(*current)) {
        return SetupOutputSizeOfSourceStream(config, FrameSizeOf(*current), IfSizeMissing::KeepFormat, isAcceptable);
    }
    return result;
}

// Tells by the four-character code whether a format suits the path: raw YV12 frames when the
// custom filter can be connected, IJPG when not. A configuration other than the still pin's is
// accepted as it is.
bool CGraphManager::IsStillFormatAcceptable(IAMStreamConfig* config, const VIDEOINFOHEADER& format) {
    if (config != m_pStillImageStreamConfig.Get()) {
        return true;
    }
    if (CanConnectCamImgCustomFilter()) {
        AppLog(u"%sDoesn't define the correct raw data format", kTagFatal);
        return FourCcOf(format) == FOURCC_YV12;
    }
    return FourCcOf(format) == FOURCC_IJPG;
}

// The bits are tested in the order 90, 180, 270, so the smallest angle wins if several are set,
// and none means no rotation. The code comes from m_applied, so new settings must be copied there
// first.
Rotation CGraphManager::GetJpegRotation() const {
    const DWORD code = m_applied.jpeg.dwRotation;
    if ((code & JPEG_ROTATE_90) != 0) {
        return Rotation::Clockwise90;
    }
    if ((code & JPEG_ROTATE_180) != 0) {
        return Rotation::Half;
    }
    return (code & JPEG_ROTATE_270) != 0 ? Rotation::Clockwise270 : Rotation::None;
}

LONG CGraphManager::GetJpegRotationDegrees() const {
    return DegreesOf(GetJpegRotation());
}

/// The settings go to whoever encodes: the custom image filter in its modes, else the driver.
HRESULT CGraphManager::SetJpegProperty() {
    constexpr TraceLines kLines{u"+CGraphManager::SetJpegProperty", u"-CGraphManager::SetJpegProperty 0x%x"};
    return Traced(kLines, [&] {
        ComPtr<ITransformControl> custom;
        HRESULT result = S_OK;
        // The filter is queried in the custom modes alone; otherwise custom stays empty and the
        // driver gets the settings. In a custom mode without a filter there is nothing to set and
        // the answer is S_OK, while a filter that lacks the interface is a failure.
        if (IsCustomImageMode() && FAILED(result = m_pCamImgCustomTransformFilter.As(custom))) {
            AppLog(u"%sCGraphManager::SetJpegProperty QueryInterface(IID_ITransformControl) ", kTagFail);
            return m_pCamImgCustomTransformFilter ? result : S_OK;
        }
        const auto quality = static_cast<LONG>(m_applied.jpeg.dwQuality);
        AppLog(u"%sSetJpegProperty : Set Rotate %d", kTagInfo, GetJpegRotationDegrees());
        AppLog(u"%sSetJpegProperty : Set quality %d", kTagInfo, quality);
        if (custom) {
            custom->SetRotation(GetJpegRotation());
            custom->SetJpegQuality(quality);
            return result;
        }
        // A failed rotation is logged and the quality is sent all the same; the caller gets the
        // result of the quality.
        Checked(SendToDriver(CAMERA_JPEG_ROTATION, GetJpegRotationDegrees()),
                u"%sCGraphManager::SetJpegProperty SetRotate");
        return Checked(SendToDriver(CAMERA_JPEG_QUALITY, quality), u"%sCGraphManagerN::SetJpegProperty SetQuality");
    });
}

HRESULT CGraphManager::SetImageFileName() {
    if (!IsReady(kStillBuilt)) {
        return E_FAIL;
    }
    ComPtr<IFileSinkFilter2> writer;
    Steps steps;
    // Unlike the video writer, the image writer must offer IFileSinkFilter2, since there is no
    // second attempt with the older interface. A picture of the same name is overwritten.
    const bool named = steps.Do(m_pImageWriterFilter.As(writer), u"%sQuery image IFileSinkFilter") &&
                       steps.Do(writer->SetFileName(m_strFilePath), u"%sSet image file name") &&
                       steps.Do(writer->SetMode(AM_FILE_OVERWRITE), u"%sSet image Overwrite");
    AppLog(u"%sSet image file name: %s", named ? kTagInfo : kTagFail, m_strFilePath);
    return steps.Result();
}

HRESULT CGraphManager::RunStillImageGraph() {
    constexpr TraceLines kLines{u"+CGraphManager::RunStillImageGraph",
                                u"-CGraphManager::RunStillImageGraph hrRet: %d, time: %d"};
    return Traced(kLines, [&] {
        const HRESULT result = IsReady(kStillBuilt) ? TriggerStill() : E_FAIL;
        // The user goes on aiming while a series runs.
        if (FAILED(result) || !m_bStillSeries) {
            // A failed shot takes the window down even during a series.
            SetupPreviewVideoWindow(false);
        }
        return result;
    });
}

HRESULT CGraphManager::TriggerStill() {
    ComPtr<IPin> pin;
    ComPtr<IAMVideoControl> control;
    Steps steps;
    // Without its new name the writer would write over the previous picture.
    const bool prepared =
        steps.Do(ResetStillImageConnection(), u"%sRunStillImageGraph, ResetStillImageConnection") &&
        steps.Do(SetImageFileName()) &&
        steps.Do(m_pCaptureGraphBuilder->FindPin(m_pVideoCaptureFilter.Get(), PINDIR_OUTPUT, PIN_CATEGORY_STILL, pin),
                 u"%sFindPin failed") &&
        steps.Do(m_pVideoCaptureFilter.As(control), u"%sQuery video control failed") &&
        steps.Do(SendToDriver(static_cast<DWORD>(DriverProperty::FrameStream), m_bStillSeries));
    // Nothing has been triggered yet, so the event and the failure flag are left as they were.
    if (!prepared) {
        return steps.Result();
    }
    // This may block for several seconds, so it stands before the event is reset. A late report
    // from an earlier shot that arrives meanwhile is then cleared as well.
    PrepareFlash();

    // A report that came after its wait had given up must not pass for this shot's.
    ResetEvent(m_hTaskCompleteEvent);
    m_bStillWriteFailed = false;

    AppLog(u"+CGraphManager::SetMode");
    // The trigger only asks for the picture. It is delivered and written after this returns, which
    // is why StopStillImageGraph has to wait.
    steps.Do(control->SetMode(pin.Get(), VideoControlFlag_Trigger), u"%sVideo control SetMode failed");
    AppLog(u"-CGraphManager::SetMode");
    return steps.Result();
}

/// Nothing here fails the shot: after a time-out it is taken all the same.
void CGraphManager::PrepareFlash() {
    const LONG flashMode = m_nFlashMode;
    const bool lowLight = IsLowLightForAutoFlash();
    AppLog(u"Flash status = %d, IsLowLight = %d, Focus mechanism = %d", flashMode, lowLight, m_nFocusMechanism);
    if (lowLight) {
        FocusInLowLight(m_nFocusMechanism == FOCUS_MECHANISM_TOUCH ? AUTOFOCUS_LOW_LIGHT_TOUCH : AUTOFOCUS_LOW_LIGHT);
    }
    // Low light implies automatic flash, so the pre-flash fires either then, or when the flash is
    // forced on and m_dwPreFlashMechanism is not 0. In low light the focus wait comes first, which
    // adds up to at most 3000 + 2000 = 5000 ms of waiting.
    if (lowLight || (flashMode == CAMERA_FLASH_ON && m_dwPreFlashMechanism != 0)) {
        FirePreFlash();
    }
}

/// The driver is asked only while the flash is on automatic.
bool CGraphManager::IsLowLightForAutoFlash() {
    LONG lowLight = 0;
    // A driver that cannot answer counts as enough light, so the shot goes ahead without focus
    // help or pre-flash.
    return m_nFlashMode == CAMERA_FLASH_AUTO &&
           SUCCEEDED(GetPropertyViaIKsPropertySet(CAMERA_FLASH, WritableBytesOf(lowLight))) && lowLight != 0;
}

void CGraphManager::FocusInLowLight(AutoFocusRequest request) {
    SendToDriver(CAMERA_AUTOFOCUS, request);
    // The result of the wait is not looked at, so without a focus report the caller goes on after
    // 3 seconds.
    WaitForSingleObject(m_hLowLightFocusEvent, kLowLightFocusWaitMs);
}

void CGraphManager::FirePreFlash() {
    SendToDriver(CAMERA_PRE_FLASH, kFirePreFlash);
    AppLog(u"+CGraphManager::wait Pre-Flashlight event");
    const Stopwatch stopwatch;
    WaitForSingleObject(m_hPreFlashEvent, kPreFlashWaitMs);
    AppLog(u"-CGraphManager::wait Pre-Flashlight event %d", stopwatch.ElapsedMs());
}

HRESULT CGraphManager::StopStillImageGraph() {
    if (m_hTaskCompleteEvent) {
        AppLog(u"%s+Wait image save event, tickcount: %d", kTagInfo, GetTickCount());
        const Stopwatch stopwatch;
        // A time-out is logged and the graph is stopped regardless. Stopping before this wait
        // could cut off a picture that is still being written.
        if (const DWORD wait = WaitForSingleObject(m_hTaskCompleteEvent, m_dwImageSaveWaitMs); wait != WAIT_OBJECT_0) {
            AppLog(u"%sWait image save event, dwWaitResult: 0x%x, LastError: 0x%x", kTagFail, wait, GetLastError());
        }
        AppLog(u"%s-Wait image save event, tickcount: %d, time: %d", kTagInfo, GetTickCount(), stopwatch.ElapsedMs());
    }
    StopGraph();
    // During a series RunStillImageGraph left the window up after a successful shot, so it is
    // taken down here.
    if (m_bStillSeries) {
        SetupPreviewVideoWindow(false);
    }
    m_bAllowStopPreview = true;
    // The failed write is reported last, when the graph is stopped and the preview may be stopped
    // again.
    return m_bStillWriteFailed ? HRESULT_FROM_WIN32(ERROR_WRITE_FAULT) : S_OK;
}
