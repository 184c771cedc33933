// One moment before the lens, and the settings with which it becomes a picture.
#pragma once

#include <memory>
#include <optional>

#include "platform/media/camera_driver.h"
#include "platform/media/codecs/frame.h"

namespace platform {

/// What the sensor sees at one moment. It never changes, and any thread may render it.
class View {
public:
    virtual ~View() = default;

    /// Fills a Yuv420Planar frame with the view, cropped about its centre to the frame's shape and then by `zoom`.
    virtual void Render(const Frame& target, float zoom) const = 0;
};

/// The settings that change the picture. The defaults change nothing.
struct Look {
    int brightness = 0;  ///< -4 to 4.
    int contrast = 0;    ///< -2 to 2, as the next two.
    int saturation = 0;
    int sharpness = 0;
    std::optional<int> whiteBalanceKelvin;  ///< The light that the camera takes for white; none for automatic.
    std::optional<int> iso;                 ///< None for automatic.
    DriverEffect effect = DriverEffect::None;
    float zoom = 1;
    bool lowLight = false;
    bool flash = false;  ///< Shows only in low light.
};

/// Cheap to copy. Any thread may develop it, at any time.
struct Exposure {
    std::shared_ptr<const View> view;
    Look look;

    /// The picture at an even size, as Yuv420Planar.
    OwnedFrame Develop(SIZE size) const;
};

}  // namespace platform
