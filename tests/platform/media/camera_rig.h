// A graph around the camera's capture filter, wired by hand, and ways to look at what comes out of it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/media/camera_driver.h"
#include "platform/media/codecs/frame.h"
#include "platform/media/filter_graph.h"

namespace test {

template <typename Interface = IBaseFilter>
ComPtr<Interface> Create(const CLSID& clsid) {
    ComPtr<Interface> object;
    EXPECT_EQ(CoCreateInstance(clsid, object), S_OK);
    return object;
}

/// Loads the filter with the main camera (0) or the second (1).
HRESULT LoadCamera(const ComPtr<IBaseFilter>& captureFilter, int device = 0);

class CameraRig {
public:
    explicit CameraRig(int device = 0);

    ComPtr<IBaseFilter> Add(const CLSID& clsid);
    ComPtr<IPin> CameraPin(const GUID& category) const;
    HRESULT SetFormat(const GUID& category, SIZE size, DWORD compression = FOURCC_YV12) const;
    /// Connects the still pin to the image writer, through `transform` if there is one.
    void ConnectStills(SIZE size, const ComPtr<IBaseFilter>& transform = nullptr);

    HRESULT Run() const { return graph.As<IMediaControl>()->Run(); }
    HRESULT Stop() const { return graph.As<IMediaControl>()->Stop(); }
    REFERENCE_TIME Position() const;

    template <typename Value>
    HRESULT Set(DriverProperty property, const Value& value) const {
        return SetBytes(property, {reinterpret_cast<const BYTE*>(&value), sizeof(value)});
    }
    LONG Get(DriverProperty property) const;

    HRESULT Trigger() const;
    /// Runs the graph, triggers and gives the event that answers.
    LONG Shoot(std::u16string_view path) const;
    /// The decoded file of a shot that has to succeed.
    OwnedFrame Photo() const;

    /// These two wait. An event code of 0 and a message of size 0 mean that none came.
    LONG NextEvent() const;
    CamDriverMsg NextMessage() const;
    bool HasEvent() const;
    bool HasMessage() const;

    const UniqueHandle queue;
    ComPtr<IGraphBuilder> graph = Create<IGraphBuilder>(CLSID_FilterGraph);
    ComPtr<ICaptureGraphBuilder2> builder = Create<ICaptureGraphBuilder2>(CLSID_CaptureGraphBuilder);
    ComPtr<IBaseFilter> camera;
    ComPtr<IBaseFilter> imageWriter;

private:
    HRESULT SetBytes(DriverProperty property, std::span<const BYTE> bytes) const;
};

void NameFile(const ComPtr<IBaseFilter>& writer, std::u16string_view path);
std::string HostPath(std::u16string_view path);
/// Empty when the phone has no such JPEG file.
OwnedFrame ReadPhoto(std::u16string_view path);

/// A Yuv420Planar picture with detail at every scale, in which no two places look alike.
OwnedFrame Texture(SIZE size);
/// A part of a frame in another format, turned.
OwnedFrame Part(const ConstFrame& frame, const RECT& region, Rotation rotation = Rotation::None,
                ColorFormat format = ColorFormat::Yuv420Planar);

/// Makes CAMERA_SOURCE a file that shows the picture. Called again, it changes that file.
void PointCameraAt(const ConstFrame& picture);

double Mean(const ConstPlane& plane);
/// The mean difference of the luma, after scaling `actual` to the size of `expected`.
double Difference(const ConstFrame& actual, const ConstFrame& expected);
/// What compression and conversion may add up to.
inline constexpr double kSamePicture = 4;

}  // namespace test
