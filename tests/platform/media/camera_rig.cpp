/*
 * Builds a filter graph with the camera and an image writer, and makes and compares the pictures
 * that go through it. A test names a source picture, builds the rig, connects the still pin and
 * then shoots; the answer comes back as a graph event, as a message in the driver's queue and as a
 * file. The picture helpers convert frames to a common format and size, so that a shot can be
 * compared with its scene. Waits for events and messages share one deadline.
 */
#include "camera_rig.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>

#include "platform/core/bytes.h"
#include "platform/core/com_object.h"
#include "platform/core/file_system.h"
#include "platform/core/msg_queue.h"
#include "platform/core/phone_folder.h"
#include "platform/media/camera_devices.h"
#include "platform/media/codecs/frame_converter.h"
#include "platform/media/codecs/jpeg_codec.h"
#include "platform/media/property_bag.h"
#include "platform/media/still_filters.h"
#include "support/eventually.h"

namespace test {
namespace {

constexpr DWORD kDeadlineMs = std::chrono::milliseconds(kDeadline).count();

// Stands in for the registry entry from which a capture filter learns its device. Only the name
// property has a value; other names read as an empty VARIANT and still succeed.
struct NameBag : ComObject<IPropertyBag> {
    HRESULT Read(std::u16string_view name, VARIANT& value) override {
        value = name == kVideoCaptureNameProperty ? VARIANT(device.szLegacyName) : VARIANT();
        return S_OK;
    }
    HRESULT Write(std::u16string_view, const VARIANT&) override { return E_NOTIMPL; }

