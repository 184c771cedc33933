#pragma once

#include "platform/host/video_module.h"

namespace platform {

/// The settings of a clip, which the video writer gathers from the filters upstream when the graph starts.
struct ClipPlan : host::ClipFormat {};

}  // namespace platform
