#pragma once

#include <optional>
#include <string_view>

#include "platform/media/sensor/sensor.h"

namespace platform {

/// The camera with this legacy name, if the phone has it now.
std::optional<CameraDevice> FindCameraDevice(std::u16string_view name);

}  // namespace platform
