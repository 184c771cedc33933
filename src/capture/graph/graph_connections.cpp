// CGraphManager: connecting and disconnecting the preview, still and record paths.
#include "capture/graph/graph_manager.h"
#include "capture/graph/pin_wiring.h"
#include "capture/graph/step_log.h"

// The capture state has to be Video before the paths are connected, or the preview and the
// recording are both fed by the capture filter directly.
bool CGraphManager::RecordsThroughTee() const {
    return kSmartTeeRole.IsOn() && m_DShowCamCaptureState == CaptureState::Video && m_pSmartTeeFilter;
}

HRESULT CGraphManager::InsertTee() {
    const HRESULT added = m_pFilterGraph->AddFilter(m_pSmartTeeFilter.Get(), kSmartTeeRole.name);
    if (FAILED(added)) {
        // Dropping the tee makes RecordsThroughTee false from now on, so a later attempt connects
        // straight from the capture filter.
        m_pSmartTeeFilter.Reset();
        return Checked(added, kSmartTeeRole.addFailure);
    }
    // No filter is named in between, so the capture pin is joined to the tee, which then feeds
    // both the preview and the recording.
    return Checked(m_pCaptureGraphBuilder->RenderStream(PIN_CATEGORY_CAPTURE, MEDIATYPE_Video,
                                                        m_pVideoCaptureFilter.Get(), nullptr, m_pSmartTeeFilter.Get()),
                   u"%sConnect source filter and smartTee filter for recording");
}

HRESULT CGraphManager::ConnectPreviewGraph() {
    if (!IsReady(kPreviewBuilt)) {
        return Checked(E_FAIL, u"%sCGraphManager::ConnectPreviewGraph, didn't build preview graph");
    }
    // Asked before InsertTee, which may empty m_pSmartTeeFilter; when it fails, the method returns
    // before the source is chosen.
    const bool throughTee = RecordsThroughTee();
    Steps steps;
    if (throughTee && !steps.Do(InsertTee())) {
        return steps.Result();
    }
    const auto& source = throughTee ? m_pSmartTeeFilter : m_pVideoCaptureFilter;
    // The preview category picks the pin on the capture filter or on the tee, whichever is the
    // source. The transform filter may be empty, in which case the builder joins source and
    // renderer without it.
    if (steps.Do(m_pCaptureGraphBuilder->RenderStream(PIN_CATEGORY_PREVIEW, MEDIATYPE_Video, source.Get(),
                                                      m_pPreviewTransformFilter.Get(), m_pVideoRenderFilter.Get()),
                 u"%sConnect video render filter failed")) {
        m_dwBuildFlags |= kPreviewConnected;
    }
    return steps.Result();
}

HRESULT CGraphManager::ConnectStillImageGraph() {
    // Stills need a connected preview, so ConnectPreviewGraph comes first; building the still
    // filters alone is not enough.
    if (!IsReady(kStillBuilt | kPreviewConnected)) {
        return Checked(E_FAIL, u"%sCGraphManager::ConnectStillImageGraph, didn't build still image graph");
    }
    const HRESULT result = Checked(RenderStillPath(), u"%sConnect file writer filter failed");
    if (SUCCEEDED(result)) {
        m_dwBuildFlags |= kStillConnected;
    }
    return result;
}

HRESULT CGraphManager::RenderStillPath() {
    // In normal mode this falls to the encoder, which is empty while its role is off: the still
    // pin is then joined directly to the writer, as MEDIATYPE_Video. In theme or panorama mode the
    // custom filter stands between them, and GUID_NULL leaves the media type open.
    const auto& between = CanConnectCamImgCustomFilter() ? m_pCamImgCustomTransformFilter : m_pImageEncodeFilter;
    return m_pCaptureGraphBuilder->RenderStream(PIN_CATEGORY_STILL, between ? GUID_NULL : MEDIATYPE_Video,
                                                m_pVideoCaptureFilter.Get(), between.Get(), m_pImageWriterFilter.Get());
}

