#include "app/shooting/stream_settings.h"

#include <gmock/gmock.h>

#include "app/shooting/capacity_estimates.h"
#include "foundation/registry_helpers.h"

namespace {

using enum ProfileType;
using testing::ElementsAre;

constexpr ULONGLONG kMegabyte = 1 << 20;

CaptureProfile LimitedTo(DWORD limit, bool isTime) {
    return {.dwRecLimit = {.enabled = true, .isTime = isTime}, .RecLimitSize = limit};
}

TEST(StreamSettings, SizesOfThePictureAndOfTheSensorsFrame) {
    const struct {
        PictureChoice choice;
        SIZE picture;
        SIZE frame;
    } cases[] = {
        {{.sizeCode = SIZE_2592x1944, .wide = true}, {2592, 1552}, {2592, 1552}},
        {{.sizeCode = SIZE_640x480, .wide = true}, {640, 384}, {640, 384}},
        {{.sizeCode = SIZE_160x120}, {160, 120}, {320, 240}},
        {{.sizeCode = SIZE_3264x2448}, {3264, 2448}, {2592, 1944}},
        {{.sizeCode = SIZE_1280x960, .camera = CameraModule::Second}, {1280, 960}, {640, 480}},
        {{.type = Contact, .sizeCode = SIZE_320x240}, {272, 272}, {272, 272}},
        {{.type = Contact, .sizeCode = SIZE_160x120}, {120, 160}, {240, 320}},
        {{.type = Sport, .sizeCode = SIZE_1280x960}, {640, 480}, {640, 480}},
    };
    for (const auto& [choice, picture, frame] : cases) {
        SCOPED_TRACE(choice.sizeCode);
        EXPECT_EQ(CaptureSizeOf(choice), picture);
        EXPECT_EQ(StillFrameSizeOf(choice, picture, 0), frame);
    }
    EXPECT_EQ(CaptureSizeOf({.properties = PROPERTY_VIDEO, .sizeCode = SIZE_VIDEO_640x480}), (SIZE{640, 480}));
    EXPECT_EQ(CaptureSizeOf({.properties = PROPERTY_VIDEO, .sizeCode = SIZE_640x480}), SIZE{});
}

TEST(StreamSettings, RecordFlagsAndLimits) {
    const struct {
        CaptureProfile profile;
        ULONGLONG freeBytes;
        DWORD flags;
        DWORD value;
    } cases[] = {
        {{}, 1000000, 0xA84, 1000000},
        {{}, 3024000, 0xA84, 2000000},
        {{}, 4096 * kMegabyte + 1024010, 0xA84, 0xFFFFFFFF},
        {LimitedTo(30, true), kMegabyte, 0x984, 30000},
        {LimitedTo(300, false), kMegabyte, 0xA84, 305152},
        {LimitedTo(1, false), kMegabyte, 0xA84, 1024},
    };
    for (const auto& [profile, freeBytes, flags, value] : cases) {
        VideoRecordParams video{.dwFlags = CodecFlagsOf(VideoFormat::Avi, false, true)};
        SetRecordLimit(video, profile, freeBytes);
        EXPECT_EQ(video.dwFlags, flags);
        EXPECT_EQ(video.dwLimitValue, value);
    }
    EXPECT_EQ(CodecFlagsOf(VideoFormat::ThreeG2, true, true), 0x21U);
    EXPECT_EQ(CodecFlagsOf(VideoFormat::ThreeGp, true, false), 0x12U);
}

TEST(Capacity, CountsStillsByTheEstimate) {
    PreferenceValues preferences{.chJpegQuality = QUALITY_FINE};
    preferences.Put(pref::kPanoramaShots, 3);
    const auto count = [&](ULONGLONG freeBytes, ProfileType type) {
        return EstimateRemainingStills(freeBytes, preferences, type, SIZE_1280x960);
    };
    EXPECT_EQ(count(600 * kMegabyte, Photo), 2455U);
    EXPECT_EQ(count(600 * kMegabyte, Panorama), 2455U / 3);
    EXPECT_EQ(count(500000, Photo), 0U);
    EXPECT_EQ(count(kMegabyte << 30, Photo), 99999999U);

    constexpr std::u16string_view kEstimate = u"SOFTWARE\\Ombrix\\CAMERA\\Image\\JpegQuality\\Fine\\1MSize";
    WriteRegDword(kEstimate, 1000);
    EXPECT_EQ(count(522000, Photo), 10U);
    WriteRegDword(kEstimate, 0);
    EXPECT_EQ(count(600 * kMegabyte, Photo), 2455U);
    preferences.chJpegQuality = 0;
    EXPECT_EQ(count(600 * kMegabyte, Photo), 2455U);
}

TEST(Capacity, CountsSecondsWithinTheLimit) {
    PreferenceValues preferences{.nVideoFormat = VideoFormat::Mp4};
    preferences.Put(pref::kRecordAudio, true);
    const auto seconds = [&](const CaptureProfile& profile, DWORD sizeCode) {
        return EstimateRemainingSeconds(1024000 + 100 * 18048, preferences, profile, sizeCode);
    };
    EXPECT_EQ(seconds({}, SIZE_320x240), 100U);
    EXPECT_EQ(seconds(LimitedTo(30, true), SIZE_320x240), 30U);
    EXPECT_EQ(seconds(LimitedTo(300, false), SIZE_320x240), 17U);

    preferences = {.nVideoFormat = VideoFormat::Avi};
    EXPECT_EQ(seconds({}, SIZE_640x480), 359999U) << "a size without a byte rate";
}

TEST(Capacity, AMessagingLimitHoldsNoWholeSecondOfAviAtVga) {
    WriteRegDword(u"Software\\Ombrix\\Camera\\Recparam\\Mp4VGA\\BitRate", 2000000);
    PreferenceValues preferences{.nVideoFormat = VideoFormat::Avi};
    preferences.Put(pref::kRecordAudio, true);
    const CaptureProfile limit = LimitedTo(300, false);
    EXPECT_EQ(EstimateRemainingSeconds(kMegabyte << 10, preferences, limit, SIZE_VIDEO_640x480), 0U);
    preferences.nVideoFormat = VideoFormat::Mp4;
    EXPECT_EQ(EstimateRemainingSeconds(kMegabyte << 10, preferences, limit, SIZE_VIDEO_640x480), 1U);
}

TEST(Capacity, SelectsTheLimitOfItsOwnKind) {
    const RecordLimitList list = ParseRecordLimitList(u"100|200|-1|5|100", LimitedTo(100, true));
    EXPECT_THAT(list.entries, ElementsAre(100, 200, 5, 100));
    EXPECT_EQ(list.firstTime, 2);
    EXPECT_EQ(list.selected, 3);
    EXPECT_EQ(ParseRecordLimitList(u"100|200|-1|200", LimitedTo(200, false)).selected, 1);
}

}  // namespace
