// The class behind CLSID_CaptureGraphBuilder.
#include <algorithm>

#include "platform/media/graph/graph.h"
#include "platform/media/media_classes.h"

namespace platform {
namespace {

/// The outcome of connecting two filters.
struct Link {
    // The defaults describe a failure: `output` is set only together with a successful result, so
    // check the result before using it.
    HRESULT result = VFW_E_CANNOT_CONNECT;
    Pin* output = nullptr;
};

/// Connects the first pair of free pins that agree.
Link LinkFilters(const Filter& source, const GUID& category, const GUID& majorType, const Filter& sink) {
    for (Pin* output : source.Pins()) {
        if (!output->Fits(PINDIR_OUTPUT, category, majorType)) {
            continue;
        }
        for (Pin* input : sink.Pins()) {
            // ConnectTo refuses pins that are taken, differ in type or belong to different graphs,
            // so trying each pair is enough to find a free one. Why a pair was refused is dropped;
            // the caller just gets VFW_E_CANNOT_CONNECT.
            if (SUCCEEDED(output->ConnectTo(*input))) {
                return {S_OK, output};
            }
        }
    }
    return {};
}

class CaptureGraphBuilder final : public ComObject<ICaptureGraphBuilder2> {
public:
    HRESULT SetFiltergraph(IGraphBuilder* graph) override {
        // The cast gives null for a null pointer and for a graph of another class. Either one also
        // drops the graph set before, and RenderStream and ControlStream then give E_POINTER.
        m_graph = ComPtr<FilterGraph>(dynamic_cast<FilterGraph*>(graph));
        return m_graph ? S_OK : E_POINTER;
    }

    HRESULT RenderStream(const GUID& category, const GUID& majorType, IBaseFilter* source, IBaseFilter* intermediate,
                         IBaseFilter* sink) override {
        const auto* const first = dynamic_cast<Filter*>(source);
        const auto* const middle = dynamic_cast<Filter*>(intermediate);
        const auto* const last = dynamic_cast<Filter*>(sink);
        if (first == nullptr || last == nullptr || !m_graph) {
            return E_POINTER;
        }
        // Category and major type choose the source's pin only. The second link, out of the
        // intermediate filter, takes any pin that the sink accepts.
        const Link head = LinkFilters(*first, category, majorType, middle != nullptr ? *middle : *last);
        if (middle == nullptr || FAILED(head.result)) {
            return head.result;
        }
        const Link tail = LinkFilters(*middle, GUID_NULL, GUID_NULL, *last);
        if (FAILED(tail.result)) {
            // Without this the source's pin would stay taken, and a second attempt could not use
            // it. The pointer is valid because the first link succeeded.
            head.output->Disconnect();
        }
        return tail.result;
    }

    HRESULT FindPin(IBaseFilter* filter, PIN_DIRECTION direction, const GUID& category, ComPtr<IPin>& pin) override {
        pin.Reset();
        const auto* const own = dynamic_cast<Filter*>(filter);
        if (own == nullptr) {
            return E_POINTER;
        }
        const auto found = std::ranges::find_if(
            own->Pins(), [&](const Pin* candidate) { return candidate->Fits(direction, category, GUID_NULL); });
        if (found == own->Pins().end()) {
            return E_FAIL;
        }
        pin = ComPtr<IPin>(*found);
        return S_OK;
    }

    HRESULT ControlStream(const GUID& category, REFERENCE_TIME start, REFERENCE_TIME stop, WORD startCookie,
                          WORD stopCookie) override {
        if (!m_graph) {
            return E_POINTER;
        }
        if (category != PIN_CATEGORY_CAPTURE) {
            return E_INVALIDARG;
        }
        // The control belongs to the graph's context, not to this builder, and replaces nothing in
        // the filters directly.
        m_graph->Context().SetControl({start, stop, startCookie, stopCookie});
        return S_OK;
    }

private:
    ComPtr<FilterGraph> m_graph;
};

}  // namespace

void RegisterCaptureGraphBuilder() {
    RegisterComClass<CaptureGraphBuilder>(CLSID_CaptureGraphBuilder);
}

}  // namespace platform