HRESULT CGraphManager::ConnectVideoRecordGraph() {
    constexpr TraceLines kLines{u"+CGraphManager::ConnectVideoRecordGraph",
                                u"-CGraphManager::ConnectVideoRecordGraph, hrRet: 0x%x, time: %d"};
    // The order is fixed: check that the record filters are built and the preview connected, move
    // the preview behind the tee if there is one, then render the record path from the same
    // source.
    return Traced(kLines, [&] {
        if (!IsReady(kRecordBuilt | kPreviewConnected)) {
            return Checked(E_FAIL, u"%sCGraphManager::ConnectVideoRecordGraph, didn't build video record graph");
        }
        // Connecting the preview anew puts the tee between the capture pin and the renderer.
        const bool throughTee = RecordsThroughTee();
        Steps steps;
        // Parting the preview stops the graph and clears kPreviewConnected. If connecting it again
        // fails, the method returns with the preview still disconnected.
        if (throughTee && !(steps.Do(DisConnectPreviewGraph()) && steps.Do(ConnectPreviewGraph()))) {
            return steps.Result();
        }
        // A plain pointer is enough, because the member it was taken from keeps the filter alive
        // during the calls below.
        IBaseFilter* source = (throughTee ? m_pSmartTeeFilter : m_pVideoCaptureFilter).Get();
        if (steps.Do(m_pMuxFilter ? RenderRecordPathWithMux(source) : RenderRecordPathWithoutMux(source))) {
            m_dwBuildFlags |= kRecordConnected;
        }
        return steps.Result();
    });
}

HRESULT CGraphManager::RenderRecordPathWithMux(IBaseFilter* source) {
    // Read from the video settings already applied, so those must be in place before connecting.
    // Without sound the audio step is skipped and counts as done.
    const bool withAudio = m_applied.video.HasAudio() && m_pAudioCaptureFilter;
    Steps steps;
    // Both inputs are joined to the multiplexer before its output goes to the writer. For a clip
    // with sound that makes three steps: video through the encoder, audio, then the file; for a
    // silent one the middle step drops out.
    if (steps.Do(m_pCaptureGraphBuilder->RenderStream(PIN_CATEGORY_CAPTURE, MEDIATYPE_Video, source,
                                                      m_pVideoEncodeFilter.Get(), m_pMuxFilter.Get()),
                 u"%sConnect video source to mux filter") &&
        (!withAudio || steps.Do(ConnectFilterByPin(m_pFilterGraph, m_pAudioCaptureFilter, m_pMuxFilter, GUID_NULL),
                                u"%sConnect audio source to mux filter"))) {
        steps.Do(m_pCaptureGraphBuilder->RenderStream(GUID_NULL, GUID_NULL, m_pMuxFilter.Get(), nullptr,
                                                      m_pVideoWriterFilter.Get()),
                 u"%sConnect mux to writer filter");
    }
    return steps.Result();
}

// The way taken when m_pMuxFilter is empty. The writer is the sink of both calls, so it receives
// the encoded video and, when there is sound, the audio source on a connection of its own.
HRESULT CGraphManager::RenderRecordPathWithoutMux(IBaseFilter* source) {
    Steps steps;
    if (steps.Do(m_pCaptureGraphBuilder->RenderStream(PIN_CATEGORY_CAPTURE, MEDIATYPE_Video, source,
                                                      m_pVideoEncodeFilter.Get(), m_pVideoWriterFilter.Get()),
                 u"%sConnect video source, encoder, mux writer filter") &&
        m_applied.video.HasAudio() && m_pAudioCaptureFilter) {
        steps.Do(m_pCaptureGraphBuilder->RenderStream(PIN_CATEGORY_CAPTURE, MEDIATYPE_Audio,
                                                      m_pAudioCaptureFilter.Get(), nullptr, m_pVideoWriterFilter.Get()),
                 u"%sConnect audio source, encoder, mux writer filter");
    }
    return steps.Result();
}

