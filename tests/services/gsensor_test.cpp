/*
 * Checks the two jobs of the motion sensor code: turning orientation codes into rotations and Exif
 * values, and asking for autofocus once the camera has come to rest after a movement. CGSensor
 * polls on a thread of its own and reports to an Application host and to the window, so most of
 * its tests change a simulated device, let the thread settle and then look at both. Two tests
 * drive SteadinessWatch directly, sample by sample, where exact counts and distances matter.
 */
#include "services/sensor/gsensor.h"

#include <mutex>

#include "foundation/command_ids.h"
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "services/sensor/steadiness_watch.h"
#include "support/device_bench.h"

namespace {

using test::SetDevice;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays the host and records what it is told. The polling thread calls in while the test flips
// flags and reads results, hence the atomics and the mutex.
class Application final : public GSensorHost {
public:
    bool IsPortraitSetting() const override { return portrait; }
    DWORD GetCurrentMode() const override { return 0; }
    bool IsTouchFocusDone() const override { return touchFocusDone; }
    void DropTouchFocus() override { touchFocusDone = false; }

    bool AllowsSteadinessFocus() override {
        // Serves as the clock for LetItSettle, which waits for this count to grow.
        ++passes;
        return inPreview;
    }

    void SetCameraSteady(bool steady) override {
        const std::lock_guard lock(m_mutex);
        m_steadyValues.push_back(steady);
    }

    std::vector<int> SteadyValues() const {
        // The copy is made under the lock because the polling thread may be adding a value at the
        // same moment.
        const std::lock_guard lock(m_mutex);
        return m_steadyValues;
    }

    bool portrait = false;
    std::atomic<bool> inPreview = true;
    std::atomic<bool> touchFocusDone = false;
    std::atomic<int> passes = 0;

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_steadyValues;
};

class GSensor : public testing::Test {
protected:
    /// Lets the polling thread run long enough to have noticed a change and come to a conclusion.
    void LetItSettle() {
        // Eight passes leave room for the longest conclusion: one sample that shows the movement
        // and the four steady ones after it.
        const int target = m_app.passes + 8;
        ASSERT_TRUE(test::Eventually([&] { return m_app.passes >= target; }));
    }

