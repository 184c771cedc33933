// The middle layer on the real platform, driven as the application drives it.
#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <vector>

#include "capture/layer/dshow_cam_layer.h"
#include "platform/window/window.h"
#include "support/temp_folder.h"

namespace test {

inline constexpr std::u16string_view kOwnerClass = u"CameraRig";
inline constexpr std::u16string_view kPhotoPath = u"\\My Documents\\photo.jpg";
inline constexpr SIZE kVga{640, 480};

/// The main colour of a pixel.
enum class Hue { Red, Green, Blue, Gray };

/// A JPEG file as djpeg decodes it.
struct Photo {
    SIZE size;
    std::string rgb;

    Hue HueAt(POINT point) const;
    /// The mean difference of a channel, 0 to 255.
    double DistanceTo(const Photo& other) const;
};

Photo LoadPhoto(std::u16string_view path);
std::string HostPath(std::u16string_view path);

CamMiddleLayerParams StillProfile(SIZE size, DWORD extraFlags = 0);
CamMiddleLayerParams VideoProfile(SIZE size, DWORD recordFlags);

class CameraRig : public testing::Test {
protected:
    struct Received {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;

        friend bool operator==(const Received&, const Received&) = default;
    };

    CameraRig();

    /// Puts a still picture before the sensor: red top left, green top right, blue bottom left, gray bottom right, all
    /// finely chequered.
    void UseChartAsSource();

    /// Opens the camera, if need be, and shows the profile's preview in place of any other.
    [[nodiscard]] bool Preview(const CamMiddleLayerParams& profile);
    /// Goes from the preview to a stream of its profile, as the capture key does.
    [[nodiscard]] bool Begin(StreamKind kind, std::u16string_view path);
    /// One still from the preview, and back.
    [[nodiscard]] bool Shoot(std::u16string_view path = kPhotoPath);
    [[nodiscard]] bool PreviewRuns();

    /// Dispatches messages until the owner has received this one.
    [[nodiscard]] bool Receives(const Received& wanted);
    int CountReceived(const Received& wanted);

    TempFolder m_scratch;
    std::vector<Received> m_received;
    std::atomic<int> m_frames = 0;
    std::atomic<std::size_t> m_frameBytes = 0;
    CamMiddleLayerParams m_profile;
    UniqueWindow m_owner;
    CDShowCamLayerQct m_layer;

private:
    bool m_open = false;
};

}  // namespace test
