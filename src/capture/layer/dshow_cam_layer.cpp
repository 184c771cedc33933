// CDShowCamLayer: its life, the camera's and the streams'.
#include "capture/layer/dshow_cam_layer.h"

#include "capture/graph/graph_manager_qct.h"
#include "capture/graph/step_log.h"

namespace {

struct GraphStep {
    HRESULT (CGraphManager::*run)();
    std::u16string_view failureText;
};

constexpr GraphStep kBuildSteps[] = {
    {&CGraphManager::BuildPreviewGraph, u"CDShowCamLayer::InitCam BuildPreviewGraph fail!"},
    {&CGraphManager::BuildStillImageGraph, u"CDShowCamLayer::InitCam BuildStillImageGraph fail!"},
    {&CGraphManager::BuildVideoRecordGraph, u"CDShowCamLayer::InitCam BuildVideoRecordGraph fail!"},
};

constexpr GraphStep kDestroySteps[] = {
    {&CGraphManager::DestroyStillImageGraph, u"CDShowCamLayer::DeInitCam DestroyStillImageGraph fail!"},
    {&CGraphManager::DestroyVideoRecordGraph, u"CDShowCamLayer::DeInitCam DestroyVideoRecordGraph fail!"},
    {&CGraphManager::DestroyPreviewGraph, u"CDShowCamLayer::DeInitCam DestroyPreviewGraph fail!"},
    {&CGraphManager::DestroyGraph, u"CDShowCamLayer::DeInitCam DestroyGraph fail!"},
};

bool Succeeded(HRESULT result, std::u16string_view failureText) {
    if (FAILED(result)) {
        AppLog(failureText);
    }
    return SUCCEEDED(result);
}

}  // namespace

CDShowCamLayer::CDShowCamLayer() = default;

CDShowCamLayer::~CDShowCamLayer() {
    Destroy();
}

/// Runs the work with the stream lock held. The entry line has a field for the state.
template <typename Work>
bool CDShowCamLayer::TracedOperation(const TraceLines& lines, Work work) {
    const std::lock_guard lock(m_streamMutex);
    AppLog(lines.entry, m_dwState);
    const Stopwatch stopwatch;
    const bool done = work();
    AppLog(lines.exit, done, stopwatch.ElapsedMs());
    return done;
}

bool CDShowCamLayer::Create(HWND owner, CamLayerCreateInfo* info) {
    constexpr TraceLines kLines{u"+CDShowCamLayer::Create, State:0x%x", u"-CDShowCamLayer::Create, bRet: %d, Time: %d"};
    return TracedOperation(kLines, [&] {
        if (m_dwState != 0 || info == nullptr || info->dwType != CAM_LAYER_TYPE_DSHOW || !info->pGraphManager ||
            FAILED(info->pGraphManager->CreateResource(owner))) {
            return false;
        }
        m_hWnd = owner;
        m_pGraphManager = std::move(info->pGraphManager);
        m_dwState = kCreated;
        return true;
    });
}

void CDShowCamLayer::Destroy() {
    const std::lock_guard lock(m_streamMutex);
    AppLog(u"+CDShowCamLayer::Destroy, State: 0x%x", m_dwState);
    const Stopwatch stopwatch;
    if (Is(kRunning)) {
        EndCam();
    }
    if (Is(kInitialised)) {
        DeInitCam();
    }
    m_dwState = 0;
    if (m_pGraphManager) {
        m_pGraphManager->DestroyResource();
        m_pGraphManager.reset();
    }
    m_hWnd = nullptr;
    SetBackLightDEF();
    AppLog(u"-CDShowCamLayer::Destroy  Time: %d", stopwatch.ElapsedMs());
}

bool CDShowCamLayer::InitCam(CameraModule camera) {
    constexpr TraceLines kLines{u"+CDShowCamLayer::InitCam, State:0x%x",
                                u"-CDShowCamLayer::InitCam, bRet: %d, Time: %d"};
    return TracedOperation(kLines, [&] {
        if (!Is(kCreated)) {
            return false;
        }
        if (CloseOpenCamera() && BuildGraphs(camera)) {
            m_dwState |= kInitialised;
            return true;
        }
        DestroyGraphs();
        return false;
    });
}

