// The layer's states, its properties, the preview and the driver's reports.
#include <thread>

#include "camera_rig.h"
#include "capture/camera_events.h"
#include "capture/graph/graph_manager_qct.h"
#include "foundation/command_ids.h"
#include "foundation/registry_helpers.h"
#include "platform/core/bytes.h"
#include "platform/core/hardware.h"
#include "platform/core/msg_queue.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/messages.h"
#include "support/eventually.h"

namespace test {
namespace {

using MiddleLayer = CameraRig;

// A value that none of the properties read here returns, so finding it again shows that
// GetProperty succeeded without writing a result.
constexpr LONG kUntouched = -77;

LONG Read(CCamMiddleLayer& layer, DWORD id) {
    LONG value = kUntouched;
    EXPECT_TRUE(layer.GetProperty(id, value)) << "property " << id;
    return value;
}

// Writes to the driver's named queue from outside, so the layer gets the message by the same route
// as a real report. The length is up to the caller, which allows messages that are too short.
void ReportAsDriver(std::span<const BYTE> message) {
    const UniqueHandle queue = CreateMsgQueue(kCamDriverQueueName, {.cbMaxMessage = sizeof(CamDriverMsg)});
    ASSERT_TRUE(WriteMsgQueue(queue, message, INFINITE));
}

TEST_F(MiddleLayer, CallsOutOfOrderAreRefusedOrDoNothing) {
    CDShowCamLayer layer;
    CamLayerCreateInfo info{CAM_LAYER_TYPE_DSHOW + 1, std::make_unique<CGraphManagerQct>()};
    LONG value = 0;
    EXPECT_FALSE(layer.Create(m_owner.Get(), &info));
    // A refused Create must leave the graph manager with the caller, who may want to try again
    // with it.
    EXPECT_TRUE(info.pGraphManager);
    EXPECT_FALSE(layer.InitCam(CameraModule::Main));
    EXPECT_FALSE(layer.SetProperty(CAMERA_HUE, 1));
    EXPECT_FALSE(layer.GetProperty(CAMERA_RECORDING_TIME, value));

    EXPECT_FALSE(m_layer.Create(m_owner.Get(), nullptr));
    EXPECT_FALSE(m_layer.BeginCam(StillProfile(kVga)));
    EXPECT_FALSE(m_layer.EndCam());
    EXPECT_FALSE(m_layer.SetProperty(CAMERA_ZOOM, 1));
    // Closing a camera that was never opened counts as success, unlike the calls above it.
    EXPECT_TRUE(m_layer.DeInitCam());

    ASSERT_TRUE(Preview(StillProfile(kVga)));
    EXPECT_TRUE(m_layer.BeginCam({})) << "a second begin does not look at its block";
    // The module is changed while the preview still runs. The end and the new begin after it must
    // both work, with no second InitCam.
    ASSERT_TRUE(m_layer.InitCam(CameraModule::Second));
    EXPECT_TRUE(m_layer.EndCam());
    EXPECT_TRUE(m_layer.BeginCam(m_profile));
    EXPECT_TRUE(PreviewRuns());
}

TEST_F(MiddleLayer, MalformedBlocksAreRefused) {
    // Without an open camera BeginCam would refuse even a good block, and the test would prove
    // nothing.
    ASSERT_TRUE(m_layer.InitCam(CameraModule::Main));
    std::vector blocks{StillProfile(kVga), StillProfile(kVga), StillProfile(kVga), VideoProfile(kVga, 0),
                       VideoProfile(kVga, 0)};
    blocks[0].dwSize = 0;
    blocks[1].jpeg = {};
    blocks[2].camera.streamKind = StreamKind::None;
    blocks[3].video = {};
    blocks[4].audio = {};
    for (const auto& block : blocks) {
        // The pointer difference prints the position of the block that was wrongly accepted, 0 to
        // 4.
        EXPECT_FALSE(m_layer.BeginCam(block)) << &block - blocks.data();
    }
}

TEST_F(MiddleLayer, WithoutACameraInitFailsAndCanBeTriedAgain) {
    ASSERT_TRUE(platform::SetHardware("fault", "no-camera"));
    EXPECT_FALSE(m_layer.InitCam(CameraModule::Main));

    ASSERT_TRUE(platform::SetHardware("fault", "none"));
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    EXPECT_TRUE(PreviewRuns());
}

TEST_F(MiddleLayer, PropertiesReadBackByTheirRoutes) {
    ASSERT_TRUE(m_layer.InitCam(CameraModule::Main));
    // What is read need not be what was set. White balance and ISO use another code for reading,
    // so 8 comes back as 7 and 16 as 15. Rows with kUntouched accept both calls but give no value,
    // as does the unknown id 0x7777. The recording time cannot be set and reads 0 while nothing is
    // recorded.
    const struct {
        DWORD id;
        LONG set;
        LONG read;
    } cases[] = {
        {CAMERA_BRIGHTNESS, 7, 7},
        {CAMERA_CONTRAST, 1, 1},
        {CAMERA_SATURATION, 4, 4},
        {CAMERA_SHARPNESS, 0, 0},
        {CAMERA_WHITEBALANCE, 8, 7},
        {CAMERA_ISO, 16, 15},
        {CAMERA_ZOOM, 51, 51},
        {CAMERA_FLASH, CAMERA_FLASH_AUTO, 0},
        {CAMERA_HUE, 1, kUntouched},
        {CAMERA_STEADY, 1, kUntouched},
        {CAMERA_PRE_FLASH, 0, kUntouched},
        {0x7777, 1, kUntouched},
        {CAMERA_RECORDING_TIME, 5, 0},
        {CAMERA_REVIEW_FRAME_FORMAT, 0, 0x10008},
    };
    for (const auto& [id, set, read] : cases) {
        EXPECT_TRUE(m_layer.SetProperty(id, set)) << "property " << id;
        EXPECT_EQ(Read(m_layer, id), read) << "property " << id;
    }
    EXPECT_FALSE(m_layer.SetProperty(CAMERA_DATE_STAMP, 1));
    // The type of the value counts as well: zoom took a LONG above but refuses a SIZE.
    EXPECT_FALSE(m_layer.SetProperty(CAMERA_ZOOM, SIZE{}));
}

TEST_F(MiddleLayer, TheBacklightReturnsToWhatItWasBeforeTheFirstRaise) {
    constexpr std::u16string_view kBrightness = u"ControlPanel\\Backlight\\Brightness";
    const auto brightness = [&] { return ReadRegDwordOr(kBrightness, 0, HKEY_CURRENT_USER); };
    ASSERT_TRUE(WriteRegDword(kBrightness, 3, HKEY_CURRENT_USER));

    m_layer.SetProperty(CAMERA_BACKLIGHT, BACKLIGHT_RAISE);
    // The second raise must not take the already raised 10 for the user's own setting, or the
    // restore would end at 10 instead of 3.
    m_layer.SetProperty(CAMERA_BACKLIGHT, BACKLIGHT_RAISE);
    EXPECT_EQ(brightness(), 10U);
    m_layer.SetProperty(CAMERA_BACKLIGHT, BACKLIGHT_RESTORE);
    EXPECT_EQ(brightness(), 3U);

    m_layer.SetProperty(CAMERA_BACKLIGHT, BACKLIGHT_RAISE);
    // Destroying the layer must also undo a raise that was not restored.
    m_layer.Destroy();
    EXPECT_EQ(brightness(), 3U);
}

TEST_F(MiddleLayer, AnotherThreadMaySetPropertiesWhileTheCameraComesAndGoes) {
    // The results are ignored because the calls may rightly fail while the camera is closed. The
    // jthread asks for the stop and joins when the test's scope ends, also after a failed ASSERT,
    // so it never outlives m_layer.
    const std::jthread sensor([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            m_layer.SetProperty(CAMERA_STEADY, 1);
            m_layer.SetProperty(CAMERA_BRIGHTNESS, 3);
        }
    });
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(m_layer.InitCam(CameraModule::Main));
        ASSERT_TRUE(m_layer.BeginCam(StillProfile(kVga)));
        ASSERT_TRUE(m_layer.DeInitCam());
    }
}

