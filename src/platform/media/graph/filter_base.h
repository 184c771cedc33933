// What all filters and pins have in common.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/com_object.h"
#include "platform/media/graph/graph_context.h"
#include "platform/media/graph/samples.h"

namespace platform {

class Filter;
struct ClipPlan;

/// A member of its filter, whose reference count it shares. Any thread may call.
class Pin : public IPin, public IKsPropertySet {
public:
    Pin(Filter& filter, PIN_DIRECTION direction, const GUID& majorType, const GUID& category = GUID_NULL);
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    virtual ~Pin() = default;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT QueryDirection(PIN_DIRECTION& direction) override;
    HRESULT ConnectedTo(ComPtr<IPin>& peer) override;
    HRESULT QueryFilter(ComPtr<IBaseFilter>& filter) override;

    HRESULT Set(const GUID& set, DWORD property, std::span<const BYTE> data) override;
    HRESULT Get(const GUID& set, DWORD property, std::span<BYTE> data) override;

    /// GUID_NULL fits any category or type.
    bool Fits(PIN_DIRECTION direction, const GUID& category, const GUID& majorType) const;
    bool IsConnected() const;
    Filter& Owner() const { return m_filter; }
    /// Null for a free pin.
    ComPtr<Filter> PeerFilter() const;

    /// Both filters have to be in one graph, which breaks their connections before it lets go of them.
    HRESULT ConnectTo(Pin& input);
    /// False when the pin was free.
    bool Disconnect();

    /// Hands the sample to the filter downstream, on the caller's thread.
    void Deliver(const VideoSample& sample) const;
    /// The same; a still that has nowhere to go has failed.
    void Deliver(StillSample sample) const;

protected:
    /// The FOURCC of what an output pin delivers, where that decides what it connects to; else 0.
    virtual DWORD Compression() const { return 0; }
    virtual void* FindInterface(const IID& iid);

private:
    Filter& m_filter;
    const PIN_DIRECTION m_direction;
    const GUID m_majorType;
    const GUID m_category;
    Pin* m_peer = nullptr;  // Guarded by the lock of all connections.
};

class Filter : public ComObject<IBaseFilter> {
public:
    HRESULT EnumPins(ComPtr<IEnumPins>& pins) override;
    const std::vector<Pin*>& Pins() const { return m_pins; }

    /// Null outside a graph.
    std::shared_ptr<GraphContext> Graph() const;
    void JoinGraph(std::shared_ptr<GraphContext> graph);
    /// Stops the filter and breaks its connections.
    virtual void LeaveGraph();

    /// A source starts after the other filters and stops before them.
    virtual bool IsSource() const { return false; }
    virtual HRESULT Start() { return S_OK; }
    /// Also called on a filter that has not started.
    virtual void Stop() {}

    virtual bool Accepts(DWORD /*compression*/) const { return true; }
    /// These two are called on the driver's threads, also while another thread disconnects or stops the filter.
    virtual void Receive(const VideoSample& /*sample*/) {}
    virtual void ReceiveStill(StillSample /*sample*/) { Raise(EC_CAP_FILE_WRITE_ERROR); }

    /// Lets the filters upstream, and then this one, enter their settings.
    void GatherClipPlan(ClipPlan& plan);

    void Raise(LONG eventCode) const;

protected:
    virtual void AddToClipPlan(ClipPlan& /*plan*/) {}

private:
    friend class Pin;

    std::vector<Pin*> m_pins;
    std::shared_ptr<GraphContext> m_graph;  // Guarded by the lock of all connections.
};

/// A filter or a pin with further interfaces.
template <typename Base, typename... Interfaces>
class Offering : public Base, public Interfaces... {
public:
    using Base::Base;

    HRESULT QueryInterface(const IID& iid, void** object) override { return Base::QueryInterface(iid, object); }
    ULONG AddRef() override { return Base::AddRef(); }
    ULONG Release() override { return Base::Release(); }

protected:
    void* FindInterface(const IID& iid) override {
        void* found = Base::FindInterface(iid);
        ((found = iid == Interfaces::kIid ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }
};

}  // namespace platform
