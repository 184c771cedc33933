// CGraphManager: the record path, and the start and the end of a clip.
#include <utility>

#include "capture/graph/graph_manager.h"
#include "capture/graph/output_size.h"
#include "capture/graph/pin_wiring.h"
#include "capture/graph/step_log.h"
#include "platform/core/sync.h"
#include "platform/core/units.h"

namespace {

// Connects and renews the record path, starts and ends a clip and tells how long it has been
// running. While the preview runs, ResetVideoRecordConnection keeps the path ready with its stream
// held back; RunVideoRecordGraph names the file, marks the start and lets the stream go.
// StopVideoRecordGraph ends the stream, waits on m_hTaskCompleteEvent for the file and takes the
// rest down. Comparing the requested with the applied parameters decides between a new connection,
// fresh encoder settings or no change. MarkRecordingStart clears the event and flags that
// FinishClip reads, so it has to run before the stream starts.
constexpr WORD kStartCookie = 1;
constexpr WORD kStopCookie = 2;

/// Added to a time limit, so that the counter on the screen reaches the last second.
constexpr REFERENCE_TIME kTimeLimitGrace = kReferenceTimePerSecond * 8 / 10;

/// The recording flags that cannot change while the path is connected.
constexpr DWORD kConnectionFlags = RECORD_VIDEO_MPEG4 | RECORD_VIDEO_H263 | RECORD_VIDEO_AVI | RECORD_VIDEO_H264 |
                                   RECORD_AUDIO_AMR | RECORD_AUDIO_3G2 | RECORD_AUDIO_AAC | RECORD_NO_AUDIO;

// The exclusive or leaves the bits in which the two differ, and the mask picks those of interest.
// Flags 101 and 001 differ in 100, so a mask of 100 gives true and a mask of 001 false.
bool DifferIn(DWORD flags, const VideoRecordParams& a, const VideoRecordParams& b) {
    return ((a.dwFlags ^ b.dwFlags) & flags) != 0;
}

// The bit rate and the limits are left out on purpose of this test: UpdateRecordPath can pass them
// to the encoders while the path stays connected.
bool NeedsRecordReconnection(const DShowCamParameter& requested, const DShowCamParameter& applied) {
    return requested.videoSize != applied.videoSize || DifferIn(kConnectionFlags, requested.video, applied.video) ||
           !IsSameAudioFormat(requested.audio, applied.audio);
}

// Both sides must have the size limit on, because dwLimitValue also holds the time limit, and a
// new time must not pass for a new size. Switching the limit on or off is noticed by the caller
// through DifferIn.
bool HasNewSizeLimit(const VideoRecordParams& requested, const VideoRecordParams& applied) {
    return (requested.dwFlags & applied.dwFlags & RECORD_LIMIT_SIZE) != 0 &&
           requested.dwLimitValue != applied.dwLimitValue;
}

HRESULT SetAudioStreamFormat(IAMStreamConfig& config, const AudioRecordParams& params) {
    // The caller has to fill in dwSize; otherwise nothing is sent to the pin.
    if (params.dwSize != sizeof params) {
        return E_INVALIDARG;
    }
    // One block holds a sample of each channel: 16 bits and 2 channels give 16 / 8 * 2 = 4 bytes.
    // At 8000 samples per second that makes 32000 bytes per second, used below when
    // dwAvgBytesPerSec is 0.
    const DWORD blockAlign = params.dwBitsPerSample / kBitsPerByte * params.dwChannels;
    const WAVEFORMATEX format{
        .wFormatTag = WAVE_FORMAT_PCM,
        .nChannels = static_cast<WORD>(params.dwChannels),
        .nSamplesPerSec = params.dwSamplesPerSec,
        .nAvgBytesPerSec = params.dwAvgBytesPerSec != 0 ? params.dwAvgBytesPerSec : blockAlign * params.dwSamplesPerSec,
        .nBlockAlign = static_cast<WORD>(blockAlign),
        .wBitsPerSample = static_cast<WORD>(params.dwBitsPerSample),
    };
    const AM_MEDIA_TYPE type{MEDIATYPE_Audio, MEDIASUBTYPE_PCM, FORMAT_WaveFormatEx, format};
    return Checked(config.SetFormat(&type), u"%s Set audio record params of audio stream, hrRet: 0x%x");
}

HRESULT NameVideoFile(const ComPtr<IBaseFilter>& writer, std::u16string_view path) {
    Steps steps;
    ComPtr<IFileSinkFilter2> sinkWithModes;
    // IFileSinkFilter2 is tried first because it alone has SetMode, through which an existing file
    // is overwritten. A writer without it still gets its name through the older interface below.
    if (steps.Do(writer.As(sinkWithModes))) {
        if (steps.Do(sinkWithModes->SetFileName(path), u"%sSet video file name")) {
            steps.Do(sinkWithModes->SetMode(AM_FILE_OVERWRITE), u"%sSet video Overwrite");
        }
        return steps.Result();
    }
    AppLog(u"%sCan't query video IFileSinkFilter2, hrRet: 0x%x", kTagInfo, steps.Result());
    ComPtr<IFileSinkFilter> sink;
    if (steps.Do(writer.As(sink), u"%sQuery video IFileSinkFilter")) {
        steps.Do(sink->SetFileName(path), u"%sSet video file name");
    }
    return steps.Result();
}

}  // namespace

