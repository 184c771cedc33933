// The application's sizes, durations and turns.

#include <gtest/gtest.h>

#include "app/cam_gfunc.h"
#include "app/modes/buffer_sizes.h"
#include "app/screen/arrow_keys.h"
#include "platform/core/text.h"
#include "platform/window/keys.h"

namespace {

TEST(BufferSizes, FollowTheProfileAndItsSize) {
    using enum ProfileType;
    const std::tuple<ProfileType, DWORD, DWORD> cases[] = {
        {Photo, SIZE_1280x960, 1945600},         {Photo, SIZE_640x480, 1638400},    {Photo, SIZE_128x96, 794624},
        {Video, SIZE_176x144, 1638400},          {Panorama, SIZE_640x480, 2560000}, {Sport, SIZE_640x480, 1638400},
        {ProfileType{12}, SIZE_640x480, 102400},
    };
    for (const auto& [type, size, bytes] : cases) {
        EXPECT_EQ(SaveBufferSizeFor(type, size, CameraModule::Main), bytes) << static_cast<int>(type) << " " << size;
    }
}

TEST(BufferSizes, OfAPanoramaGrowInTheDirectionOfThePan) {
    PreferenceValues values{.nOverlapRatio = 40};
    values.Put(pref::kPanoramaShots, 3);
    EXPECT_EQ(PanoramaSizeFor({640, 480}, values), (SIZE{1408, 480}));
    values.Put(pref::kPanDirection, PanDirection::Up);
    EXPECT_EQ(PanoramaSizeFor({640, 480}, values), (SIZE{640, 1056}));
}

TEST(Durations, RoundBeforeTheyAreSplit) {
    using enum CamGFunc::DurationStyle;
    const std::tuple<DWORD, CamGFunc::DurationStyle, bool, std::string> cases[] = {
        {3723456, Hundredths, false, "01:02:03"}, {83456, Hundredths, false, "01:23.46"},
        {83456, Hundredths, true, "00:01:23.46"}, {1996, Hundredths, false, "00:02.00"},
        {1996, Seconds, false, "00:01"},          {83456, Seconds, true, "00:01:23"},
    };
    for (const auto& [milliseconds, style, longForm, text] : cases) {
        EXPECT_EQ(ToUtf8(CamGFunc::FormatDuration(milliseconds, style, longForm)), text);
    }
    EXPECT_EQ(GetTickInterval(0xFFFFFFF0, 16), 31U);
}

TEST(ArrowKeys, TurnWithTheDisplayAndTheControls) {
    using enum OSAngle;
    using enum Rotation;
    const std::tuple<OSAngle, Rotation, UINT> whereLeftGoes[] = {
        {Degrees0, None, VK_LEFT},          {Degrees0, Clockwise90, VK_UP},     {Degrees0, Clockwise270, VK_DOWN},
        {Degrees90, None, VK_UP},           {Degrees90, Clockwise90, VK_RIGHT}, {Degrees90, Clockwise270, VK_LEFT},
        {Degrees270, None, VK_DOWN},        {Degrees270, Clockwise90, VK_LEFT}, {Degrees270, Clockwise270, VK_RIGHT},
        {Degrees180, Clockwise90, VK_LEFT},
    };
    for (const auto& [display, controls, key] : whereLeftGoes) {
        const Rotation turn = ArrowTurnFor(display, controls);
        EXPECT_EQ(TurnArrowKey(VK_LEFT, turn), key);
        EXPECT_EQ(TurnArrowKey(key, Inverse(turn)), VK_LEFT);
        EXPECT_EQ(TurnArrowKey(VK_RETURN, turn), VK_RETURN);
    }
}

}  // namespace
