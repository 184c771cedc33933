#include "capture/graph/pin_wiring.h"

#include <vector>

#include "capture/graph/step_log.h"
#include "platform/core/bytes.h"

namespace {

HRESULT ListPins(const ComPtr<IBaseFilter>& filter, std::vector<ComPtr<IPin>>& pins) {
    if (!filter) {
        return E_POINTER;
    }
    ComPtr<IEnumPins> enumerator;
    Steps steps;
    if (steps.Do(filter->EnumPins(enumerator)) && steps.Do(enumerator->Reset(), u"%sReset enum pin, hr: 0x%x")) {
        for (ComPtr<IPin> pin; enumerator->Next(pin) == S_OK;) {
            pins.push_back(pin);
        }
    }
    return steps.Result();
}

ComPtr<IPin> PeerOf(const ComPtr<IPin>& pin) {
    ComPtr<IPin> peer;
    return SUCCEEDED(pin->ConnectedTo(peer)) ? peer : nullptr;
}

bool IsInput(const ComPtr<IPin>& pin) {
    PIN_DIRECTION direction = PINDIR_OUTPUT;
    return SUCCEEDED(pin->QueryDirection(direction)) && direction == PINDIR_INPUT;
}

HRESULT FirstFailure(HRESULT earlier, HRESULT later) {
    return FAILED(earlier) ? earlier : later;
}

}  // namespace

HRESULT FindPinByCategory(const ComPtr<IBaseFilter>& filter, PIN_DIRECTION direction, const GUID& category,
                          ComPtr<IPin>& found, PinUse use) {
    found.Reset();
    std::vector<ComPtr<IPin>> pins;
    if (const HRESULT result = ListPins(filter, pins); FAILED(result)) {
        return result;
    }
    for (const auto& pin : pins) {
        PIN_DIRECTION pinDirection = PINDIR_INPUT;
        if (FAILED(pin->QueryDirection(pinDirection))) {
            return Checked(E_UNEXPECTED, u"%sFind Pin, Unexpeted err");
        }
        const PinUse pinUse = PeerOf(pin) ? PinUse::Connected : PinUse::Free;
        if (pinDirection == direction && (category == GUID_NULL ? pinUse == use : IsPinOfCategory(pin, category))) {
            found = pin;
            return S_OK;
        }
    }
    AppLog(u"%sCGraphManager::FindPinByCategory, can't find pin", kTagInfo);
    return E_FAIL;
}

bool IsPinOfCategory(const ComPtr<IPin>& pin, const GUID& category) {
    const auto properties = pin.As<IKsPropertySet>();
    GUID pinCategory{};
    return properties &&
           SUCCEEDED(properties->Get(KSPROPSETID_Pin, AMPROPERTY_PIN_CATEGORY, WritableBytesOf(pinCategory))) &&
           pinCategory == category;
}

HRESULT ConnectFilterByPin(const ComPtr<IGraphBuilder>& graph, const ComPtr<IBaseFilter>& source,
                           const ComPtr<IBaseFilter>& destination, const GUID& category) {
    if (!graph) {
        return Checked(E_FAIL, u"%sConnectFilterPins m_pFilterGraph");
    }
    if (!source || !destination) {
        return Checked(E_POINTER, u"%sConnectFilterPins pointer is NULL");
    }
    ComPtr<IPin> output;
    ComPtr<IPin> input;
    Steps steps;
    if (steps.Do(FindPinByCategory(source, PINDIR_OUTPUT, category, output)) &&
        steps.Do(FindPinByCategory(destination, PINDIR_INPUT, category, input))) {
        steps.Do(graph->Connect(output.Get(), input.Get()));
    }
    return steps.Result();
}

HRESULT TearDownStream(const ComPtr<IGraphBuilder>& graph, const ComPtr<IBaseFilter>& filter) {
    std::vector<ComPtr<IPin>> pins;
    HRESULT result = ListPins(filter, pins);
    for (const auto& pin : pins) {
        result = FirstFailure(result, DisconnectDownstream(graph, pin));
    }
    return result;
}

HRESULT DisconnectDownstream(const ComPtr<IGraphBuilder>& graph, const ComPtr<IPin>& pin) {
    if (!graph || !pin) {
        return E_POINTER;
    }
    const auto peer = PeerOf(pin);
    if (!peer || !IsInput(peer)) {
        return S_OK;
    }
    ComPtr<IBaseFilter> next;
    HRESULT result = peer->QueryFilter(next);
    result = FirstFailure(result, TearDownStream(graph, next));
    for (const auto& end : {peer, pin}) {
        result = FirstFailure(result, Checked(graph->Disconnect(end.Get()), u"%sDisconnect pin, hrRet: 0x%x"));
    }
    return FirstFailure(result, S_OK);
}
