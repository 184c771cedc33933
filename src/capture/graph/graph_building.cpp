// CGraphManager: making the graph and its filters, and taking them apart again.
#include <utility>

#include "capture/graph/camera_loader.h"
#include "capture/graph/graph_manager.h"
#include "capture/graph/pin_wiring.h"
#include "capture/graph/step_log.h"
#include "foundation/registry_helpers.h"
#include "platform/graphics/device_context.h"
#include "platform/media/property_bag.h"

namespace {

// Milliseconds, as is the next: ten seconds for saving a picture and two for stopping a recording,
// unless the registry gives other values.
constexpr DWORD kDefaultImageSaveWaitMs = 10000;
constexpr DWORD kDefaultVideoStopWaitMs = 2000;

// HORZRES and VERTRES measure the whole display in pixels, so the result does not depend on the
// size of the window.
SIZE GetScreenSize(HWND window) {
    const WindowDC dc(window);
    return {GetDeviceCaps(dc.Get(), HORZRES), GetDeviceCaps(dc.Get(), VERTRES)};
}

/// The phone's general audio recorder has to be loaded before use; the camera's own does not.
HRESULT LoadIfAudioRecorder(const FilterRole& role, const ComPtr<IBaseFilter>& filter) {
    // With kAudioCaptureRole set to CLSID_CameraAudioCapture the test below is false and nothing
    // is loaded; the step matters once that role names CLSID_AudioRecord.
    ComPtr<IPersistPropertyBag> loader;
    Steps steps;
    if (role.clsid == CLSID_AudioRecord && steps.Do(filter.As(loader), u"%sQuery interface of audio property")) {
        steps.Do(loader->Load(nullptr), u"%sLoad audio capture property");
    }
    return steps.Result();
}

// The address goes into the entry line before Reset clears the pointer, and the scope ends after
// Reset, so the two log lines enclose the release itself.
template <typename Interface>
void ReleaseLogged(ComPtr<Interface>& object, std::u16string_view entryFormat, std::u16string_view exitLine) {
    if (object) {
        const LogScope scope(Format(entryFormat, object.Get()), exitLine);
        object.Reset();
    }
}

}  // namespace

CGraphManager::CGraphManager()
    : m_dwImageSaveWaitMs(
          ReadRegDwordOr(u"Software\\Ombrix\\Camera\\Common\\WaitImageSavedTimeOut", kDefaultImageSaveWaitMs)),
      m_dwVideoStopWaitMs(
          ReadRegDwordOr(u"Software\\Ombrix\\Camera\\Common\\WaitVideoStopTimeOut", kDefaultVideoStopWaitMs)),
      m_dwPreFlashMechanism(ReadRegDwordOr(u"Drivers\\BuiltIn\\Camera\\PreFlashLight", 0)) {
    AppLog(u"Check flashlight mechanism: %d", m_dwPreFlashMechanism);
}

CGraphManager::~CGraphManager() = default;

// A second call returns S_FALSE, a success code, and ignores both arguments, so changing the
// camera takes a DestroyGraph first. A null owner gives E_HANDLE. After a failure DestroyGraph
// clears whatever was made, so a half-built graph does not stay behind.
HRESULT CGraphManager::CreateGraph(HWND owner, CameraModule camera) {
    if (Has(kGraphCreated)) {
        AppLog(u"%sGraph has been creaated!!!", kTagInfo);
        return S_FALSE;
    }
    const HRESULT result = owner ? CreateGraphObjects(owner, camera) : E_HANDLE;
    if (SUCCEEDED(result)) {
        m_dwBuildFlags |= kGraphCreated;
    } else {
        DestroyGraph();
    }
    return result;
}

HRESULT CGraphManager::CreateGraphObjects(HWND owner, CameraModule camera) {
    m_hOwnerWnd = owner;
    m_sizeScreen = GetScreenSize(owner);

    // The order matters. The builder must be given the filter graph before it can render streams,
    // the capture filter needs that graph to be added to, and the stream configurations are read
    // from the pins of the capture filter. The first step that fails ends the chain.
    Steps steps;
    if (steps.Do(CoCreateInstance(CLSID_CaptureGraphBuilder, m_pCaptureGraphBuilder),
                 u"%sCreate capture graph failed") &&
        steps.Do(CoCreateInstance(CLSID_FilterGraph, m_pFilterGraph), u"%sCreate filter graph failed") &&
        steps.Do(m_pCaptureGraphBuilder->SetFiltergraph(m_pFilterGraph.Get()), u"%sSet filter graph failed") &&
        steps.Do(BeginReceiveDShowEvent(), u"%sCreate dshow event thread") && steps.Do(AddCaptureFilter(camera)) &&
        steps.Do(GetStreamConfig(PIN_CATEGORY_PREVIEW, m_pPreviewStreamConfig), u"%sGet stream config of preview") &&
        steps.Do(GetStreamConfig(PIN_CATEGORY_STILL, m_pStillImageStreamConfig),
                 u"%sGet stream config of still iamge")) {
        steps.Do(GetStreamConfig(PIN_CATEGORY_CAPTURE, m_pVideoCaptureStreamConfig),
                 u"%sGet stream config of video capture");
    }
    return steps.Result();
}

