/*
 * Checks the conversion between the application's levels and codes and the driver's values. Each
 * row is converted to a driver value, and that value is converted back; the two directions are not
 * exact inverses.
 */
#include "capture/graph/property_conversion.h"

#include <gtest/gtest.h>

#include "capture/camera_properties.h"

namespace {

constexpr LONG kAuto = VideoProcAmp_Flags_Auto;
constexpr LONG kManual = VideoProcAmp_Flags_Manual;

constexpr PropertyRange kAroundZero{.min = -10, .max = 10, .defaultValue = 0};
// The default lies off the middle, so levels 1 and 3 fall halfway on either side of it: 10 between
// 0 and 20, and 60 between 20 and 100.
constexpr PropertyRange kLopsided{.min = 0, .max = 100, .defaultValue = 20};
constexpr PropertyRange kDefaultAtMin{.min = 0, .max = 10, .defaultValue = 0};
constexpr PropertyRange kGain{.min = 0, .max = 3200};

TEST(PropertyConversion, LevelsAndCodesFollowTheDriversRange) {
    const struct {
        CameraPropertyId id;
        PropertyRange range;
        LONG set;
        DriverValue sent;
        LONG readBack;
    } cases[] = {
        {CAMERA_BRIGHTNESS, kAroundZero, 0, {-10, kManual}, 0},
        {CAMERA_BRIGHTNESS, kAroundZero, 4, {-2, kManual}, 3},
        {CAMERA_BRIGHTNESS, kAroundZero, 8, {6, kManual}, 6},
        {CAMERA_BRIGHTNESS, kAroundZero, 2'000'000'000, {10, kManual}, 8},
        {CAMERA_BRIGHTNESS, {}, 1, {0, kManual}, 4},
        {CAMERA_CONTRAST, kLopsided, 1, {10, kManual}, 1},
        {CAMERA_SATURATION, kLopsided, 3, {60, kManual}, 3},
        {CAMERA_SHARPNESS, kLopsided, 4, {100, kManual}, 4},
        {CAMERA_CONTRAST, kLopsided, 7, {20, kManual}, 2},
        {CAMERA_CONTRAST, kDefaultAtMin, 0, {0, kManual}, 2},
        {CAMERA_WHITEBALANCE, kAroundZero, WHITE_BALANCE_AUTO, {0, kAuto}, 0},
        {CAMERA_WHITEBALANCE, kAroundZero, WHITE_BALANCE_2800K, {2800, kManual}, 3},
        {CAMERA_WHITEBALANCE, kAroundZero, 20000, {10000, kManual}, 0},
        {CAMERA_ISO, kGain, 8, {800, kManual}, 7},
        {CAMERA_ISO, kGain, 128, {3200, kManual}, 31},
        {CAMERA_ISO, kGain, 150, {150, kAuto}, -1},
        {CAMERA_HUE, kAroundZero, 11, {10, kManual}, 10},
    };
    // Brightness 4 on -10 to 10 is sent as -2, two units a level, but reads back as 3. Too large a
    // level is held at the maximum. Contrast 7 is no known level and sends the default. ISO 8 is
    // sent as 800 and reads back as 7, while 150 matches no code and gives -1.
    for (const auto& [id, range, set, sent, readBack] : cases) {
        SCOPED_TRACE(testing::Message() << "property " << id << " set to " << set);
        EXPECT_EQ(ToDriverValue(id, range, set), sent);
        EXPECT_EQ(ToApplicationValue(id, range, sent.value), readBack);
    }
}

}  // namespace
