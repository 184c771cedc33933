// The graph, the renderer's window and the concurrence manager.
#include <cstring>

#include "camera_rig.h"
#include "platform/core/hardware.h"
#include "platform/core/registry.h"
#include "platform/graphics/screen_service.h"
#include "platform/media/concurrence_manager.h"
#include "platform/media/recording_filters.h"
#include "platform/media/still_filters.h"
#include "platform/media/video_renderer.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "support/eventually.h"

namespace test {
namespace {

// Builds filter graphs on a CameraRig and checks how they run, stop, refuse connections and change
// while running, then looks at the preview on the composed screen and at the concurrence manager's
// registry values and message. Events, the graph's position and the driver's frame count tell what
// happened; reading that count also resets it, so polling it shows new frames. Frames and window
// messages arrive in their own time, so such checks are wrapped in Eventually, with AwaitMessage
// pumping the queue.
constexpr SIZE kVga{640, 480};

UniqueWindow NewWindow(const std::u16string& windowClass, DWORD style) {
    RegisterClass({DefWindowProc, windowClass});
    return UniqueWindow(CreateWindow(windowClass, u"Camera", style));
}

/// Dispatches messages until one of this kind comes for the window.
std::optional<MSG> AwaitMessage(HWND window, UINT kind) {
    MSG message;
    const bool came = Eventually([&] {
        while (PeekMessage(message, nullptr, 0, 0, PM_REMOVE)) {
            // The match is returned without being dispatched, while messages before it go to their
            // windows. An emptied queue is a failed try, after which Eventually runs the loop
            // again.
            if (message.hwnd == window && message.message == kind) {
                return true;
            }
            DispatchMessage(message);
        }
        return false;
    });
    return came ? std::optional(message) : std::nullopt;
}

TEST(FilterGraph, RunsWithUnconnectedFiltersAndStopsQuietly) {
    CameraRig rig;
    NameFile(rig.Add(CLSID_CameraVideoWriter), u"\\clip.mp4");
    ASSERT_EQ(rig.Run(), S_OK);
    EXPECT_TRUE(Eventually([&] { return rig.Position() > kReferenceTimePerSecond / 10; }));
    EXPECT_EQ(rig.Trigger(), VFW_E_NOT_CONNECTED);

    ASSERT_EQ(rig.Stop(), S_OK);
    EXPECT_EQ(rig.Position(), 0);
    EXPECT_FALSE(rig.HasEvent());
    EXPECT_EQ(HostPath(u"\\clip.mp4"), "missing");
    EXPECT_GT(rig.Get(DriverProperty::FrameCount), 0);
    EXPECT_EQ(rig.Get(DriverProperty::FrameCount), 0);
}

TEST(FilterGraph, TheSensorSleepsWhileThePhoneIsSuspended) {
    CameraRig rig;
    ASSERT_EQ(rig.Run(), S_OK);
    ASSERT_TRUE(Eventually([&] { return rig.Get(DriverProperty::FrameCount) > 0; }));

    platform::SetHardware("power", "suspend");
    // The first reads may still count frames from before the suspend. Once one gives 0, the count
    // taken at the end covers the whole third of a second.
    ASSERT_TRUE(Eventually([&] { return rig.Get(DriverProperty::FrameCount) == 0; }));
    // A third of a second, ten frames' time, on the graph's clock, with none made.
    const REFERENCE_TIME asleep = rig.Position();
    EXPECT_TRUE(Eventually([&] { return rig.Position() > asleep + kReferenceTimePerSecond / 3; }));
    EXPECT_EQ(rig.Get(DriverProperty::FrameCount), 0) << "frames while the phone sleeps";

    platform::SetHardware("power", "resume");
    EXPECT_TRUE(Eventually([&] { return rig.Get(DriverProperty::FrameCount) > 0; }));
    EXPECT_EQ(rig.Stop(), S_OK);
}

TEST(FilterGraph, StopFinishesOpenTriggersWhoseEventsKeepTheHandleSignalled) {
    CameraRig rig;
    rig.ConnectStills(kVga);
    EXPECT_EQ(rig.Trigger(), VFW_E_WRONG_STATE);
    rig.Run();
    rig.Trigger();
    // Two triggers may still be open when the stop comes, and both must get their event. The
    // handle has to stay signalled after the first is taken.
    rig.Trigger();
    rig.Stop();
    for (int trigger = 0; trigger < 2; ++trigger) {
        ASSERT_TRUE(rig.HasEvent());
        EXPECT_EQ(rig.NextEvent(), EC_CAP_FILE_COMPLETED);
    }
    EXPECT_FALSE(rig.HasEvent());
}

TEST(FilterGraph, RefusesRawFramesForTheImageWriterAndLeavesNoHalfConnection) {
    CameraRig rig;
    const auto custom = rig.Add(CLSID_CameraImageCustomFilter);
    const auto videoWriter = rig.Add(CLSID_CameraVideoWriter);
    const auto render = [&](IBaseFilter* middle, IBaseFilter* sink) {
        return rig.builder->RenderStream(PIN_CATEGORY_STILL, GUID_NULL, rig.camera.Get(), middle, sink);
    };
    EXPECT_EQ(rig.SetFormat(PIN_CATEGORY_STILL, {642, 480}), VFW_E_INVALIDMEDIATYPE);
    ASSERT_EQ(rig.SetFormat(PIN_CATEGORY_STILL, kVga, FOURCC_YV12), S_OK);
    EXPECT_EQ(render(nullptr, rig.imageWriter.Get()), VFW_E_CANNOT_CONNECT);
    // The camera can feed the custom filter, but that cannot feed the video writer. Unless the
    // first link is undone on failure, the next call would find its pins taken.
    EXPECT_EQ(render(custom.Get(), videoWriter.Get()), VFW_E_CANNOT_CONNECT);
    EXPECT_EQ(render(custom.Get(), rig.imageWriter.Get()), S_OK);
}

TEST(FilterGraph, SurvivesRewiringAndReleaseWhileItRuns) {
    CameraRig rig;
    rig.ConnectStills(kVga);
    rig.Run();
    for (int round = 0; round < 5; ++round) {
        const auto renderer = rig.Add(CLSID_CameraVideoRenderer);
        ASSERT_EQ(rig.builder->RenderStream(PIN_CATEGORY_PREVIEW, GUID_NULL, rig.camera.Get(), nullptr, renderer.Get()),
                  S_OK);
        ASSERT_TRUE(Eventually([&] { return rig.Get(DriverProperty::FrameCount) > 0; }));
        // The local pointer is released at the end of the round, so the renderer leaves while the
        // graph still runs.
        ASSERT_EQ(rig.graph->RemoveFilter(renderer.Get()), S_OK);
    }
    rig.Trigger();
    rig.graph->RemoveFilter(rig.imageWriter.Get());
    // Lets go of the rig's own reference while the graph runs and the trigger is perhaps
    // unanswered. The removal has already cut the link, hence S_FALSE below.
    rig.imageWriter.Reset();
    EXPECT_EQ(rig.graph->Disconnect(rig.CameraPin(PIN_CATEGORY_STILL).Get()), S_FALSE);
}

class Preview : public testing::Test {
protected:
    // Separate from the constructor so that a test can point the camera first. The owner is set
    // before the position, since a child window's place is counted from its owner.
    void Open() {
        rig.emplace();
        renderer = rig->Add(CLSID_CameraVideoRenderer);
        rig->builder->RenderStream(PIN_CATEGORY_PREVIEW, MEDIATYPE_Video, rig->camera.Get(), nullptr, renderer.Get());
        renderer.As<IZUVVideoRender>()->SetProperty(RendererProperty::RotateAngle, 1);
        const auto window = rig->graph.As<IVideoWindow>();
        ASSERT_EQ(window->put_Owner(owner.Get()), S_OK);
        window->put_MessageDrain(owner.Get());
        window->SetWindowPosition(0, 80, 480, 640);
        window->put_Visible(true);
        rig->Run();
    }