    DEVMGR_DEVICE_INFORMATION device;
};

DWORD NumberOf(DriverProperty property) {
    return kDriverPropertyBase + static_cast<DWORD>(property);
}

}  // namespace

// The bag's own device record is what the search fills in, so the filter reads the name of the
// device found last. The second camera is one step further in the same search. Values of `device`
// other than 1 load the first camera.
HRESULT LoadCamera(const ComPtr<IBaseFilter>& captureFilter, int device) {
    const auto bag = MakeComObject<NameBag>();
    auto search = FindFirstDevice(DEVCLASS_CAMERA_GUID, bag->device);
    if (!search || (device == 1 && !FindNextDevice(*search, bag->device))) {
        return E_FAIL;
    }
    return captureFilter.As<IPersistPropertyBag>()->Load(bag.Get());
}

// The queue is a member that is initialised before the graph and the filters, so it is already
// there when the camera is loaded. Failures are recorded as test failures and do not stop the
// constructor.
CameraRig::CameraRig(int device)
    : queue(CreateMsgQueue(kCamDriverQueueName,
                           {MSGQUEUE_NOPRECOMMIT, kCamDriverQueueLength, sizeof(CamDriverMsg), true})) {
    builder->SetFiltergraph(graph.Get());
    camera = Add(CLSID_VideoCapture);
    imageWriter = Add(CLSID_CameraImageWriter);
    EXPECT_EQ(LoadCamera(camera, device), S_OK);
}

ComPtr<IBaseFilter> CameraRig::Add(const CLSID& clsid) {
    auto filter = Create(clsid);
    EXPECT_EQ(graph->AddFilter(filter.Get(), u"filter"), S_OK);
    return filter;
}

ComPtr<IPin> CameraRig::CameraPin(const GUID& category) const {
    ComPtr<IPin> pin;
    EXPECT_EQ(builder->FindPin(camera.Get(), PINDIR_OUTPUT, category, pin), S_OK);
    return pin;
}

HRESULT CameraRig::SetFormat(const GUID& category, SIZE size, DWORD compression) const {
    const AM_MEDIA_TYPE type{.format = VIDEOINFOHEADER{size.cx, size.cy, compression}};
    return CameraPin(category).As<IAMStreamConfig>()->SetFormat(&type);
}

// A transform gets raw YV12 frames from the pin, while the image writer alone gets JPEG data.
// GUID_NULL leaves the media type open. A failed ASSERT returns from this function only, so the
// caller carries on.
void CameraRig::ConnectStills(SIZE size, const ComPtr<IBaseFilter>& transform) {
    ASSERT_EQ(SetFormat(PIN_CATEGORY_STILL, size, transform ? FOURCC_YV12 : FOURCC_IJPG), S_OK);
    ASSERT_EQ(builder->RenderStream(PIN_CATEGORY_STILL, GUID_NULL, camera.Get(), transform.Get(), imageWriter.Get()),
              S_OK);
}

REFERENCE_TIME CameraRig::Position() const {
    REFERENCE_TIME position = -1;
    graph.As<IMediaSeeking>()->GetCurrentPosition(position);
    return position;
}

HRESULT CameraRig::SetBytes(DriverProperty property, std::span<const BYTE> bytes) const {
    return camera.As<IKsPropertySet>()->Set(PROPSETID_CameraDriver, NumberOf(property), bytes);
}

// The value stays -1 if the driver writes nothing, and a failed call also fails the test.
LONG CameraRig::Get(DriverProperty property) const {
    LONG value = -1;
    EXPECT_EQ(camera.As<IKsPropertySet>()->Get(PROPSETID_CameraDriver, NumberOf(property), WritableBytesOf(value)),
              S_OK);
    return value;
}

HRESULT CameraRig::Trigger() const {
    return camera.As<IAMVideoControl>()->SetMode(CameraPin(PIN_CATEGORY_STILL).Get(), VideoControlFlag_Trigger);
}

// The file has to be named before the trigger. The first event waiting in the queue is returned,
// so one left unread from earlier would be taken for the answer to this shot.
LONG CameraRig::Shoot(std::u16string_view path) const {
    NameFile(imageWriter, path);
    EXPECT_EQ(Run(), S_OK);
    EXPECT_EQ(Trigger(), S_OK);
    return NextEvent();
}

OwnedFrame CameraRig::Photo() const {
    EXPECT_EQ(Shoot(u"\\photo.jpg"), EC_CAP_FILE_COMPLETED);
    return ReadPhoto(u"\\photo.jpg");
}

LONG CameraRig::NextEvent() const {
    MediaEvent event;
    graph.As<IMediaEvent>()->GetEvent(event, kDeadlineMs);
    return event.code;
}

CamDriverMsg CameraRig::NextMessage() const {
    CamDriverMsg message;
    ReadMsgQueue(queue, WritableBytesOf(message), kDeadlineMs);
    return message;
}

// A wait of 0 only looks at the handle's state, and the event itself is left for NextEvent.
bool CameraRig::HasEvent() const {
    HANDLE handle;
    graph.As<IMediaEvent>()->GetEventHandle(handle);
    return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

bool CameraRig::HasMessage() const {
    return WaitForSingleObject(queue, 0) == WAIT_OBJECT_0;
}

// Overwriting lets one path serve for several shots.
void NameFile(const ComPtr<IBaseFilter>& writer, std::u16string_view path) {
    writer.As<IFileSinkFilter>()->SetFileName(path);
    writer.As<IFileSinkFilter2>()->SetMode(AM_FILE_OVERWRITE);
}

std::string HostPath(std::u16string_view path) {
    return platform::HostPathOf(path).value_or("missing");
}

OwnedFrame ReadPhoto(std::u16string_view path) {
    return platform::DecodeJpeg(platform::ReadWholeFile(path).value_or(std::vector<BYTE>()));
}

// Adds three layers of noise, each blown up from a coarser grid. At 640 by 480 the grain 60 gives
// a grid of 20 by 16, so a spot is about 32 pixels wide, and the grain 8 gives spots of 4.
// Doubling after the division keeps the grid's sides even, as the halved chroma planes need. The
// seed is fixed, so the same size gives the same picture again.
OwnedFrame Texture(SIZE size) {
    std::mt19937 random(1);
    OwnedFrame texture(size, ColorFormat::Yuv420Planar);
    std::ranges::fill(texture.Bytes(), 0);
    for (const LONG grain : {60, 20, 8}) {
        OwnedFrame noise({size.cx / grain * 2, size.cy / grain * 2}, ColorFormat::Yuv420Planar);
        // Values go up to 85, so three layers add up to at most 255 and no byte wraps around.
        std::ranges::generate(noise.Bytes(), [&] { return static_cast<BYTE>(random() % 86); });
        OwnedFrame layer(size, ColorFormat::Yuv420Planar);
        platform::ConvertFrame(noise.View(), layer.View());
        std::ranges::transform(texture.Bytes(), layer.Bytes(), texture.Bytes().begin(), std::plus<BYTE>());
    }
    return texture;
}

OwnedFrame Part(const ConstFrame& frame, const RECT& region, Rotation rotation, ColorFormat format) {
    OwnedFrame part(TurnedSize(region.Size(), rotation), format);
    EXPECT_TRUE(platform::ConvertFrame(frame, region, part.View(), rotation));
    return part;
}

void PointCameraAt(const ConstFrame& picture) {
    const auto path = platform::PhoneFolder() / "source.jpg";
    const auto jpeg = platform::EncodeJpeg(picture, 98);
    // The stream is a temporary and closes at the end of this statement. Its last write therefore
    // comes before the time is set below and cannot replace it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), std::ssize(jpeg));
    // The file system's own clock is too coarse to tell quick changes apart.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
    setenv("CAMERA_SOURCE", path.c_str(), 1);
}

// Averages bytes, not pixels, so the channels of a packed format such as Rgb888 are taken
// together.
double Mean(const ConstPlane& plane) {
    double sum = 0;
    for (int y = 0; y < plane.size.cy; ++y) {
        sum += std::accumulate(plane.Row(y), plane.Row(y) + plane.RowBytes(), 0);
    }
    return sum / plane.RowBytes() / plane.size.cy;
}

double Difference(const ConstFrame& actual, const ConstFrame& expected) {
    OwnedFrame first(expected.size, ColorFormat::Yuv444Planar);
    OwnedFrame second(expected.size, ColorFormat::Yuv444Planar);
    if (!platform::ConvertFrame(actual, first.View()) || !platform::ConvertFrame(expected, second.View())) {
        // NaN is not less than any limit, so a failed conversion cannot pass for a match in the
        // tests' comparisons.
        return std::nan("");
    }
    // The parameters are int so that the difference can be negative before std::abs; 10 and 13
    // give 3.
    std::ranges::transform(first.Bytes(), second.Bytes(), first.Bytes().begin(),
                           [](int a, int b) { return static_cast<BYTE>(std::abs(a - b)); });
    return Mean(first.View().planes[0]);
}

}  // namespace test
