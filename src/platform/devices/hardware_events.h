// What the phone's drivers and services do when the simulated hardware changes.
#pragma once

#include <string_view>

namespace platform {

/// SetHardware (hardware.h), followed by what the change sets off in the phone: the sensor service's event, the
/// storage card's broadcast, the battery driver's warning. Whoever acts as the world outside calls this one.
bool ApplyHardwareSetting(std::string_view name, std::string_view value);

}  // namespace platform