HRESULT CGraphManager::AddCaptureFilter(CameraModule camera) {
    ComPtr<IBaseFilter> filter;
    Steps steps;
    // The filter is published in the member only after the driver is loaded and the graph has
    // accepted it; until then a failure simply drops the local pointer.
    if (steps.Do(CoCreateInstance(kVideoCaptureRole.clsid, filter), kVideoCaptureRole.createFailure) &&
        steps.Do(LoadDriverToCaptureFilter(filter, camera), u"%sLoad camera driver failed") &&
        steps.Do(m_pFilterGraph->AddFilter(filter.Get(), kVideoCaptureRole.name), kVideoCaptureRole.addFailure)) {
        const std::lock_guard lock(m_sharedMutex);
        m_pVideoCaptureFilter = std::move(filter);
    }
    return steps.Result();
}

// Looks for the output pin of the given category on the capture filter, so it can work only after
// AddCaptureFilter has succeeded.
HRESULT CGraphManager::GetStreamConfig(const GUID& category, ComPtr<IAMStreamConfig>& config) {
    ComPtr<IPin> pin;
    const HRESULT result = FindPinByCategory(m_pVideoCaptureFilter, PINDIR_OUTPUT, category, pin);
    return FAILED(result) ? result : pin.As(config);
}

// Also runs after a CreateGraph that failed halfway, so the pointers here may be empty. The still,
// preview and record paths should be destroyed before this: without the capture filter
// DisconnectPath gives E_POINTER, and without the filter graph RemoveFromGraph can no longer take
// their filters out.
HRESULT CGraphManager::DestroyGraph() {
    m_pPreviewStreamConfig.Reset();
    m_pStillImageStreamConfig.Reset();
    m_pVideoCaptureStreamConfig.Reset();

    ComPtr<IBaseFilter> captureFilter;
    {
        // The pointer is moved out under the lock and the filter removed after it, so the mutex is
        // not held during the call into the graph.
        const std::lock_guard lock(m_sharedMutex);
        captureFilter = std::move(m_pVideoCaptureFilter);
    }
    RemoveFromGraph(captureFilter, u"%sRemove video capture filter failed");

    // Event reception ends before the filter graph it belongs to is released.
    StopReceiveDShowEvent();
    ReleaseLogged(m_pFilterGraph, u"+Release m_pFilterGraph 0x%x", u"-Release m_pFilterGraph");
    ReleaseLogged(m_pCaptureGraphBuilder, u"+Release m_pCaptureGraphBuilder 0x%x", u"-Release m_pCaptureGraphBuilder");
    m_hOwnerWnd = nullptr;
    // Cleared before CleanDShowCamParameter, which returns the capture state to Idle only when
    // this flag is gone.
    m_dwBuildFlags &= ~kGraphCreated;
    CleanDShowCamParameter();
    return S_OK;
}

/// S_OK when the path may be built now.
HRESULT CGraphManager::CheckBuildable(BuildFlag built) const {
    // Three answers: E_FAIL without a graph, S_FALSE when the path is already built, S_OK when
    // there is work to do. Callers compare with S_OK because SUCCEEDED would let S_FALSE through
    // and add the filters twice.
    if (!Has(kGraphCreated)) {
        AppLog(u"%sGraph is not created", kTagFatal);
        return E_FAIL;
    }
    return Has(built) ? S_FALSE : S_OK;
}

/// Leaves `filter` empty when the role is switched off, or on failure.
HRESULT CGraphManager::AddToGraph(const FilterRole& role, ComPtr<IBaseFilter>& filter) {
    // The new filter stays local until it is in the graph, so `filter` never refers to one that
    // the graph refused. A role that is off makes no step at all, which counts as success.
    ComPtr<IBaseFilter> created;
    Steps steps;
    if (role.IsOn() && steps.Do(CoCreateInstance(role.clsid, created), role.createFailure) &&
        steps.Do(LoadIfAudioRecorder(role, created)) &&
        steps.Do(m_pFilterGraph->AddFilter(created.Get(), role.name), role.addFailure)) {
        filter = std::move(created);
    }
    return steps.Result();
}

// The reference is dropped even if the graph reports a failure or is already gone, so `filter` is
// empty afterwards in any case. An empty filter is accepted, which lets the Destroy methods run
// over a partly built path.
void CGraphManager::RemoveFromGraph(ComPtr<IBaseFilter>& filter, std::u16string_view failureText) {
    if (filter && m_pFilterGraph) {
        Checked(m_pFilterGraph->RemoveFilter(filter.Get()), failureText);
    }
    filter.Reset();
}

HRESULT CGraphManager::BuildPreviewGraph() {
    if (const HRESULT buildable = CheckBuildable(kPreviewBuilt); buildable != S_OK) {
        if (buildable == S_FALSE) {
            AppLog(u"%sPreview has been created", kTagInfo);
        }
        return buildable;
    }
    // The flag means that the filter is in the graph, not that its pins are joined;
    // ConnectPreviewGraph does that and sets kPreviewConnected.
    const HRESULT result = AddToGraph(kVideoRendererRole, m_pVideoRenderFilter);
    if (SUCCEEDED(result)) {
        m_dwBuildFlags |= kPreviewBuilt;
    } else {
        DestroyPreviewGraph();
    }
    return result;
}

