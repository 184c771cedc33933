// CGraphManager: the preview stream and its window.
#include "capture/graph/graph_manager.h"
#include "capture/graph/output_size.h"
#include "capture/graph/step_log.h"
#include "platform/window/window.h"

// Brings the preview up and down and ties its video window to the owner window. A run first makes
// the preview path fit the requested size, then readies either the still or the record path
// according to the mode flags, shows the window and starts the graph. The difference between the
// requested and the applied size decides whether a connected path is taken apart. RunPreview takes
// the video preparation as a callable, so that another way of readying the record path can share
// the remaining steps. Stopping has an effect only while m_bAllowStopPreview is set.
HRESULT CGraphManager::RunPreviewGraph() {
    return RunPreview([this] {
        const HRESULT result = Has(kStillConnected) ? DisConnectStillImageGraph() : S_OK;
        return FAILED(result) ? result : ResetVideoRecordConnection();
    });
}

HRESULT CGraphManager::RunPreview(const std::function<HRESULT()>& prepareForVideo) {
    constexpr TraceLines kLines{u"+CGraphManager::RunPreviewGraph",
                                u"-CGraphManager::RunPreviewGraph hrRet: 0x%x, time: %d"};
    return Traced(kLines, [&] {
        if (!IsReady(kPreviewBuilt)) {
            return E_FAIL;
        }
        const bool stillProfile = (m_dwModeFlags & PROPERTY_STILL) != 0;
        Steps steps;
        // The preview path comes first, and a failure in either step ends the run before the
        // window is shown or the graph started.
        if (!steps.Do(UpdatePreviewPath()) || !steps.Do(stillProfile ? PrepareForStills() : prepareForVideo())) {
            return Checked(steps.Result(), u"%sCGraphManager::RunPreviewGraph");
        }
        // The result is dropped, so a window that cannot be shown does not keep the graph from
        // running.
        SetupPreviewVideoWindow(true);
        return RunGraph();
    });
}

HRESULT CGraphManager::UpdatePreviewPath() {
    Steps steps;
    if (Has(kPreviewConnected)) {
        // A connected path with an unchanged size is left alone. With a new size it must be
        // disconnected before the setup below, because SetupPreviewSize answers E_ACCESSDENIED as
        // long as kPreviewConnected is set.
        if (m_requested.previewSize == m_applied.previewSize ||
            !steps.Do(DisConnectPreviewGraph(), u"%sRunPreviewGraph, DisConnectGraph")) {
            return steps.Result();
        }
    }
    return steps.Do(SetupParamsOfPreviewGraph()) ? ConnectPreviewGraph() : steps.Result();
}

/// The still path stands ready while the preview runs, so that a shot need not stop the graph.
HRESULT CGraphManager::PrepareForStills() {
    // The record path goes before the still path is connected, and if it cannot be taken down the
    // still path is not touched.
    const HRESULT result = Has(kRecordConnected) ? DisConnectVideoRecordGraph() : S_OK;
    return FAILED(result) ? result : ResetStillImageConnection();
}

HRESULT CGraphManager::SetAllowStopPreview(bool allow) {
    m_bAllowStopPreview = allow;
    return S_OK;
}

HRESULT CGraphManager::StopPreviewGraph() {
    // When stopping is not allowed, the graph and the window stay as they are and the caller still
    // gets S_OK.
    if (m_bAllowStopPreview) {
        StopGraph();
        SetupPreviewVideoWindow(false);
    }
    return S_OK;
}

HRESULT CGraphManager::SetupParamsOfPreviewGraph() {
    ComPtr<IZUVVideoRender> renderer;
    Steps steps;
    // The rotation is sent even when the size has not changed, since SetupPreviewSize then returns
    // S_OK and the chain goes on.
    if (steps.Do(SetupPreviewSize()) &&
        steps.Do(m_pVideoRenderFilter.As(renderer), u"%sSetupParamsOfPreviewGraph IID_IZUVVideoRender failed") &&
        steps.Do(SetRendererRotation(*renderer), u"%sSetupParamsOfPreviewGraph SetRotateAngle failed")) {
        SetupRendererCleanFrame(false);
    }
    return steps.Result();
}

