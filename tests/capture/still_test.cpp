// Stills through the middle layer.

#include "camera_rig.h"
#include "foundation/messages.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/media/color_format.h"
#include "platform/media/exif_settings.h"
#include "support/process.h"

namespace test {
namespace {

using Still = CameraRig;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Top left, top right, bottom left, bottom right.
std::vector<Hue> CornersOf(const Photo& photo) {
    const auto [width, height] = photo.size;
    return {photo.HueAt({9, 9}), photo.HueAt({width - 9, 9}), photo.HueAt({9, height - 9}),
            photo.HueAt({width - 9, height - 9})};
}

/// The focus runs, pre-flashes and triggers that the driver has seen since the last call.
std::vector<std::string> TakeShotSteps(std::size_t& linesSeen) {
    const auto journal = platform::ReadJournal();
    std::vector<std::string> steps;
    for (; linesSeen < journal.size(); ++linesSeen) {
        const std::string& line = journal[linesSeen];
        if (line.starts_with("driver property 15 ") || line.starts_with("driver property 45 ")) {
            steps.push_back(line.substr(std::string_view("driver property ").size()));
        } else if (line.starts_with("driver trigger")) {
            steps.emplace_back("trigger");
        }
    }
    return steps;
}

TEST_F(Still, ShowsTheSourceAtTheAskedSizeAndTurn) {
    UseChartAsSource();
    ASSERT_TRUE(Preview(StillProfile({1280, 960})));
    ExifSettingParams exif{.cbSize = sizeof exif, .szOwner = u"Ada"};
    ASSERT_TRUE(m_layer.SetProperty(CAMERA_EXIF_INFO, &exif));
    ASSERT_TRUE(Shoot());

    Photo photo = LoadPhoto(kPhotoPath);
    EXPECT_EQ(photo.size, (SIZE{1280, 960}));
    EXPECT_THAT(CornersOf(photo), ElementsAre(Hue::Red, Hue::Green, Hue::Blue, Hue::Gray));
    EXPECT_THAT(OutputOf({"exiftool", "-EXIF:all", HostPath(kPhotoPath)}), testing::HasSubstr("Ada"));
    EXPECT_EQ(CountReceived({WM_DSHOW_CAM_FINISH_SAVE_IMAGE}), 1);
    EXPECT_TRUE(Eventually([&] { return m_frames == 1; }));
    EXPECT_EQ(m_frameBytes, RawFrameSize(kVga, ColorFormat::Rgb565));

    m_profile.jpeg.dwRotation = JPEG_ROTATE_90;
    ASSERT_TRUE(Shoot());
    photo = LoadPhoto(kPhotoPath);
    EXPECT_EQ(photo.size, (SIZE{960, 1280}));
    EXPECT_THAT(CornersOf(photo), ElementsAre(Hue::Blue, Hue::Red, Hue::Gray, Hue::Green));
}

TEST_F(Still, EachSettingChangesThePixels) {
    UseChartAsSource();
    ASSERT_TRUE(platform::SetHardware("light", "low"));
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    ASSERT_TRUE(Shoot());
    const Photo plain = LoadPhoto(kPhotoPath);

    const struct {
        CameraPropertyId id;
        LONG value;
        LONG neutral;
    } settings[] = {
        {CAMERA_BRIGHTNESS, 8, 4},
        {CAMERA_CONTRAST, 4, 2},
        {CAMERA_SATURATION, 0, 2},
        {CAMERA_SHARPNESS, 4, 2},
        {CAMERA_WHITEBALANCE, WHITE_BALANCE_2800K, WHITE_BALANCE_AUTO},
        {CAMERA_ISO, 16, 0},
        {CAMERA_EFFECT, 2, 1},
        {CAMERA_EFFECT, 4, 1},
        {CAMERA_EFFECT, 8, 1},
        {CAMERA_EFFECT, 16, 1},
        {CAMERA_EFFECT, 256, 1},
        {CAMERA_ZOOM, 20, 0},
        {CAMERA_FLASH, CAMERA_FLASH_ON, CAMERA_FLASH_OFF},
    };
    for (const auto& [id, value, neutral] : settings) {
        ASSERT_TRUE(m_layer.SetProperty(id, value));
        ASSERT_TRUE(Shoot());
        EXPECT_GT(LoadPhoto(kPhotoPath).DistanceTo(plain), 1) << "property " << id << " at " << value;
        ASSERT_TRUE(m_layer.SetProperty(id, neutral));
    }
    ASSERT_TRUE(Shoot());
    EXPECT_LT(LoadPhoto(kPhotoPath).DistanceTo(plain), 0.1);
}

TEST_F(Still, FocusAndPreFlashComeBeforeTheTriggerAsFlashAndLightDemand) {
    const struct {
        CameraFlashMode flash;
        const char* light;
        FocusMechanism focus;
        std::vector<std::string> steps;
    } cases[] = {
        {CAMERA_FLASH_AUTO, "low", FOCUS_MECHANISM_NORMAL, {"15 4", "45 0", "trigger"}},
        {CAMERA_FLASH_AUTO, "low", FOCUS_MECHANISM_TOUCH, {"15 3", "45 0", "trigger"}},
        {CAMERA_FLASH_AUTO, "bright", FOCUS_MECHANISM_NORMAL, {"trigger"}},
        {CAMERA_FLASH_ON, "low", FOCUS_MECHANISM_NORMAL, {"45 0", "trigger"}},
        {CAMERA_FLASH_OFF, "low", FOCUS_MECHANISM_NORMAL, {"trigger"}},
    };
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    std::size_t linesSeen = 0;
    for (const auto& [flash, light, focus, steps] : cases) {
        ASSERT_TRUE(platform::SetHardware("light", light));
        ASSERT_TRUE(m_layer.SetProperty(CAMERA_FLASH, flash));
        ASSERT_TRUE(m_layer.SetProperty(CAMERA_FOCUS_MECHANISM, focus));
        ASSERT_TRUE(Shoot());
        EXPECT_THAT(TakeShotSteps(linesSeen), ElementsAreArray(steps))
            << "flash " << flash << " in " << light << " light";
    }
}

TEST_F(Still, ASizeThatTheDriverLacksKeepsTheOneBefore) {
    ASSERT_TRUE(WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\Common\\Custom5M_Resolution_For_4_3", 1));
    ASSERT_TRUE(Preview(StillProfile({2592, 1944})));
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(LoadPhoto(kPhotoPath).size, (SIZE{2592, 1952}));

    ASSERT_TRUE(m_layer.SetProperty(CAMERA_STILL_IMAGE_SIZE, kVga));
    ASSERT_TRUE(m_layer.SetProperty(CAMERA_STILL_IMAGE_SIZE, SIZE{0, 384}));
    EXPECT_TRUE(PreviewRuns());
    ASSERT_TRUE(Preview(StillProfile({123, 45})));
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(LoadPhoto(kPhotoPath).size, (SIZE{640, 384}));
}

TEST_F(Still, APlainPhotoAfterACustomModeIsAJpegAgain) {
    for (const DWORD mode : {PROPERTY_THEME_FILTER, PROPERTY_PANORAMA_FILTER}) {
        for (const SIZE size : {kVga, SIZE{123, 45}}) {
            ASSERT_TRUE(Preview(StillProfile(kVga, mode)));
            ASSERT_TRUE(Preview(StillProfile(size)));
            ASSERT_TRUE(Shoot());
            EXPECT_EQ(LoadPhoto(kPhotoPath).size, kVga);
            DeleteFile(kPhotoPath);
        }
    }
}

TEST_F(Still, ASeriesDeliversFramesUntilItEndsAndWritesNoFile) {
    constexpr SIZE kSize{320, 240};
    ASSERT_TRUE(Preview(StillProfile(kSize)));
    m_profile.camera.bFrameStream = true;
    ASSERT_TRUE(Begin(StreamKind::Still, kPhotoPath));
    EXPECT_TRUE(Eventually([&] { return m_frames >= 5; }));
    EXPECT_EQ(m_frameBytes, RawFrameSize(kSize, ColorFormat::Yuv420SemiPlanar));
    EXPECT_TRUE(m_layer.EndCam());
    EXPECT_FALSE(PathExists(kPhotoPath));

    ASSERT_TRUE(Preview(StillProfile(kSize)));
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(LoadPhoto(kPhotoPath).size, kSize);
}

TEST_F(Still, AfterAFailedBeginThePreviewRunsAndAPhotoIsSaved) {
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    CamMiddleLayerParams profile = std::exchange(m_profile, StillProfile({0, 0}));
    EXPECT_FALSE(Begin(StreamKind::Still, kPhotoPath));

    ASSERT_TRUE(Preview(profile));
    EXPECT_TRUE(PreviewRuns());
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(LoadPhoto(kPhotoPath).size, kVga);
}

TEST_F(Still, AFailedWriteFailsTheEndAndTheNextPhotoIsSaved) {
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    ASSERT_TRUE(platform::SetHardware("fault", "write"));
    ASSERT_TRUE(Begin(StreamKind::Still, kPhotoPath));
    EXPECT_TRUE(Receives({WM_DSHOW_CAM_FINISH_SAVE_IMAGE}));
    EXPECT_FALSE(m_layer.EndCam());
    EXPECT_FALSE(PathExists(kPhotoPath));

    ASSERT_TRUE(platform::SetHardware("fault", "none"));
    ASSERT_TRUE(m_layer.BeginCam(m_profile));
    EXPECT_TRUE(PreviewRuns());
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(LoadPhoto(kPhotoPath).size, kVga);
}

}  // namespace
}  // namespace test