HRESULT CGraphManager::DisConnectPreviewGraph() {
    return DisconnectPath(PIN_CATEGORY_PREVIEW, kPreviewConnected, u"%sPreview graph has disconnected");
}

HRESULT CGraphManager::DisConnectStillImageGraph() {
    return DisconnectPath(PIN_CATEGORY_STILL, kStillConnected, u"%sStill graph has disconnected");
}

// Shared by the preview and still paths. A path that is not connected gives S_OK without stopping
// the graph, so calling twice does no harm; a missing capture filter gives E_POINTER.
HRESULT CGraphManager::DisconnectPath(const GUID& category, BuildFlag connected, std::u16string_view disconnectedText) {
    if (!m_pVideoCaptureFilter) {
        return E_POINTER;
    }
    if (!Has(connected)) {
        AppLog(disconnectedText, kTagInfo);
        return S_OK;
    }
    ComPtr<IPin> pin;
    if (const HRESULT found = FindPinByCategory(m_pVideoCaptureFilter, PINDIR_OUTPUT, category, pin); FAILED(found)) {
        return found;
    }
    // DirectShow pins can't be parted while their filters run, so the graph is stopped first, and
    // with it the other paths. Nothing here starts it again.
    StopGraph();
    // Cleared before the result is known: even if parting the pins fails, the path counts as
    // disconnected and may be connected afresh.
    m_dwBuildFlags &= ~connected;
    return DisconnectDownstream(m_pFilterGraph, pin);
}

/// With a tee in place this takes the preview behind it down too.
HRESULT CGraphManager::DisConnectVideoRecordGraph() {
    if (!m_pVideoCaptureFilter || !m_pAudioCaptureFilter || !m_pCaptureGraphBuilder) {
        return E_POINTER;
    }
    if (!Has(kRecordConnected)) {
        AppLog(u"%svideo record graph has disconnected", kTagInfo);
        return S_OK;
    }
    ComPtr<IPin> pin;
    if (FAILED(FindPinByCategory(m_pVideoCaptureFilter, PINDIR_OUTPUT, PIN_CATEGORY_CAPTURE, pin))) {
        return Checked(E_FAIL, u"%sDisConnectVideoRecordGraph FindPinByCategory(Video)");
    }
    StopGraph();
    // Starting at the capture pin, this takes down what lies behind it on the video side. The
    // audio source feeds in from elsewhere and is parted separately below.
    const HRESULT result = Checked(DisconnectDownstream(m_pFilterGraph, pin), u"%sTear down video record graph");
    if (m_applied.video.HasAudio()) {
        DisconnectAudioSource();
    }
    m_dwBuildFlags &= ~kRecordConnected;
    return result;
}

// Takes whichever output pin is in use, of any category. A failure is logged but not returned, so
// it does not change the result of DisConnectVideoRecordGraph.
void CGraphManager::DisconnectAudioSource() {
    ComPtr<IPin> pin;
    Steps steps;
    if (steps.Do(FindPinByCategory(m_pAudioCaptureFilter, PINDIR_OUTPUT, GUID_NULL, pin, PinUse::Connected),
                 u"%sDisConnectVideoRecordGraph FindPinByCategory(Audio)")) {
        steps.Do(DisconnectDownstream(m_pFilterGraph, pin), u"%sTear down audio record graph");
    }
}

HRESULT CGraphManager::DisConnectAllCameraGraph() {
    // The list holds copies of the two pointers, so both filters stay referenced during the loop;
    // one that is empty is skipped.
    for (const auto& source : {m_pVideoCaptureFilter, m_pAudioCaptureFilter}) {
        if (source) {
            TearDownStream(m_pFilterGraph, source);
        }
    }
    // The three flags go together, whatever was connected before, since the paths all start at one
    // of these two sources.
    m_dwBuildFlags &= ~(kPreviewConnected | kStillConnected | kRecordConnected);
    return S_OK;
}
