// The camera's sensor, which sees what CAMERA_SOURCE names.
#pragma once

#include <memory>

#include "platform/media/sensor/exposure.h"

namespace platform {

enum class CameraDevice { Main, Second };

class Sensor {
public:
    virtual ~Sensor() = default;

    /// What it sees now; never null. Any thread may call.
    virtual std::shared_ptr<const View> Capture() = 0;
};

/// Null, after telling the user why, when the source cannot be opened. A picture file is read again whenever it
/// changes, which is how one points the camera at something else.
std::unique_ptr<Sensor> OpenSensor(CameraDevice device);

}  // namespace platform
