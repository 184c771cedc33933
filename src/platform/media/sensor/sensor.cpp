/*
 * Opens a camera on the first picture source that works: a drawn scene, a picture or a video.
 * OpenSensor goes through the sources in order, and a null from OpenSource moves the search on to
 * the next. Views of a scene carry the seconds since a clock shared by all scene sensors started.
 */
#include "platform/media/sensor/sensor.h"

#include <chrono>

#include "platform/core/debug_output.h"
#include "platform/host/picture_source.h"
#include "platform/media/sensor/host_sensors.h"
#include "platform/media/sensor/scene/scenes.h"

namespace platform {
namespace {

class SceneSensor final : public Sensor {
public:
    explicit SceneSensor(const SceneArt& art) : m_scene(std::make_shared<BuiltInScene>(art)) {}

    std::shared_ptr<const View> Capture() override {
        // One clock for the program, so that the scene goes on where it was when the camera is opened again.
        static const auto start = std::chrono::steady_clock::now();
        const std::chrono::duration<double> age = std::chrono::steady_clock::now() - start;
        return std::make_shared<SceneView>(m_scene, age.count());
    }

private:
    // Shared with each view handed out, so that a view can still render after the sensor is gone.
    const std::shared_ptr<BuiltInScene> m_scene;
};

std::unique_ptr<Sensor> OpenSource(const host::PictureSource& source, CameraDevice device) {
    switch (source.kind) {
        case host::PictureSource::Kind::Scene:
            return std::make_unique<SceneSensor>(device == CameraDevice::Main ? kLandscape : kPortrait);
        case host::PictureSource::Kind::Picture:
            return OpenPictureSensor(source.path);
        case host::PictureSource::Kind::Video:
            return OpenVideoSensor(source.path);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Sensor> OpenSensor(CameraDevice device) {
    const auto sources = host::PictureSourcesToTry();
    for (const host::PictureSource& source : sources) {
        if (auto sensor = OpenSource(source, device)) {
            return sensor;
        }
    }
    // Names just the last source tried, and back() needs a list with at least one entry.
    TellUser("cannot open CAMERA_SOURCE \"" + sources.back().path +
             "\": it must be \"scene\", a JPEG or PNG file, a video file or a webcam");
    return nullptr;
}

}  // namespace platform
