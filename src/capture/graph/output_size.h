// Choosing among the formats that a pin of the capture filter lists.
#pragma once

#include <functional>

#include "platform/core/geometry.h"
#include "platform/media/filter.h"

using FormatCheck = std::function<bool(const VIDEOINFOHEADER&)>;

/// What to do when the pin does not list the size.
enum class IfSizeMissing {
    KeepFormat,   ///< Logged, but a success.
    TakeNearest,  ///< The nearest in shape, and among those in width.
};

/// Sets the first format of the size that `isAcceptable`, if given, lets pass.
HRESULT SetupOutputSizeOfSourceStream(IAMStreamConfig* config, SIZE size, IfSizeMissing ifMissing,
                                      const FormatCheck& isAcceptable = {});

SIZE FrameSizeOf(const VIDEOINFOHEADER& format);
DWORD FourCcOf(const VIDEOINFOHEADER& format);