HRESULT CGraphManager::SetupPreviewSize() {
    if (Has(kPreviewConnected)) {
        return Checked(E_ACCESSDENIED, u"%sCGraphManager::SetupParamsOfPreviewGraph, hrRet: 0x%x");
    }
    if (m_requested.previewSize == m_applied.previewSize) {
        return S_OK;
    }
    if (!m_pPreviewStreamConfig) {
        return Checked(E_POINTER, u"%sNULL m_pPreviewStreamConfig");
    }
    const HRESULT result = SetupOutputSizeOfSourceStream(m_pPreviewStreamConfig.Get(), m_requested.previewSize,
                                                         IfSizeMissing::TakeNearest);
    if (SUCCEEDED(result)) {
        // This records the size asked for, not the one the stream ended up with, so the same
        // request compares equal next time and causes no reconnection.
        m_applied.previewSize = m_requested.previewSize;
    }
    return result;
}

HRESULT CGraphManager::SetRendererRotation(IZUVVideoRender& renderer) const {
    return renderer.SetProperty(RendererProperty::RotateAngle, static_cast<int>(m_rendererRotation));
}

HRESULT CGraphManager::SetupRendererCleanFrame(int on) {
    AppLog(u"%s+CGraphManager::SetupRendererCleanFrame, On/Off: %d", kTagInfo, on);
    ComPtr<IZUVVideoRender> renderer;
    Steps steps;
    if (steps.Do(m_pVideoRenderFilter.As(renderer), u"%sSetupRendererCleanFrame IID_IZUVVideoRender failed")) {
        steps.Do(renderer->SetProperty(RendererProperty::CleanFrame, on), u"%sSetupRendererCleanFrame failed");
    }
    AppLog(u"%s-CGraphManager::SetupRendererCleanFrame, hrRet: 0x%x", kTagInfo, steps.Result());
    return steps.Result();
}

HRESULT CGraphManager::SetupPreviewVideoWindow(bool on, std::optional<POINT> at) {
    if (!m_pFilterGraph || !m_hOwnerWnd) {
        return Checked(E_FAIL, u"%sSetupPreviewVideoWindow fail");
    }
    ComPtr<IVideoWindow> window;
    Steps steps;
    if (!steps.Do(m_pFilterGraph.As(window), u"%sQuery video window failed")) {
        return steps.Result();
    }
    AppLog(on ? u"+CGraphManager::SetupPreviewVideoWindow On" : u"+CGraphManager::SetupPreviewVideoWindow Off");
    // A failure while showing also falls into the other branch, which undoes the steps that had
    // succeeded. The failure itself is still returned, as hiding reports nothing back.
    if (on && steps.Do(ShowVideoWindow(*window, at))) {
        AppLog(u"-CGraphManager::SetupPreviewVideoWindow On");
    } else {
        HideVideoWindow(*window);
    }
    return steps.Result();
}

HRESULT CGraphManager::ShowVideoWindow(IVideoWindow& window, std::optional<POINT> at) {
    // A given position moves the corner alone; the width and height come from m_rcPreviewWindow in
    // both cases.
    const POINT corner = at.value_or(m_rcPreviewWindow.TopLeft());
    Steps steps;
    if (steps.Do(window.put_Owner(m_hOwnerWnd), u"%sVideoWindow put_Owner") &&
        steps.Do(window.put_MessageDrain(m_hOwnerWnd), u"%sVideoWindow put_MessageDrain") &&
        steps.Do(window.put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS), u"%sVideoWindow put_WindowStyle") &&
        steps.Do(
            window.SetWindowPosition(corner.x, corner.y, m_rcPreviewWindow.Width() + 1, m_rcPreviewWindow.Height() + 1),
            at ? u"%sVideoWindow SetWindowPosition_1" : u"%sVideoWindow SetWindowPosition") &&
        steps.Do(window.put_Visible(true), u"%sVideoWindow put_Visible") && !m_videoWndSubClass.Create(m_hOwnerWnd)) {
        AppLog(u"%sSub video window", kTagFail);
    }
    return steps.Result();
}

void CGraphManager::HideVideoWindow(IVideoWindow& window) {
    // These steps undo ShowVideoWindow in reverse order, and each is tried even if the one before
    // it failed. The owner must be let go in the end, or the video window would go on sending its
    // messages to a window that may be gone.
    m_videoWndSubClass.Destroy();
    Checked(window.put_Visible(false), u"%sVideoWindow put_Visible(OAFALSE)");
    Checked(window.put_MessageDrain(nullptr), u"%sVideoWindow put_MessageDrain(NULL)");
    Checked(window.put_Owner(nullptr), u"%sVideoWindow put_Owner(NULL)");
}