HRESULT CGraphManager::SetupParamsOfVideoRecordGraph() {
    Steps steps;
    if (m_requested.videoSize != m_applied.videoSize) {
        if (!m_pVideoCaptureStreamConfig) {
            return Checked(E_POINTER, u"%sNULL m_pVideoCaptureStreamConfig");
        }
        if (!steps.Do(SetupOutputSizeOfSourceStream(m_pVideoCaptureStreamConfig.Get(), m_requested.videoSize,
                                                    IfSizeMissing::KeepFormat))) {
            return steps.Result();
        }
        // The size counts as applied only after the stream took the call without failure, so a
        // failed setup is tried again next time.
        m_applied.videoSize = m_requested.videoSize;
    }
    // This must come before m_applied.audio is assigned, because it compares the requested audio
    // with the applied one and would otherwise find nothing to do. Its result, like those of the
    // two property calls below, is not taken, so none of them stops the path from being connected.
    SetParamsOfAudioSourceOfVideoGraph();
    m_applied.video = m_requested.video;
    m_applied.audio = m_requested.audio;
    SetVideoProperty();
    SetAudioProperty();
    return steps.Result();
}

HRESULT CGraphManager::SetParamsOfAudioSourceOfVideoGraph() {
    if (!m_pCaptureGraphBuilder) {
        return Checked(E_FAIL, u"%sCGraphManager::SetParamsOfAudioSourceOfVideoGraph");
    }
    if (IsSameAudioFormat(m_requested.audio, m_applied.audio)) {
        return S_OK;
    }
    if (!m_pAudioCaptureFilter) {
        return Checked(E_FAIL, u"%sDon't have audio source");
    }
    ComPtr<IPin> pin;
    FindPinByCategory(m_pAudioCaptureFilter, PINDIR_OUTPUT, PIN_CATEGORY_CAPTURE, pin);
    const auto config = pin.As<IAMStreamConfig>();
    // An audio pin that cannot be configured keeps its own format, and recording goes on with
    // that.
    if (!config) {
        AppLog(u"%sSetParamsOfAudioSourceOfVideoGraph, Set audio record params", kTagFail);
        return S_OK;
    }
    const HRESULT result = SetAudioStreamFormat(*config, m_requested.audio);
    if (SUCCEEDED(result)) {
        m_applied.audio = m_requested.audio;
    }
    return result;
}

HRESULT CGraphManager::ResetVideoRecordConnection() {
    // The state is read before the path is renewed, since renewing may stop the graph. The graph
    // is run again at the end only if it was running here.
    FILTER_STATE state = State_Stopped;
    Steps steps;
    // Held back, the capture stream brings the encoder nothing until a recording starts.
    if (steps.Do(GetGraphState(state), u"%sResetVideoRecordConnection, GetGraphState") &&
        steps.Do(UpdateRecordPath(NewSizeLimit::Apply)) &&
        steps.Do(ControlCaptureStream(MAXLONGLONG, MAXLONGLONG), u"%sControl capture pin stream to stop") &&
        state == State_Running) {
        steps.Do(RunGraph());
    }
    return steps.Result();
}

HRESULT CGraphManager::UpdateRecordPath(NewSizeLimit newSizeLimit) {
    if (!IsReady(kRecordBuilt)) {
        return Checked(E_FAIL, u"%sResetVideoRecordConnection, precheck");
    }
    // A connected path whose size, formats and audio are unchanged stays connected, and the graph
    // is not stopped. At most the encoders get new settings.
    if (Has(kRecordConnected) && !NeedsRecordReconnection(m_requested, m_applied)) {
        // The old settings are kept aside because m_applied already holds the new ones when the
        // two are compared.
        const VideoRecordParams before = std::exchange(m_applied.video, m_requested.video);
        m_applied.audio = m_requested.audio;
        // The encoders are set again when the size limit is switched on or off, when the bit rate
        // changes, or when the limit has a new value and the caller asked for it to be applied. A
        // limit going from 300000 to 500000 without NewSizeLimit::Apply is stored but sets no
        // encoder.
        if (DifferIn(RECORD_LIMIT_SIZE, m_applied.video, before) || m_applied.video.nBitRate != before.nBitRate ||
            (newSizeLimit == NewSizeLimit::Apply && HasNewSizeLimit(m_applied.video, before))) {
            SetVideoProperty();
            SetAudioProperty();
        }
        return S_OK;
    }
    Steps steps;
    // A path that is not connected needs just a stopped graph, as filters in general accept new
    // connections only while stopped.
    if (steps.Do(Has(kRecordConnected) ? DisConnectVideoRecordGraph() : StopGraph(),
                 u"%sResetVideoRecordConnection, stop") &&
        steps.Do(SetupParamsOfVideoRecordGraph(), u"%sResetVideoRecordConnection, SetupParamsOfVideoRecordGraph")) {
        steps.Do(ConnectVideoRecordGraph(), u"%sResetVideoRecordConnection, ConnectVideoRecordGraph");
    }
    return steps.Result();
}

