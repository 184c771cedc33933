// Setting up the chip platform's video encoder, multiplexer and audio encoder. A setting that a filter refuses is
// logged and does not keep the others from being made.
#pragma once

#include "capture/graph/stream_parameters.h"
#include "platform/media/filter.h"

/// Fails only when the filter cannot be set up at all.
HRESULT ConfigureVideoEncoder(const ComPtr<IBaseFilter>& encoder, const DShowCamParameter& params);

/// These two give the result of their last setting.
HRESULT ConfigureMultiplexer(const ComPtr<IBaseFilter>& multiplexer, const VideoRecordParams& video);
HRESULT ConfigureAudioEncoder(const ComPtr<IBaseFilter>& audioCapture, const DShowCamParameter& params);
