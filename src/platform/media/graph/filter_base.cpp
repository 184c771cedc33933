/*
 * Connects the pins of filters and passes samples along the connections. A single lock guards the
 * peer of each pin and the graph of each filter, so both ends of a connection change in one step.
 * Samples travel downstream: Deliver takes a counted reference to the peer's filter under the lock
 * and calls the filter after letting go of it. Clip settings are gathered the other way, by
 * walking upstream from the filter that asks. A filter has to join a graph before its pins can be
 * connected, and leaving the graph breaks its connections.
 */
#include "platform/media/graph/filter_base.h"

#include <algorithm>

#include "platform/core/bytes.h"

namespace platform {
namespace {

/// Held only to read or change who is connected to whom, never while a filter works.
constinit std::mutex g_connections;

class PinEnumerator final : public ComObject<IEnumPins> {
public:
    explicit PinEnumerator(Filter& filter) : m_filter(&filter) {}

    HRESULT Reset() override {
        m_next = 0;
        return S_OK;
    }

    HRESULT Next(ComPtr<IPin>& pin) override {
        const auto& pins = m_filter->Pins();
        // At the end the index stays where it is, so further calls keep giving S_FALSE until
        // Reset.
        pin = ComPtr<IPin>(m_next < pins.size() ? pins[m_next++] : nullptr);
        return pin ? S_OK : S_FALSE;
    }

private:
    // The pins are members of the filter, so this reference also keeps alive the list that Next
    // walks.
    const ComPtr<Filter> m_filter;
    std::size_t m_next = 0;
};

}  // namespace

Pin::Pin(Filter& filter, PIN_DIRECTION direction, const GUID& majorType, const GUID& category)
    : m_filter(filter), m_direction(direction), m_majorType(majorType), m_category(category) {
    // The list holds the pin's address, which is why a pin can't be copied. Pins appear in the
    // order of their construction, and searches that take the first fit depend on it.
    filter.m_pins.push_back(this);
}

HRESULT Pin::QueryInterface(const IID& iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = FindInterface(iid);
    if (*object == nullptr) {
        return E_NOINTERFACE;
    }
    // The pin has no count of its own; the reference handed out is one to the filter.
    m_filter.AddRef();
    return S_OK;
}

void* Pin::FindInterface(const IID& iid) {
    if (iid == IUnknown::kIid || iid == IPin::kIid) {
        return static_cast<IPin*>(this);
    }
    // A pin without a category does not offer the property set, so GUID_NULL is not reported as a
    // category through it.
    return iid == IKsPropertySet::kIid && m_category != GUID_NULL ? static_cast<IKsPropertySet*>(this) : nullptr;
}

ULONG Pin::AddRef() {
    return m_filter.AddRef();
}

ULONG Pin::Release() {
    return m_filter.Release();
}

HRESULT Pin::QueryDirection(PIN_DIRECTION& direction) {
    direction = m_direction;
    return S_OK;
}

HRESULT Pin::ConnectedTo(ComPtr<IPin>& peer) {
    // Drops the caller's old reference before locking. It may be the last one to a filter, whose
    // destructor must not run under a lock that is not recursive.
    peer.Reset();
    const std::lock_guard lock(g_connections);
    peer = ComPtr<IPin>(m_peer);
    return peer ? S_OK : VFW_E_NOT_CONNECTED;
}

HRESULT Pin::QueryFilter(ComPtr<IBaseFilter>& filter) {
    filter = ComPtr<IBaseFilter>(&m_filter);
    return S_OK;
}

HRESULT Pin::Set(const GUID& set, DWORD /*property*/, std::span<const BYTE> /*data*/) {
    return set == KSPROPSETID_Pin ? E_PROP_ID_UNSUPPORTED : E_PROP_SET_UNSUPPORTED;
}

HRESULT Pin::Get(const GUID& set, DWORD property, std::span<BYTE> data) {
    if (set != KSPROPSETID_Pin) {
        return E_PROP_SET_UNSUPPORTED;
    }
    if (property != AMPROPERTY_PIN_CATEGORY) {
        return E_PROP_ID_UNSUPPORTED;
    }
    if (data.size() != sizeof(m_category)) {
        return E_INVALIDARG;
    }
    std::ranges::copy(BytesOf(m_category), data.begin());
    return S_OK;
}

bool Pin::Fits(PIN_DIRECTION direction, const GUID& category, const GUID& majorType) const {
    return direction == m_direction && (category == GUID_NULL || category == m_category) &&
           (majorType == GUID_NULL || majorType == m_majorType);
}

bool Pin::IsConnected() const {
    const std::lock_guard lock(g_connections);
    return m_peer != nullptr;
}

ComPtr<Filter> Pin::PeerFilter() const {
    const std::lock_guard lock(g_connections);
    // The reference is taken while the lock still rules out a disconnection, so the filter
    // outlives the call made on it even if the pins are separated meanwhile.
    return ComPtr<Filter>(m_peer != nullptr ? &m_peer->m_filter : nullptr);
}

HRESULT Pin::ConnectTo(Pin& input) {
    // Worked out before locking, because Accepts and Compression are virtual and run a filter's
    // own code. One that asked for its peer or graph under the lock would deadlock.
    const bool fits = m_direction == PINDIR_OUTPUT && input.Fits(PINDIR_INPUT, GUID_NULL, m_majorType) &&
                      &input.m_filter != &m_filter && input.m_filter.Accepts(Compression());
    const std::lock_guard lock(g_connections);
    // The null test matters: two filters outside any graph would otherwise count as being in the
    // same one.
    if (!m_filter.m_graph || m_filter.m_graph != input.m_filter.m_graph) {
        return VFW_E_NOT_IN_GRAPH;
    }
    if (m_peer != nullptr || input.m_peer != nullptr) {
        return VFW_E_ALREADY_CONNECTED;
    }
    if (!fits) {
        return VFW_E_CANNOT_CONNECT;
    }
    m_peer = &input;
    input.m_peer = this;
    return S_OK;
}

bool Pin::Disconnect() {
    const std::lock_guard lock(g_connections);
    // Works from either end, and clears both under one lock, so no pin is left pointing at a peer
    // that has forgotten it.
    Pin* const peer = std::exchange(m_peer, nullptr);
    if (peer != nullptr) {
        peer->m_peer = nullptr;
    }
    return peer != nullptr;
}

void Pin::Deliver(const VideoSample& sample) const {
    // A video sample for a free pin is simply dropped; unlike a still, it raises no event.
    if (const auto peer = PeerFilter()) {
        peer->Receive(sample);
    }
}

void Pin::Deliver(StillSample sample) const {
    if (const auto peer = PeerFilter()) {
        peer->ReceiveStill(std::move(sample));
    } else {
        m_filter.Raise(EC_CAP_FILE_WRITE_ERROR);
    }
}

HRESULT Filter::EnumPins(ComPtr<IEnumPins>& pins) {
    pins = MakeComObject<PinEnumerator>(*this);
    return S_OK;
}

std::shared_ptr<GraphContext> Filter::Graph() const {
    const std::lock_guard lock(g_connections);
    return m_graph;
}

void Filter::JoinGraph(std::shared_ptr<GraphContext> graph) {
    const std::lock_guard lock(g_connections);
    // The swap leaves the old context in the parameter, which outlives the lock, so a context that
    // dies here does so after the lock is released.
    m_graph.swap(graph);
}

void Filter::LeaveGraph() {
    // The order matters. Once the graph is null, ConnectTo refuses this filter's pins, so no new
    // connection can slip in behind the loop that breaks the old ones.
    Stop();
    JoinGraph(nullptr);
    for (Pin* pin : m_pins) {
        pin->Disconnect();
    }
}

void Filter::GatherClipPlan(ClipPlan& plan) {
    for (const Pin* pin : m_pins) {
        // With both GUIDs null, Fits tests the direction alone. For a source, an intermediate
        // filter and a sink in a row, a call on the sink lets the source enter its settings first,
        // then the intermediate filter, then the sink, so later filters see what earlier ones
        // entered.
        if (const auto upstream = pin->Fits(PINDIR_INPUT, GUID_NULL, GUID_NULL) ? pin->PeerFilter() : nullptr) {
            upstream->GatherClipPlan(plan);
        }
    }
    AddToClipPlan(plan);
}

void Filter::Raise(LONG eventCode) const {
    // The local pointer keeps the context alive during the call, even if the filter leaves the
    // graph meanwhile. Outside a graph the event is lost.
    if (const auto graph = Graph()) {
        graph->Raise({eventCode});
    }
}

}  // namespace platform
