// What filters hand to each other.
#pragma once

#include <variant>
#include <vector>

#include "platform/media/codecs/frame.h"
#include "platform/media/filter_graph.h"
#include "platform/media/sensor/exposure.h"

namespace platform {

/// A frame of the preview or capture stream. It has no pixels until somebody needs them.
struct VideoSample {
    Exposure exposure;
    REFERENCE_TIME time = 0;
};

/// The sensor's frames come at the multiples of this.
inline constexpr int kSensorFrameRate = 30;
inline constexpr REFERENCE_TIME kSensorFramePeriod = kReferenceTimePerSecond / kSensorFrameRate;

/// Which frame of a stream of `frameRate` a sensor frame falls into.
constexpr LONGLONG FrameNumberAt(REFERENCE_TIME time, int frameRate) {
    return time / kSensorFramePeriod * frameRate / kSensorFrameRate;
}

struct NoFileDue {};
struct StillFailed {};
struct JpegFile {
    std::vector<BYTE> bytes;
};

/// What a trigger yields. Exactly one travels down the still path, and the image writer answers it with an event.
using StillSample = std::variant<NoFileDue, StillFailed, JpegFile, OwnedFrame>;

}  // namespace platform