TEST_F(MiddleLayer, ThePreviewMovesOnTheScreen) {
    const auto empty = platform::ComposeView().pixels;
    ASSERT_TRUE(Preview(StillProfile(kVga)));

    std::vector<DWORD> first;
    // The lambda stores each picture it compares, so first ends as the earliest one that differs
    // from the empty screen. The next wait then needs yet another picture, which a frozen preview
    // would not give.
    ASSERT_TRUE(Eventually([&] { return (first = platform::ComposeView().pixels) != empty; }));
    EXPECT_TRUE(Eventually([&] { return platform::ComposeView().pixels != first; }));

    ASSERT_TRUE(m_layer.EndCam());
    // Ending the camera must give back the very screen from before the preview.
    EXPECT_TRUE(platform::ComposeView().pixels == empty);
}

TEST_F(MiddleLayer, TouchesOnThePreviewReachTheOwnerInItsOwnCoordinates) {
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    // The 640 by 480 picture is shown upright, so the preview window is 480 wide and 640 high.
    EXPECT_EQ(GetWindowRect(GetWindow(m_owner.Get(), GW_CHILD)), (RECT{0, 0, 480, 640}));

    ASSERT_TRUE(m_layer.SetProperty(CAMERA_PREVIEW_WINDOW, POINT{10, 20}));
    PostMessage(GetWindow(m_owner.Get(), GW_CHILD), WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(5, 5));
    // The touch at (5, 5) in a preview placed at (10, 20) must arrive as (15, 25).
    EXPECT_TRUE(Receives({WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(15, 25)}));
}

TEST_F(MiddleLayer, FocusReportsSetTheNamedEvents) {
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    for (const auto& [focus, name] : {std::pair("ok", kFocusLockedEvent), std::pair("fail", kFocusFailedEvent)}) {
        const UniqueHandle event = OpenEvent(CameraEventName(name, kOwnerClass));
        ASSERT_TRUE(platform::SetHardware("focus", focus));
        // A wait of zero only polls. The event must not be set yet, or the check after the focus
        // start would prove nothing.
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
        ASSERT_TRUE(m_layer.SetProperty(CAMERA_AUTOFOCUS, AUTOFOCUS_START));
        EXPECT_TRUE(Eventually([&] { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; })) << focus;
    }
}

TEST_F(MiddleLayer, ADriverMessageOfTheWrongSizeClosesTheProgram) {
    ASSERT_TRUE(m_layer.InitCam(CameraModule::Main));
    const CamDriverMsg request{SHARPNESS_FOCUS_ID, sizeof request};
    // The complete message goes first, to show that the queue is being read and that a good
    // request leads to a command and no WM_CLOSE.
    ReportAsDriver(BytesOf(request));
    EXPECT_TRUE(Receives({WM_COMMAND, IDC_CMD_AUTOFOCUS}));
    EXPECT_EQ(CountReceived({WM_CLOSE}), 0);

    // Only the first 16 bytes of the same message are sent, so its length no longer fits the
    // structure.
    ReportAsDriver(BytesOf(request).first(16));
    EXPECT_TRUE(Receives({WM_CLOSE}));
    EXPECT_TRUE(m_layer.DeInitCam());
}

}  // namespace
}  // namespace test