HRESULT CGraphManager::BuildStillImageGraph() {
    if (const HRESULT buildable = CheckBuildable(kStillBuilt); buildable != S_OK) {
        return buildable;
    }
    Steps steps;
    // With kImageEncoderRole off the first step succeeds and leaves m_pImageEncodeFilter empty,
    // and building goes on with the custom filter. If a later step fails, DestroyStillImageGraph
    // takes out those already added.
    if (steps.Do(AddToGraph(kImageEncoderRole, m_pImageEncodeFilter)) &&
        steps.Do(AddToGraph(kCustomImageRole, m_pCamImgCustomTransformFilter)) &&
        steps.Do(AddToGraph(kImageWriterRole, m_pImageWriterFilter))) {
        m_dwBuildFlags |= kStillBuilt;
    } else {
        DestroyStillImageGraph();
    }
    return steps.Result();
}

HRESULT CGraphManager::BuildVideoRecordGraph() {
    if (const HRESULT buildable = CheckBuildable(kRecordBuilt); buildable != S_OK) {
        return buildable;
    }
    Steps steps;
    // The filters are only added here. Joining waits for ConnectVideoRecordGraph, which needs to
    // know whether the clip has sound and whether the tee is used.
    if (steps.Do(AddToGraph(kAudioCaptureRole, m_pAudioCaptureFilter)) &&
        steps.Do(AddToGraph(kVideoEncoderRole, m_pVideoEncodeFilter)) &&
        steps.Do(AddToGraph(kMultiplexerRole, m_pMuxFilter)) &&
        steps.Do(AddToGraph(kVideoWriterRole, m_pVideoWriterFilter))) {
        m_dwBuildFlags |= kRecordBuilt;
    } else {
        DestroyVideoRecordGraph();
    }
    return steps.Result();
}

HRESULT CGraphManager::DestroyPreviewGraph() {
    // Disconnecting comes first, as it stops the graph and parts the pins while the filters are
    // still in place.
    if (Has(kPreviewConnected)) {
        DisConnectPreviewGraph();
    }
    // A preview that was left running still has its window, which goes with the renderer.
    m_videoWndSubClass.Destroy();
    RemoveFromGraph(m_pPreviewTransformFilter, u"%sRemove preview transform filter failed");
    RemoveFromGraph(m_pVideoRenderFilter, u"%sRemove render filter failed");
    m_dwBuildFlags &= ~kPreviewBuilt;
    CleanDShowCamParameter();
    return S_OK;
}

HRESULT CGraphManager::DestroyStillImageGraph() {
    if (Has(kStillConnected)) {
        DisConnectStillImageGraph();
    }
    // The loop goes over the addresses of the members, so that RemoveFromGraph empties the members
    // themselves and not copies.
    for (auto* filter : {&m_pImageEncodeFilter, &m_pCamImgCustomTransformFilter, &m_pImageWriterFilter}) {
        RemoveFromGraph(*filter, u"%sRemove still image filter failed");
    }
    m_dwBuildFlags &= ~kStillBuilt;
    CleanDShowCamParameter();
    return S_OK;
}

HRESULT CGraphManager::DestroyVideoRecordGraph() {
    // This has to come before CleanDShowCamParameter, which may reset m_applied.video:
    // disconnecting reads HasAudio from it to decide whether the audio source must be parted too.
    if (Has(kRecordConnected)) {
        DisConnectVideoRecordGraph();
    }
    // The filters go from the writer back towards the source, the reverse of the order in which
    // they were added.
    for (auto* filter : {&m_pVideoWriterFilter, &m_pMuxFilter, &m_pVideoEncodeFilter, &m_pAudioTransformFilter,
                         &m_pAudioCaptureFilter}) {
        RemoveFromGraph(*filter, u"%sRemove video record filter failed");
    }
    m_dwBuildFlags &= ~kRecordBuilt;
    CleanDShowCamParameter();
    return S_OK;
}

/// Forgets what was applied to paths that are gone, so that they are set up afresh when they are built again.
void CGraphManager::CleanDShowCamParameter() {
    AppLog(u"+CGraphManager::CleanDShowCamParameter");
    // The tests look at the build flags, so a caller clears its own flag first. After
    // DestroyStillImageGraph, for example, the still size and JPEG settings are reset, while those
    // of a preview that is still built are kept.
    if (!IsReady(kPreviewBuilt)) {
        m_applied.previewSize = {};
    }
    if (!IsReady(kStillBuilt)) {
        m_applied.stillSize = {};
        m_applied.jpeg = {};
    }
    if (!IsReady(kRecordBuilt)) {
        m_applied.videoSize = {};
        m_applied.video = {};
        m_applied.audio = {};
    }
    if (!Has(kGraphCreated)) {
        m_DShowCamCaptureState = CaptureState::Idle;
    }
}
