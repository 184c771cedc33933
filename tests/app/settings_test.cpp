#include <gtest/gtest.h>

#include <cstring>

#include "app/registry_paths.h"
#include "app/settings/capture_profile.h"
#include "app/settings/maker_values.h"
#include "foundation/registry_helpers.h"

namespace {

void SetMakerValue(std::u16string_view groupAndName, DWORD value) {
    ASSERT_TRUE(WriteRegDword(MakerPath(groupAndName), value));
}

TEST(Preferences, KeepTheirBitsWhereStoredRecordsHaveThem) {
    SetMakerValue(u"General\\EnableGrid", 1);
    SetMakerValue(u"General\\FilenameType", 2);
    SetMakerValue(u"Captparam\\SportCount", 3);
    SetMakerValue(u"Captparam\\SnapDirection", 2);
    SetMakerValue(u"Captparam\\PanoramaShoots", 5);
    PreferenceValues values = DefaultPreferences();
    CompletePreferences(values);
    values.Put(pref::kProfileIndex, 9);

    EXPECT_EQ(values.dwSettings, 0x8U | 0x40 | 0x1000 | 9 << 13 | 0x200000);
    EXPECT_EQ(values.dwCaptureOptions, 10U | 0x40 | 2 << 7 | 5 << 9 | 0x4000);
    EXPECT_EQ(values.dwDisplayOptions, 2U << 1 | 2 << 3 | 0x2000);
    EXPECT_EQ(values.chJpegQuality, 'U');
    EXPECT_EQ(values.nPositionMaxAge, 300000);
    EXPECT_EQ(values.nEncodeFormat2nd, (std::array<DWORD, 4>{58, 58, 42, 58}));
}

TEST(Preferences, TakeTheFlickerSettingThatTheMakerAllows) {
    const std::tuple<DWORD, DWORD, BYTE> cases[] = {{1, 0, 1}, {0, 0, 4}, {1, 1, 2}, {1, 7, 4}};
    for (const auto& [automatic, selection, expected] : cases) {
        SetMakerValue(u"General\\EnableAutoFlicker", automatic);
        SetMakerValue(u"General\\FlickerSelection", selection);
        EXPECT_EQ(DefaultPreferences().byFlicker, expected) << automatic << " " << selection;
    }
}

TEST(Preferences, OfADamagedRecordAreBroughtIntoRange) {
    for (const int filler : {0x00, 0xFF}) {
        PreferenceValues values;
        std::memset(&values, filler, sizeof values);
        CompletePreferences(values);
        EXPECT_EQ(values.chJpegQuality, 'U');
        EXPECT_NE(values.byFlicker, 0);
        EXPECT_NE(values.byEffect, 0);
        EXPECT_EQ(values.nPhotoSize, 64);
        EXPECT_EQ(values.nZoomIndex, 0);
        EXPECT_LE(values.nVideoFormat, VideoFormat::Messaging);
        EXPECT_EQ(values.nOverlapRatio, 40U);
        EXPECT_EQ(values.Get(pref::kSportCount), filler == 0 ? 1 : 10);
        EXPECT_EQ(values.Get(pref::kPanoramaShots), filler == 0 ? 3 : 6);
    }
}

TEST(Profiles, ReplaceWhatIsOutOfRange) {
    SetMakerValue(u"P1\\MainCamCaptSize", 256);
    SetMakerValue(u"P1\\CaptureFormat", FORMAT_BMP);
    const CaptureProfile photo = ReadCaptureProfile(0).value();
    EXPECT_EQ(photo.CaptSize[CameraModule::Main], SIZE_640x480);
    EXPECT_EQ(photo.CaptureFormat, FORMAT_JPEG);

    SetMakerValue(u"P2\\EncodeFormat", FORMAT_3G2);
    SetMakerValue(u"P2\\CaptureFormat", FORMAT_3G2);
    SetMakerValue(u"P2\\2ndCamCaptSize", SIZE_VIDEO_640x480);
    const CaptureProfile video = ReadCaptureProfile(1).value();
    EXPECT_EQ(video.EncodeFormat, 0x2038U);
    EXPECT_EQ(video.CaptureFormat, FORMAT_MP4);
    EXPECT_EQ(video.CaptSize[CameraModule::Second], SIZE_176x144);
}

TEST(Profiles, ForMmsFollowTheMakersSwitch) {
    SetMakerValue(u"Video\\EnableMMS", 0);
    EXPECT_FALSE(ReadCaptureProfile(2));
    EXPECT_EQ(MakerValue(u"P3\\Enable"), 0U);
    SetMakerValue(u"Video\\EnableMMS", 1);
    EXPECT_TRUE(ReadCaptureProfile(2));
}

TEST(Profiles, StepThroughTheOfferedSizes) {
    constexpr DWORD kOffered = SIZE_640x480 | SIZE_1600x1200;
    EXPECT_EQ(NextOfferedSize(SIZE_640x480, kOffered), SIZE_1600x1200);
    EXPECT_EQ(NextOfferedSize(SIZE_1600x1200, kOffered), SIZE_640x480);
    EXPECT_EQ(NextOfferedSize(SIZE_320x240, 0), SIZE_320x240);

    CaptureProfile profile;
    EXPECT_EQ(profile.OfferedSizeFor(CameraModule::Main, SIZE_320x240), SIZE_3264x2448);
    profile.SupportCaptSize[CameraModule::Main] = kOffered;
    EXPECT_EQ(profile.OfferedSizeFor(CameraModule::Main, SIZE_320x240), SIZE_640x480);
}

}  // namespace
