// The middle layer over the graph manager.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "capture/layer/cam_middle_layer.h"
#include "platform/core/hresult.h"

struct TraceLines;

class CDShowCamLayer : public CCamMiddleLayer {
public:
    CDShowCamLayer();
    ~CDShowCamLayer() override;

    bool Create(HWND owner, CamLayerCreateInfo* info) override;
    void Destroy() final;
    bool InitCam(CameraModule camera) override;
    bool DeInitCam() final;
    bool BeginCam(const CamMiddleLayerParams& params) override;
    bool EndCam() final;
    bool SetProperty(DWORD id, const CameraPropertyValue& value = {}) override;
    bool GetProperty(DWORD id, std::span<BYTE>& value) override;
    bool GetProperty(DWORD id, LONG& value) override;

private:
    enum State : DWORD {
        kCreated = 0x1,
        kInitialised = 0x2,
        kRunning = 0x4,
    };

    /// There is a graph manager exactly while the layer is created.
    bool Is(DWORD bits) const { return (m_dwState & bits) == bits; }

    template <typename Work>
    bool TracedOperation(const TraceLines& lines, Work work);

    bool CloseOpenCamera();
    bool BuildGraphs(CameraModule camera);
    void DestroyGraphs();

    bool RouteSetProperty(DWORD id, const CameraPropertyValue& value);
    HRESULT SetDriverProperty(DWORD id, const CameraPropertyValue& value);
    HRESULT SetEngineProperty(DWORD id, const CameraPropertyValue& value);
    HRESULT SetStillImageSize(SIZE size);
    HRESULT SetBacklight(LONG request);
    template <typename Work>
    bool TracedRead(DWORD id, Work work);
    bool RouteGetProperty(DWORD id, LONG& value);
    LONG GetEngineProperty(DWORD id);

    /// Held by whoever changes the graphs, also across waits. The event thread, for which those waits wait, reaches
    /// only the driver's properties, which do without it.
    std::recursive_mutex m_streamMutex;
    std::unique_ptr<CGraphManager> m_pGraphManager;
    std::atomic<DWORD> m_dwState = 0;
};

/// The layer of this phone's chip platform: the one that the application makes.
class CDShowCamLayerQct : public CDShowCamLayer {
public:
    /// Makes its own graph manager and ignores `info`.
    bool Create(HWND owner, CamLayerCreateInfo* info) override;
};
