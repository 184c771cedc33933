// The driver's sources, settings, messages, stills and series.
#include <functional>

#include "camera_rig.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/phone_folder.h"
#include "platform/core/registry.h"
#include "platform/media/date_stamp_record.h"
#include "platform/media/exif_settings.h"
#include "support/process.h"

namespace test {
namespace {

using platform::SetHardware;
using testing::ElementsAre;
using testing::HasSubstr;

// Drives the camera driver through a CameraRig: a test sets the simulated hardware, the
// CAMERA_SOURCE variable or driver properties, takes a photo or reads a driver message, and
// compares pictures by mean level and difference. The tests choose what the sensor shows before
// they build a rig, and set properties on it afterwards. PhotoBy serves those that need one small
// photo, while the Still fixture uses a fixed texture and VGA stills. Raw frames arrive as tokens
// in messages, which FrameOf turns into views.
constexpr SIZE kSmall{320, 240};
constexpr SIZE kVga{640, 480};
constexpr RECT kWholeVga = RECT::At({}, kVga);

// Finds the frame by the token in param1 and checks the byte count in param2. The view owns no
// pixels, so it shows whatever is written there later. A wrong count is reported, but the view is
// still made.
ConstFrame FrameOf(const CamDriverMsg& message, SIZE size, ColorFormat format) {
    EXPECT_EQ(message.dwMsgID, STILL_ACTION_SCREEN_ID);
    EXPECT_EQ(message.param2, RawFrameSize(size, format));
    return ConstFrame::Over(ResolveFrameToken(message.param1), size, format);
}

// Each call builds a rig and destroys it on return, so two calls give photos from separate loads
// of the camera.
OwnedFrame PhotoBy(int device, SIZE size = kSmall) {
    CameraRig rig(device);
    rig.ConnectStills(size);
    return rig.Photo();
}

TEST(Sensor, SceneMovesAndTheSecondCameraSeesAnother) {
    const OwnedFrame first = PhotoBy(0);
    EXPECT_GT(Difference(PhotoBy(1).View(), first.View()), 30);
    EXPECT_TRUE(Eventually([&] { return Difference(PhotoBy(0).View(), first.View()) > 0.05; }));
}

TEST(Sensor, FillsTheFrameWithTheMiddleOfAPngFile) {
    const std::string path = platform::PhoneFolder() / "odd name:1.png";
    // The canvas is 300 by 120, white from column 50 to 250 with black bars at both sides. A 4 to
    // 3 frame cut from its middle is 160 by 120, columns 70 to 230, and so all white. A squeezed
    // or letterboxed picture would bring in black and lower the mean.
    OutputOf({"ffmpeg", "-f", "lavfi", "-i", "color=white:s=200x120,pad=300:120:50:0:black", "-frames:v", "1",
              "file:" + path});
    setenv("CAMERA_SOURCE", path.c_str(), 1);
    EXPECT_GT(Mean(PhotoBy(0).View().planes[0]), 250);
}

TEST(Sensor, PlaysAVideoFileInALoop) {
    const std::string path = platform::PhoneFolder() / "blink.mp4";
    OutputOf({"ffmpeg", "-f", "lavfi", "-i", "color=white:s=64x48:d=0.6,fade=in:st=0.3:d=0.01", path});
    setenv("CAMERA_SOURCE", path.c_str(), 1);
    CameraRig rig;
    rig.ConnectStills(kSmall);
    // One pass of the clip is black for 0.3 seconds and then white, so black after white can be
    // seen only once the clip has started again.
    for (const double level : {255, 0, 255}) {
        EXPECT_TRUE(Eventually([&] { return std::abs(Mean(rig.Photo().View().planes[0]) - level) < 3; })) << level;
    }
}

TEST(Sensor, ThatCannotBeOpenedFailsTheLoadAndSaysWhy) {
    platform::WriteWholeFile(u"\\cut.jpg", std::vector<BYTE>{0xFF, 0xD8, 0xFF, 0xE0});
    platform::WriteWholeFile(u"\\text.mp4", std::vector<BYTE>(100, 'x'));
    for (const std::string& source :
         {HostPath(u"\\cut.jpg"), HostPath(u"\\text.mp4"), std::string("/no/file"), std::string("/dev/null")}) {
        setenv("CAMERA_SOURCE", source.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(FAILED(LoadCamera(Create(CLSID_VideoCapture))));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(source));
    }
    // Without this the load would still fail on the last source, and the no-camera fault would go
    // untested.
    unsetenv("CAMERA_SOURCE");
    SetHardware("fault", "no-camera");
    EXPECT_TRUE(FAILED(LoadCamera(Create(CLSID_VideoCapture))));
}

TEST(Driver, AnswersFocusCommandsAndThePreFlash) {
    struct Case {
        const char* focus;
        LONG command;
        std::optional<DWORD> status;
    };
    const CameraRig rig;
    // Command 1 reports the simulated focus result as status 0 or 1. Commands 3 and 4 give status
    // 3, one tried with focus failing and the other with it succeeding.
    for (const auto& [focus, command, status] : std::initializer_list<Case>{{"ok", 1, 0},
                                                                            {"ok", 0x34FF, 0},
                                                                            {"fail", 1, 1},
                                                                            {"fail", 3, 3},
                                                                            {"ok", 4, 3},
                                                                            {"ok", 0, {}},
                                                                            {"ok", 2, {}}}) {
        SCOPED_TRACE(command);
        SetHardware("focus", focus);
        rig.Set(DriverProperty::AutoFocus, command);
        // The queue is looked at without a wait, so an answer must be there when Set returns.
        // Taking it below leaves the queue empty for the next case.
        ASSERT_EQ(rig.HasMessage(), status.has_value());
        if (status) {
            const CamDriverMsg message = rig.NextMessage();
            EXPECT_EQ(std::tie(message.dwMsgID, message.dwSize, message.dwStatus), std::tuple(0U, 20U, *status));
        }
    }
    // A full queue does not hold the driver up.
    for (DWORD i = 0; i < 2 * kCamDriverQueueLength; ++i) {
        // Nothing reads the queue during these sends, twice what it holds, so a driver that waited
        // for room would hang here.
        rig.Set(DriverProperty::PreFlash, 0);
    }
    EXPECT_EQ(rig.NextMessage().dwMsgID, PREFLASH_LIGHT_ID);
    EXPECT_THAT(platform::ReadJournal(), testing::IsSupersetOf({"driver property 15 4", "driver property 45 0"}));
}

TEST(Driver, ReadsLowLightForTheFlashAndRefusesWhatIsOutOfRange) {
    const CameraRig rig;
    rig.Set(DriverProperty::Flash, DriverFlashMode::Auto);
    EXPECT_EQ(rig.Get(DriverProperty::Flash), 0);
    SetHardware("light", "low");
    EXPECT_EQ(rig.Get(DriverProperty::Flash), 1);

    EXPECT_EQ(rig.Set(DriverProperty::Zoom, 51), S_OK);
    EXPECT_EQ(rig.Set(DriverProperty::Zoom, 52), E_INVALIDARG);
    // The number is small enough, but it comes in two bytes instead of a LONG's four, and is
    // refused for that.
    EXPECT_EQ(rig.Set(DriverProperty::Zoom, WORD{1}), E_INVALIDARG);
    EXPECT_EQ(rig.Get(DriverProperty::Zoom), 51);
    EXPECT_EQ(rig.Set(DriverProperty::JpegRotation, 45), E_INVALIDARG);
    EXPECT_EQ(rig.camera.As<IAMVideoProcAmp>()->Set(VideoProcAmp_Brightness, 9, VideoProcAmp_Flags_Manual),
              E_INVALIDARG);

    rig.camera.As<IAMCameraControl>()->Set(CameraControl_Effect, 3, VideoProcAmp_Flags_Manual);
    EXPECT_EQ(rig.Get(DriverProperty::Effect), static_cast<LONG>(DriverEffect::Sepia));
}

/// The mean distance of a plane's samples from the middle level.
double Spread(const ConstPlane& plane) {
    double sum = 0;
    for (const BYTE value : std::span(plane.data, plane.size.cx * plane.size.cy)) {
        sum += std::abs(value - 128);
    }
    return sum / plane.size.cx / plane.size.cy;
}

TEST(Driver, EachSettingMovesThePictureItsOwnWay) {
    using Measure = double (*)(const ConstFrame&);
    using Change = std::function<void(const CameraRig&)>;
    const Measure light = [](const ConstFrame& f) { return Mean(f.planes[0]); };
    const Measure blue = [](const ConstFrame& f) { return Mean(f.planes[1]); };
    const Measure contrast = [](const ConstFrame& f) { return Spread(f.planes[0]); };
    const Measure colour = [](const ConstFrame& f) { return Spread(f.planes[1]); };
    const Measure edges = [](const ConstFrame& f) {
        // Compares the picture with itself moved two columns: the sharper the edges, the larger
        // the difference. An even step keeps chroma samples, which span two columns, aligned.
        return 10 * Difference(Part(f, {0, 0, 300, 200}).View(), Part(f, {2, 0, 302, 200}).View());
    };
    const auto level = [](LONG property, LONG value) -> Change {
        return [=](const CameraRig& rig) {
            rig.camera.As<IAMVideoProcAmp>()->Set(property, value, VideoProcAmp_Flags_Manual);
        };
    };
    const auto effect = [](LONG value) -> Change {
        return [=](const CameraRig& rig) { rig.Set(DriverProperty::Effect, value); };
    };
    const auto inLowLight = [](DriverFlashMode mode) -> Change {
        return [=](const CameraRig& rig) {
            // Nothing in the loop makes the light normal again, so the cases that use this have to
            // stay at the end of the table.
            SetHardware("light", "low");
            rig.Set(DriverProperty::Flash, mode);
        };
    };
    struct Case {
        const char* name;
        Change change;
        Measure measure;
        // Both limits are inclusive and apply to the change from the plain photo. With 0 and 0 the
        // measure must not move at all, as when the effect is off.
        double least;
        double most;
    };
    const Case cases[] = {
        {"brighter", level(VideoProcAmp_Brightness, 5), light, 10, 30},
        {"darkest", level(VideoProcAmp_Brightness, 0), light, -90, -40},
        {"contrast", level(VideoProcAmp_Contrast, 4), contrast, 3, 20},
        {"paler", level(VideoProcAmp_Saturation, 0), colour, -30, -5},
        {"sharper", level(VideoProcAmp_Sharpness, 4), edges, 3, 99},
        {"softer", level(VideoProcAmp_Sharpness, 0), edges, -99, -3},
        {"tungsten", level(VideoProcAmp_WhiteBalance, 2800), blue, 10, 40},
        {"cloudy", level(VideoProcAmp_WhiteBalance, 7500), blue, -15, -3},
        {"ISO 100", level(VideoProcAmp_Gain, 100), light, -30, -5},
        {"ISO 1600", level(VideoProcAmp_Gain, 1600), light, 5, 40},
        {"grayscale", effect(2), colour, -99, -10},
        {"sepia", effect(4), blue, -30, -10},
        {"solarize", effect(16), light, 30, 128},
        {"cool light", effect(256), blue, -15, -3},
        {"effect off", effect(242), light, 0, 0},
        {"low light", inLowLight(DriverFlashMode::Off), light, -128, -60},
        {"flash", inLowLight(DriverFlashMode::Auto), light, -20, -1},
    };
    // A still picture, since the sensor's own scene moves and would add changes that no setting
    // made.
    PointCameraAt(Texture(kSmall).View());
    const OwnedFrame plain = PhotoBy(0);
    for (const auto& [name, change, measure, least, most] : cases) {
        CameraRig rig;
        rig.ConnectStills(kSmall);
        change(rig);
        EXPECT_THAT(measure(rig.Photo().View()) - measure(plain.View()),
                    testing::AllOf(testing::Ge(least), testing::Le(most)))
            << name;
    }
}

class Still : public testing::Test {
protected:
    Still() {
        PointCameraAt(source.View());
        // The rig is optional so that it can be built here, after the camera has been pointed at
        // the source.
        rig.emplace();
        rig->ConnectStills(kVga);
    }

