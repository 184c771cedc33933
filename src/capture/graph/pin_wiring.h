// Finding, connecting and disconnecting the pins of filters.
#pragma once

#include "platform/media/filter_graph.h"

enum class PinUse { Free, Connected };

/// The first pin of the direction that has the category. For GUID_NULL the pin's use decides instead.
HRESULT FindPinByCategory(const ComPtr<IBaseFilter>& filter, PIN_DIRECTION direction, const GUID& category,
                          ComPtr<IPin>& found, PinUse use = PinUse::Free);

bool IsPinOfCategory(const ComPtr<IPin>& pin, const GUID& category);

HRESULT ConnectFilterByPin(const ComPtr<IGraphBuilder>& graph, const ComPtr<IBaseFilter>& source,
                           const ComPtr<IBaseFilter>& destination, const GUID& category);

/// Breaks every connection downstream of the filter, the farthest first. A failure does not end the walk.
HRESULT TearDownStream(const ComPtr<IGraphBuilder>& graph, const ComPtr<IBaseFilter>& filter);

/// The same for what hangs on one output pin.
HRESULT DisconnectDownstream(const ComPtr<IGraphBuilder>& graph, const ComPtr<IPin>& pin);