    test::RecordingWindow m_window;
    Application m_app;
    // Declared last and so destroyed first, while the host and the window that it was given still
    // exist.
    CGSensor m_sensor{m_app};
};

TEST_F(GSensor, TurnsSensorCodesIntoRotationsAndExifOrientations) {
    struct Case {
        const char* code;
        int rotation;
        int exif;
        int exifInPortrait;
    };
    // The orientation kept by the sensor changes through this message, whereas
    // GetRealTimeSensorOrientation reads it directly. The loop therefore pumps until both agree.
    m_window.onMessage = [this](MSG message) { m_sensor.OnSensorMessage(message.message, message.wParam); };
    ASSERT_TRUE(m_sensor.Open(m_window.Get()));
    // The portrait setting takes a quarter turn off the Exif value. Code 0 has rotation 2 and Exif
    // 3, which is 180 degrees; in portrait it becomes 6, which is 90 degrees.
    for (const Case& expected : {Case{"0", 2, 3, 6}, {"1", 0, 1, 8}, {"2", 1, 6, 1}, {"3", 3, 8, 3}}) {
        SCOPED_TRACE(expected.code);
        SetDevice("orientation", expected.code);
        DeviceOrientation read{};
        ASSERT_TRUE(m_sensor.GetRealTimeSensorOrientation(read));
        EXPECT_TRUE(m_window.PumpUntil([&] { return m_sensor.GetOrientation() == read; }));
        EXPECT_EQ(m_sensor.GetRotationIndex(read), expected.rotation);
        m_app.portrait = false;
        EXPECT_EQ(m_sensor.GetExifOrientation(read), expected.exif);
        m_app.portrait = true;
        EXPECT_EQ(m_sensor.GetExifOrientation(read), expected.exifInPortrait);
    }

    // With this value at 1 the inverted portrait counts as not turned at all, although the host's
    // portrait setting is still true from the last pass of the loop.
    WriteRegDword(u"System\\GDI\\ROTATION\\SlideKey", 1);
    EXPECT_EQ(m_sensor.GetRotationIndex(ORIENTATION_PORTRAIT_INVERTED), 0);
    EXPECT_EQ(m_sensor.GetExifOrientation(ORIENTATION_PORTRAIT_INVERTED), 1);
}

TEST_F(GSensor, SurvivesEventsWithoutDataAndIgnoresOtherTypes) {
    ASSERT_TRUE(m_sensor.Open(m_window.Get()));
    const RegKey key = OpenRegKey(kGSensorKey);
    for (const RegValue& event : {RegValue::Dword(0x20000), RegValue::Binary({})}) {
        RegSetValueEx(key, kGSensorEventValue, event);
        LetItSettle();
    }
    RegDeleteValue(key, kGSensorEventValue);
    LetItSettle();
    EXPECT_THAT(m_window.Received(WM_GSENSOR_ORIENTATION), IsEmpty());
}

TEST_F(GSensor, FocusesOnceAfterAStepBeyondTheToleranceInPreview) {
    WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\General\\GSensorGetDataTime", 5);
    SetDevice("tilt", "0,0,0");
    ASSERT_TRUE(m_sensor.Open(m_window.Get()));
    LetItSettle();
    // A step of 50 from 0 is still within the tolerance; the step of 51 in the next test is not.
    SetDevice("tilt", "0,50,0");
    LetItSettle();
    m_app.inPreview = false;
    LetItSettle();
    // This large tilt comes and goes while the preview is off, so it must leave nothing behind
    // that would cause a focus when the preview returns.
    SetDevice("tilt", "0,900,0");
    LetItSettle();
    SetDevice("tilt", "0,50,0");
    m_app.inPreview = true;
    LetItSettle();
    EXPECT_THAT(m_window.Received(WM_COMMAND), IsEmpty());
    EXPECT_THAT(m_app.SteadyValues(), ElementsAre(0));

    // 101 is 51 away from the last tilt of 50, one more than the tolerance.
    SetDevice("tilt", "0,101,0");
    LetItSettle();
    // The second wait gives a repeated focus command the time to show up; exactly one is expected.
    LetItSettle();
    EXPECT_THAT(m_window.Received(WM_COMMAND), ElementsAre(IDC_CMD_AUTOFOCUS));
    EXPECT_EQ(m_window.Received(WM_HIDE_FOCUS_ANIMATION).size(), 1U);
    m_sensor.Close();
    EXPECT_THAT(m_app.SteadyValues(), ElementsAre(0, 1, 0));
}

TEST_F(GSensor, FocusesOnTheFourthSteadySample) {
    SteadinessWatch watch(m_app, m_window.Get(), {});
    watch.Start({});
    for (int steadySamples = 0; steadySamples < 4; ++steadySamples) {
        // The first sample is 51 away from the start and counts as movement. The second to fourth
        // are steady but too few, and the fifth sample, the fourth steady one, brings the command.
        watch.OnSample({.z = -51});
        EXPECT_THAT(m_window.Received(WM_COMMAND), IsEmpty());
        EXPECT_EQ(m_app.SteadyValues().back(), steadySamples > 0);
    }
    watch.OnSample({.z = -51});
    EXPECT_THAT(m_window.Received(WM_COMMAND), ElementsAre(IDC_CMD_AUTOFOCUS));
}

TEST_F(GSensor, KeepsATouchFocusWithinThreeTolerancesOfWhereItWasMade) {
    SteadinessWatch watch(m_app, m_window.Get(), {});
    watch.Start({});
    m_app.touchFocusDone = true;
    // The focus was made at 500. 650 and 350 are exactly 150 away, three times the tolerance of
    // 50, and keep it; 349 is 151 away and drops it.
    for (const std::int16_t x : {500, 650, 350}) {
        watch.OnSample({.x = x});
    }
    EXPECT_TRUE(m_app.touchFocusDone);

    watch.OnSample({.x = 349});
    EXPECT_FALSE(m_app.touchFocusDone);
    watch.OnSample({});
    EXPECT_THAT(m_window.Received(WM_COMMAND), ElementsAre(IDC_CMD_AUTOFOCUS));
    EXPECT_THAT(m_window.Received(WM_HIDE_FOCUS_ANIMATION), IsEmpty()) << "that sample only began a new comparison";
}

TEST_F(GSensor, CountsAsSteadyWhileOpenWhenTheWatchIsSwitchedOff) {
    WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\General\\GSensorAFDisabled", 1);
    ASSERT_TRUE(m_sensor.Open(m_window.Get()));
    m_sensor.Close();
    // Open reports steady at once and Close takes it back, without the sensor having been opened
    // in between.
    EXPECT_THAT(m_app.SteadyValues(), ElementsAre(1, 0));
    EXPECT_THAT(test::JournalStartingWith("sensor"), IsEmpty());
}

TEST_F(GSensor, CopesWithASensorThatFallsSilentOrIsMissing) {
    ASSERT_TRUE(m_sensor.Open(m_window.Get()));
    SetDevice("absent", "sensor");
    // The thread ends by itself when the sensor stops delivering; nobody has called Close yet.
    EXPECT_TRUE(m_sensor.WaitGetDataThreadFinished());

    EXPECT_TRUE(m_sensor.Open(m_window.Get())) << "the notifications work without it";
    DeviceOrientation orientation{};
    EXPECT_FALSE(m_sensor.GetRealTimeSensorOrientation(orientation));
    EXPECT_THAT(test::JournalStartingWith("sensor"), ElementsAre("sensor open", "sensor close"));

    RegistrySetDWORD(HKEY_LOCAL_MACHINE, kGSensorKey, kGSensorAvailabilityValue, 0);
    EXPECT_FALSE(m_sensor.Open(m_window.Get()));
}

}  // namespace
