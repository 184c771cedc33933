// Sensors that see a file or a webcam of the host. Each gives null when that cannot be opened.
#pragma once

#include <string>

#include "platform/media/sensor/sensor.h"

namespace platform {

/// A JPEG or PNG file.
std::unique_ptr<Sensor> OpenPictureSensor(const std::string& hostPath);

/// A video file, played in a loop, or a webcam. When it fails later on, its last frame stays.
std::unique_ptr<Sensor> OpenVideoSensor(const std::string& hostPath);

}  // namespace platform
