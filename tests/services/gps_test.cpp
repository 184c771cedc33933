/*
 * Checks how a position is kept and aged by CCameraGPS and CGPSControl. The simulated device gives
 * coordinates or none, and the tests then vary the window or age that a remembered position may
 * have. A position lives from InitialGPS until CloseDevice, while RefreshPosition and GetPosition
 * decide whether it is still young enough to use.
 */
#include "platform/core/clock.h"
#include "services/camera_gps.h"
#include "support/device_bench.h"

namespace {

using test::JournalStartingWith;
using test::SetDevice;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr DWORD kForever = 0xFFFFFFFF;

TEST(CameraGps, NeverOpensTheDeviceWithoutItsService) {
    CCameraGPS gps;
    SetDevice("gps-service", "off");
    EXPECT_FALSE(gps.InitialGPS());
    SetDevice("gps-service", "on");
    SetDevice("absent", "gps");
    EXPECT_FALSE(gps.InitialGPS());
    EXPECT_THAT(JournalStartingWith("gps"), IsEmpty());
}

TEST(CameraGps, KeepsAFixUntilTheDeviceIsClosed) {
    CCameraGPS gps;
    gps.SetValidityWindow(kForever);
    ASSERT_TRUE(gps.InitialGPS());
    // Starts as true so that the check below proves that RefreshPosition writes it even when it
    // returns false.
    bool validNow = true;
    EXPECT_FALSE(gps.RefreshPosition(validNow)) << "there is no fix yet, however wide the window";
    EXPECT_FALSE(validNow);

    SetDevice("gps", "-33.8688,151.2093");
    ASSERT_TRUE(gps.InitialGPS());
    // Longitude is not among the valid fields, so the reading is refused and the latitude stays
    // -33.8688 instead of becoming 1.
    EXPECT_FALSE(gps.StorePosition({.dwValidFields = GPS_VALID_UTC_TIME | GPS_VALID_LATITUDE, .dblLatitude = 1}));
    EXPECT_TRUE(gps.IsPositionValid());
    EXPECT_DOUBLE_EQ(gps.CopyPosition().dblLatitude, -33.8688);
    EXPECT_DOUBLE_EQ(gps.CopyPosition().dblLongitude, 151.2093);

    gps.CloseDevice();
    EXPECT_FALSE(gps.IsPositionValid());
    EXPECT_FALSE(gps.RefreshPosition(validNow));
    // InitialGPS succeeded twice, yet the journal has one open: the second call used the device
    // that was already open.
    EXPECT_THAT(JournalStartingWith("gps"), ElementsAre("gps open", "gps close"));
}

TEST(CameraGps, BridgesInvalidReadingsForTheValidityWindowAndNoLonger) {
    CCameraGPS gps;
    SetDevice("gps", "48.1,11.5");
    // Taken before the position can arrive, so the time measured from here is never shorter than
    // the position's age.
    const DWORD beforeFix = GetTickCount();
    ASSERT_TRUE(gps.InitialGPS());
    SetDevice("gps-service", "off");

    bool validNow = true;
    gps.SetValidityWindow(kForever);
    EXPECT_TRUE(gps.RefreshPosition(validNow));
    EXPECT_FALSE(validNow);

    constexpr DWORD kWindowMs = 300;
    gps.SetValidityWindow(kWindowMs);
    EXPECT_TRUE(test::Eventually([&] { return !gps.RefreshPosition(validNow); }));
    EXPECT_GE(GetTickCount() - beforeFix, kWindowMs);
    // IsPositionValid does not consult the window: it still says true for the position that
    // RefreshPosition has just refused as too old.
    EXPECT_TRUE(gps.IsPositionValid());
}

TEST(GpsControl, GetsALostFixOnlyWhileItIsYoungEnough) {
    CGPSControl control;
    SetDevice("gps", "48.1,11.5");
    ASSERT_TRUE(control.GPSOpen(nullptr, nullptr));
    EXPECT_NE(control.GetPosition(0).dwValidFields, 0U);
    SetDevice("gps", "none");
    EXPECT_NE(control.GetPosition(kForever).dwValidFields, 0U);
    EXPECT_EQ(control.GetPosition(0).dwValidFields, 0U);
}

}  // namespace