HRESULT CGraphManager::SetVideoFileName() {
    if (!IsReady(kRecordBuilt)) {
        return E_FAIL;
    }
    const HRESULT result = NameVideoFile(m_pVideoWriterFilter, m_strFilePath);
    AppLog(u"%sSet video file name: %s", SUCCEEDED(result) ? kTagInfo : kTagFail, m_strFilePath);
    return result;
}

/// For a platform whose preview runs with the record path connected and held back.
HRESULT CGraphManager::RunVideoRecordGraph() {
    if (!IsReady(kRecordBuilt | kRecordConnected)) {
        return E_FAIL;
    }
    // The name must be in place before the stream is let go, or the first samples would not go to
    // the new file.
    if (const HRESULT named = SetVideoFileName(); FAILED(named)) {
        return named;
    }
    // The event and the failure flags are cleared here, ahead of the stream's start. Done later,
    // this could wipe out a report that belongs to the new clip.
    const REFERENCE_TIME stop = MarkRecordingStart();
    // In low light with automatic flash this blocks for up to 3 seconds, the limit in
    // FocusInLowLight. The stream is not let go until it returns.
    FocusForRecording();
    return Checked(ControlCaptureStream(GetStartPosition().value_or(0), stop),
                   u"%sControl capture pin stream to start");
}

void CGraphManager::FocusForRecording() {
    const bool lowLight = IsLowLightForAutoFlash();
    AppLog(u"Flash status = %d, IsLowLight = %d", m_nFlashMode, lowLight);
    if (lowLight) {
        FocusInLowLight(AUTOFOCUS_LOW_LIGHT);
    }
}

REFERENCE_TIME CGraphManager::MarkRecordingStart() {
    ResetEvent(m_hTaskCompleteEvent);
    m_bTimeLimited = m_applied.video.HasTimeLimit();
    m_bStreamStopped = false;
    m_bClipWriteFailed = false;

    const auto start = GetStartPosition();
    m_recordingStart = start.value_or(0);
    // Without a time limit, or without a position to count from, the stream gets no stop time and
    // runs until FinishClip ends it.
    if (!start || !m_bTimeLimited) {
        return MAXLONGLONG;
    }
    // The limit is given in milliseconds and the stream counts in units of 100 nanoseconds. For
    // 10000 ms this gives 10 s or 100000000 units, and with the grace of 8000000 the stop lies
    // 108000000 units after the start.
    const REFERENCE_TIME limit = m_applied.video.dwLimitValue / kMillisecondsPerSecond * kReferenceTimePerSecond;
    const REFERENCE_TIME stop = *start + limit + kTimeLimitGrace;
    AppLog(u"%sRec limit time, cur position: %I64u, limit time: %I64u, Stop pos: %I64u", kTagInfo, *start, limit, stop);
    return stop;
}

std::optional<REFERENCE_TIME> CGraphManager::GetPosition(std::u16string_view queryFailure,
                                                         std::u16string_view readFailure) {
    ComPtr<IMediaSeeking> seeking;
    REFERENCE_TIME position = 0;
    Steps steps;
    const bool read = steps.Do(m_pFilterGraph.As(seeking), queryFailure) &&
                      steps.Do(seeking->GetCurrentPosition(position), readFailure);
    return read ? std::optional(position) : std::nullopt;
}

std::optional<REFERENCE_TIME> CGraphManager::GetStartPosition() {
    return GetPosition(u"%sRunVideoRecordGraph, Query IMediaSeeking", u"%sRunVideoRecordGraph, GetCurPosition");
}

HRESULT CGraphManager::ControlCaptureStream(REFERENCE_TIME start, REFERENCE_TIME stop) {
    // The graph hands the two cookies back with its stream control events, so that a listener can
    // tell a start from a stop.
    return m_pCaptureGraphBuilder->ControlStream(PIN_CATEGORY_CAPTURE, start, stop, kStartCookie, kStopCookie);
}