bool CDShowCamLayer::CloseOpenCamera() {
    if (!Is(kInitialised)) {
        return true;
    }
    AppLog(u"+CDShowCamLayer::InitCam second times!!");
    const bool ended = !Is(kRunning) || EndCam();
    return DeInitCam() && ended;
}

bool CDShowCamLayer::BuildGraphs(CameraModule camera) {
    return Succeeded(m_pGraphManager->CreateGraph(m_hWnd, camera), u"CDShowCamLayer::InitCam CreateGraph fail!") &&
           std::ranges::all_of(kBuildSteps, [this](const GraphStep& step) {
               return Succeeded(std::invoke(step.run, *m_pGraphManager), step.failureText);
           });
}

void CDShowCamLayer::DestroyGraphs() {
    m_pGraphManager->DisConnectAllCameraGraph();
    for (const GraphStep& step : kDestroySteps) {
        Succeeded(std::invoke(step.run, *m_pGraphManager), step.failureText);
    }
}

bool CDShowCamLayer::DeInitCam() {
    constexpr TraceLines kLines{u"+CDShowCamLayer::DeInitCam, State:0x%x",
                                u"-CDShowCamLayer::DeInitCam, bRet: %d, Time: %d"};
    return TracedOperation(kLines, [&] {
        if (!Is(kCreated)) {
            return false;
        }
        if (Is(kRunning)) {
            EndCam();
        }
        if (Is(kInitialised)) {
            DestroyGraphs();
            m_dwState &= ~kInitialised;
        } else {
            AppLog(u"%sDidn't call InitCam before, do nothing", kTagInfo);
        }
        return true;
    });
}

bool CDShowCamLayer::BeginCam(const CamMiddleLayerParams& params) {
    constexpr TraceLines kLines{u"+CDShowCamLayer::BeginCam, State:0x%x",
                                u"-CDShowCamLayer::BeginCam, bRet: %d, Time: %d"};
    return TracedOperation(kLines, [&] {
        if (!Is(kCreated | kInitialised)) {
            return false;
        }
        if (Is(kRunning)) {
            AppLog(u"%sHave called BeginCam, do nothing", kTagInfo);
            return true;
        }
        if (FAILED(m_pGraphManager->ProcessCamMiddleLayerParams(params))) {
            AppLog(u"%sCDShowCamLayer::BeginCam, Wrong params", kTagFail);
            return false;
        }
        if (!Succeeded(m_pGraphManager->ProcessRunGraph(), u"CDShowCamLayer::BeginCam RunGraph fail!")) {
            return false;
        }
        m_dwState |= kRunning;
        return true;
    });
}

bool CDShowCamLayer::EndCam() {
    constexpr TraceLines kLines{u"+CDShowCamLayer::EndCam, State:0x%x", u"-CDShowCamLayer::EndCam, bRet: %d, Time: %d"};
    return TracedOperation(kLines, [&] {
        if (!Is(kCreated | kInitialised)) {
            return false;
        }
        if (!Is(kRunning)) {
            AppLog(u"%sDidn't call BeginCam before, do nothing", kTagInfo);
            return true;
        }
        // The graph manager is idle after a failed stop too.
        const HRESULT result = m_pGraphManager->ProcessStopGraph();
        m_dwState &= ~kRunning;
        return Succeeded(result, u"CDShowCamLayer::EndCam StopGraph fail!");
    });
}

bool CDShowCamLayerQct::Create(HWND owner, CamLayerCreateInfo* /*info*/) {
    if (!owner) {
        return false;
    }
    CamLayerCreateInfo own{CAM_LAYER_TYPE_DSHOW, std::make_unique<CGraphManagerQct>()};
    return CDShowCamLayer::Create(owner, &own);
}