    /// White in its left half and transparent in its right, and partly below the frame.
    HRESULT SetStamp(ColorFormat format = ColorFormat::Yuv420SemiPlanar) const {
        constexpr SIZE kSize{200, 50};
        std::vector<BYTE> pixels(RawFrameSize(kSize, ColorFormat::Rgb888));
        for (int y = 0; y < kSize.cy; ++y) {
            // Half a row is 100 pixels or 300 bytes of white; the rest stays zero, which the stamp
            // treats as transparent.
            std::fill_n(&pixels[y * kSize.cx * 3], kSize.cx * 3 / 2, 255);
        }
        // The stamp reaches from 440, 438 to 640, 488, so its last 8 rows fall below the 480 of
        // the frame. The pixels are freed on return, before a photo is taken.
        return rig->Set(DriverProperty::DateStamp,
                        DateStampRecord{pixels.data(), kSize, {640, 488}, {440, 438}, format});
    }

    static bool IsStamped(const ConstFrame& frame) { return Mean(frame.planes[0].Cropped({440, 438, 540, 480})) > 245; }

    const OwnedFrame source = Texture(kVga);
    std::optional<CameraRig> rig;
};

TEST_F(Still, IsZoomedAndTurnedAndItsReviewFrameIsNotTurned) {
    rig->SetFormat(PIN_CATEGORY_PREVIEW, {480, 480});
    rig->Set(DriverProperty::Zoom, 10);
    rig->Set(DriverProperty::JpegRotation, 90);
    const OwnedFrame photo = rig->Photo();
    EXPECT_EQ(photo.View().size, kVga.Exchanged());
    EXPECT_EQ(photo.View().format, ColorFormat::Yuv420Planar);
    // Zoom 10 doubles the picture: the middle 320 by 240 of the source fills the photo, which is
    // then turned to 480 by 640.
    EXPECT_LT(Difference(photo.View(), Part(source.View(), {160, 120, 480, 360}, Rotation::Clockwise90).View()),
              kSamePicture);

    const CamDriverMsg message = rig->NextMessage();
    EXPECT_FALSE(rig->HasMessage());
    rig.reset();
    // The rig is gone, yet the frame must still be readable. The square preview takes 240 of the
    // zoomed part's 320 columns, from 160 + 40 to 480 - 40.
    EXPECT_LT(
        Difference(FrameOf(message, {480, 480}, ColorFormat::Rgb565), Part(source.View(), {200, 120, 440, 360}).View()),
        6);
}

TEST_F(Still, CarriesWellFormedExifWithPositionAndThumbnail) {
    RegistrySetValue(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Ombrix\\CAMERA\\Captparam\\ExifInfo", u"NEXTFILENAME",
                     RegValue::Text(u"IMAG0042"));
    GPS_POSITION position{.dwValidFields = GPS_VALID_LATITUDE | GPS_VALID_LONGITUDE | GPS_VALID_UTC_TIME,
                          .stUTCTime = {2009, 3, 0, 7, 14, 5, 9},
                          .dblLatitude = -33.8688,
                          .dblLongitude = 151.25};
    ASSERT_EQ(rig->Set(DriverProperty::ExifInfo, ExifSettingParams{sizeof(ExifSettingParams), TRUE, &position, u"Ada"}),
              S_OK);
    // Cleared before the photo, so the coordinates expected below must have been taken when the
    // property was set.
    position = {};
    rig->Photo();
    // Prints bare values in the order asked for and skips absent tags. No value is expected for
    // Warning, so a warning would add a line and fail the match.
    EXPECT_THAT(SplitLines(OutputOf({"exiftool", "-n", "-s3", "-Validate", "-Warning", "-ImageDescription", "-Make",
                                     "-Artist", "-Flash", "-ExifImageWidth", "-GPSPosition", "-GPSDateTime",
                                     "-ThumbnailImage", HostPath(u"\\photo.jpg")})),
                ElementsAre("0 0 0", "IMAG0042.JPG", "Ombrix", "Ada", "1", "640", "-33.8688 151.25",
                            "2009:03:07 14:05:09Z", HasSubstr("Binary data")));
}

TEST_F(Still, HasTheStampBeforeTheTurnAndForOneTriggerOnly) {
    ASSERT_EQ(SetStamp(), S_OK);
    rig->Set(DriverProperty::JpegRotation, 180);
    // Turns the photo back upright. A stamp drawn after the turn would now be in the opposite
    // corner.
    const OwnedFrame stamped = Part(rig->Photo().View(), kWholeVga, Rotation::Half);
    EXPECT_TRUE(IsStamped(stamped.View()));
    constexpr RECT kTransparent{544, 438, 640, 480};
    EXPECT_LT(Difference(Part(stamped.View(), kTransparent).View(), Part(source.View(), kTransparent).View()),
              kSamePicture);

    rig->Set(DriverProperty::JpegRotation, 0);
    // A planar stamp is accepted but not drawn, and the earlier one must not come back either.
    ASSERT_EQ(SetStamp(ColorFormat::Yuv420Planar), S_OK);
    EXPECT_FALSE(IsStamped(rig->Photo().View()));
}

TEST_F(Still, EveryTriggerIsAnsweredOnceAndAFailureLeavesNoFile) {
    CreateDirectory(u"\\out");
    EXPECT_EQ(rig->Shoot(u""), EC_CAP_FILE_COMPLETED);
    EXPECT_EQ(rig->Shoot(u"\\no folder\\a.jpg"), EC_CAP_FILE_WRITE_ERROR);
    for (const auto& [name, value] : {std::pair{"fault", "lost-frame"}, {"fault", "write"}, {"free-space", "5000"}}) {
        // Clears the fault of the previous round, so that the last case fails for want of space
        // alone.
        SetHardware("fault", "none");
        SetHardware(name, value);
        EXPECT_EQ(rig->Shoot(u"\\out\\a.jpg"), EC_CAP_FILE_WRITE_ERROR) << value;
    }
    rig->Stop();
    EXPECT_FALSE(rig->HasEvent());
    EXPECT_THAT(FindFiles(u"\\out\\*"), testing::IsEmpty());
}

TEST_F(Still, SeriesSendsStampedFramesOneAtATimeAndWritesNothing) {
    rig->Set(DriverProperty::FrameStream, 1);
    SetStamp();
    EXPECT_EQ(rig->Shoot(u"\\series.jpg"), EC_CAP_FILE_COMPLETED);
    for (int shot = 0; shot < 6; ++shot) {
        const CamDriverMsg message = rig->NextMessage();
        const ConstFrame frame = FrameOf(message, kVga, ColorFormat::Yuv420SemiPlanar);
        ASSERT_TRUE(frame && IsStamped(frame));
        EXPECT_NEAR(frame.planes[1].data[0], source.View().planes[2].data[0], 3);

        // Marks the frame in place and lets an eighth of a second of graph time pass. The next
        // message is waiting unread, and the driver must not write over the marked frame
        // meanwhile.
        std::ranges::fill(ResolveFrameToken(message.param1), 7);
        const REFERENCE_TIME someFramesLater = rig->Position() + kReferenceTimePerSecond / 8;
        ASSERT_TRUE(Eventually([&] { return rig->HasMessage() && rig->Position() > someFramesLater; }));
        EXPECT_EQ(Mean(frame.planes[0]), 7);
    }
    rig->Stop();
    // The loop ended with one message waiting; after it none may follow.
    rig->NextMessage();
    EXPECT_FALSE(rig->HasMessage());
    EXPECT_FALSE(rig->HasEvent());
    EXPECT_EQ(HostPath(u"\\series.jpg"), "missing");
}

}  // namespace
}  // namespace test