int CGraphManager::GetRecordingTime() {
    if (!m_pFilterGraph || m_DShowCamCaptureState != CaptureState::Video) {
        return 0;
    }
    const auto position =
        GetPosition(u"%sGetRecordingTime, Query IMediaSeeking", u"%sGetRecordingTime, GetCurPosition");
    if (!position) {
        return 0;
    }
    // When the position lies before the marked start, the start is moved back to it, so that the
    // time reads 0 instead of a negative number. With a start of 50000000 and a position of
    // 20000000, the count goes on from 20000000.
    if (*position < m_recordingStart) {
        AppLog(u"%sGetRecordingTime, start time exceed current position", kTagInfo);
        m_recordingStart = *position;
    }
    // Multiplying before dividing keeps the parts of a second: 15000000 units give 1500 ms, where
    // dividing first would give 1000.
    return static_cast<int>((*position - m_recordingStart) * kMillisecondsPerSecond / kReferenceTimePerSecond);
}

std::span<BYTE> CGraphManager::TakeVideoReviewBuffer() {
    // The token is swapped for 0 in one step, so a buffer is handed out once. A second call before
    // a new token arrives gets an empty span.
    const DWORD token = m_dwVideoReviewToken.exchange(0);
    return token != 0 ? ResolveFrameToken(token) : std::span<BYTE>();
}

HRESULT CGraphManager::StopVideoRecordGraph() {
    constexpr TraceLines kLines{u"+CGraphManager::StopVideoRecordGraph",
                                u"-CGraphManager::StopVideoRecordGraph, hrRet: 0x%x"};
    return Traced(kLines, [&] {
        // The clip is finished before the graph is stopped, because the multiplexer needs a
        // running graph to close the file. The steps after it run whatever the result, which is
        // kept and returned last.
        const HRESULT result = IsReady(kRecordBuilt | kRecordConnected) ? FinishClip() : E_FAIL;
        StopGraph();
        SetupPreviewVideoWindow(false);
        RemoveSmartTee();
        m_bAllowStopPreview = true;
        return result;
    });
}

/// Ends the capture stream, unless its time limit has, and waits for the multiplexer to close the file.
HRESULT CGraphManager::FinishClip() {
    // With no clip under way there is nothing to wait for, and S_FALSE still counts as success for
    // SUCCEEDED.
    if (m_DShowCamCaptureState != CaptureState::Video) {
        return S_FALSE;
    }
    if (!m_bStreamStopped) {
        const auto position = GetPosition(u"%sMedia seeking interface of video", u"%sGetCurrentPosition");
        // The current position as the stop time ends the stream now. If the position cannot be
        // read, no stop is sent, so the method returns instead of waiting for an event that would
        // not come.
        const HRESULT result =
            position ? Checked(ControlCaptureStream(0, *position), u"%sControl capture stream to stop") : E_FAIL;
        if (FAILED(result)) {
            return result;
        }
    }
    AppLog(u"%s+CGraphManager::StopVideoRecordGraph, Wait task complete event, tickcount: %d", kTagInfo,
           GetTickCount());
    const Stopwatch stopwatch;
    // The wait is bounded by m_dwVideoStopWaitMs. A time-out is just logged; the result depends on
    // m_bClipWriteFailed alone.
    if (WaitForSingleObject(m_hTaskCompleteEvent, m_dwVideoStopWaitMs) != WAIT_OBJECT_0) {
        AppLog(u"%sCGraphManager::StopVideoRecordGraph, Wait task complete event, LastError: 0x%x", kTagFail,
               GetLastError());
    }
    AppLog(u"%s-CGraphManager::StopVideoRecordGraph, Wait task complete event, tickcount: %d, time: %d", kTagInfo,
           GetTickCount(), stopwatch.ElapsedMs());
    // The event thread reports a failed write before the stream's stop, which ends the wait.
    return m_bClipWriteFailed ? HRESULT_FROM_WIN32(ERROR_WRITE_FAULT) : S_OK;
}

/// The next preview is connected without the tee.
void CGraphManager::RemoveSmartTee() {
    // Where no tee is in use, both paths stay connected. Otherwise the connected ones are taken
    // down before the filter between them is removed.
    if (!m_pSmartTeeFilter) {
        return;
    }
    if (Has(kPreviewConnected)) {
        DisConnectPreviewGraph();
    }
    if (Has(kRecordConnected)) {
        DisConnectVideoRecordGraph();
    }
    RemoveFromGraph(m_pSmartTeeFilter, u"%sRemove SmartTee filter");
}

/// A start that failed may have left the record path half connected, which no build flag shows.
void CGraphManager::AbandonRecording() {
    // RemoveSmartTee goes by the connection flags and would pass over a half connected path, so
    // everything is disconnected first, with the graph already stopped.
    StopGraph();
    DisConnectAllCameraGraph();
    RemoveSmartTee();
}