    /// The video window's part of the screen, as a person sees it.
    static OwnedFrame Seen() {
        const platform::ViewImage view = platform::ComposeView();
        OwnedFrame seen(kVga, ColorFormat::Rgb888);
        for (int y = 0; y < kVga.cy; ++y) {
            for (int x = 0; x < kVga.cx; ++x) {
                // The view is 800 wide and shows the upright screen on its side. The window's top
                // edge at 80 becomes a left edge at column 80, and its 480 by 640 appear as 640 by
                // 480.
                std::memcpy(&seen.Bytes()[(y * kVga.cx + x) * 3], &view.pixels[y * 800 + 80 + x], 3);
            }
        }
        return seen;
    }

    // Declared before the rig and so destroyed after it, as the video window is its child.
    const UniqueWindow owner = NewWindow(u"Owner", WS_VISIBLE);
    std::optional<CameraRig> rig;
    ComPtr<IBaseFilter> renderer;
};

TEST_F(Preview, ShowsTheSourceUprightAlsoAfterAStopAndBlackWhenClean) {
    const OwnedFrame source = Texture(kVga);
    PointCameraAt(source.View());
    Open();
    const auto showsSource = [&] { return Difference(Seen().View(), source.View()) < kSamePicture; };
    EXPECT_TRUE(Eventually(showsSource));

    rig->Stop();
    renderer.As<IZUVVideoRender>()->SetProperty(RendererProperty::CleanFrame, 1);
    EXPECT_EQ(Mean(Seen().View().planes[0]), 0);

    renderer.As<IZUVVideoRender>()->SetProperty(RendererProperty::CleanFrame, 0);
    rig->Run();
    EXPECT_TRUE(Eventually(showsSource));
}

TEST_F(Preview, PassesTouchesOnAndLeavesTheForegroundAlone) {
    Open();
    const HWND video = GetWindow(owner.Get(), GW_CHILD);
    ASSERT_EQ(GetWindowRect(video), RECT::At({0, 80}, {480, 640}));
    platform::InjectTouch({400, 240}, platform::TouchAction::Down);
    const auto touch = AwaitMessage(owner.Get(), WM_LBUTTONDOWN);
    ASSERT_TRUE(touch);
    // The touch is 400 down the upright screen and the window starts at 80, which leaves 320 from
    // the window's top.
    EXPECT_EQ(HIWORD(touch->lParam), 400 - 80);
    EXPECT_EQ(GetForegroundWindow(), owner.Get());

    rig->graph->RemoveFilter(renderer.Get());
    EXPECT_FALSE(IsWindow(video));
}

TEST(ConcurrenceManager, GrantsTheCameraUntilAClaimAndThenAsksItsHolderToClose) {
    // Declared first and so unloaded last, because the function pointers below point into it.
    const UniqueModule library(LoadLibrary(kConcurrenceManagerLibrary));
    auto* const notifyMessage = GetProcAddress<CMGetNotifyMessageFunction>(library.Get(), "gCMGetNotifyMessage");
    auto* const isTaken =
        GetProcAddress<CMIsHigherPriorityAPExistFunction>(library.Get(), "gCMIsHigherPriorityAPExist");
    auto* const release = GetProcAddress<CMFinishReleaseFunction>(library.Get(), "gCMFinishRelease");
    ASSERT_TRUE(notifyMessage && isTaken && release);
    const auto holder = [] { return RegistryGetString(HKEY_LOCAL_MACHINE, kConcurrenceKey, kConcurrenceHolderValue); };
    // Its class is the name later passed to isTaken, which ties this window to the holder that the
    // claim's message is meant for.
    const UniqueWindow worker = NewWindow(u"ombrixCamera", WS_POPUP);

    EXPECT_EQ(isTaken(u"ombrixCamera", u"Camera", 1), 0);
    EXPECT_EQ(holder(), u"ombrixCamera");
    RegistrySetValue(HKEY_LOCAL_MACHINE, kConcurrenceKey, kConcurrenceClaimValue, RegValue::Text(u"VideoCall"));
    EXPECT_TRUE(AwaitMessage(worker.Get(), notifyMessage()));
    release();
    EXPECT_EQ(holder(), std::nullopt);
    // The claim is still in the registry after the release, so the camera is now refused.
    EXPECT_EQ(isTaken(u"ombrixCamera", u"Camera", 1), 1);
}

}  // namespace
}  // namespace test
