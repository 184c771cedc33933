#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(ClockTest, ConvertsBetweenTheCalendarAndFileTimes) {
    EXPECT_EQ(UnixTimeToFileTime(0).Units(), 116'444'736'000'000'000U);

    const SYSTEMTIME leapDay{2008, 2, 5, 29, 23, 59, 58, 250};
    const FILETIME time = UnixTimeToFileTime(1'204'329'598, 250'000'000);
    EXPECT_EQ(FileTimeToSystemTime(time), leapDay);
    EXPECT_EQ(SystemTimeToFileTime(leapDay), time);

    for (const SYSTEMTIME& impossible : {SYSTEMTIME{}, {2009, 2, 0, 29}, {2009, 13, 0, 1}, {2009, 1, 0, 1, 24}}) {
        EXPECT_FALSE(SystemTimeToFileTime(impossible));
    }
}

TEST(ClockTest, LocalTimeFollowsTheZoneOnBothSidesOfASummerTimeChange) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (const auto& [utcHour, localHour] : {std::pair<WORD, WORD>{0, 1}, {1, 3}}) {
        const FILETIME utc = SystemTimeToFileTime({2009, 3, 0, 29, utcHour, 30}).value();
        const FILETIME local = FileTimeToLocalFileTime(utc);
        EXPECT_EQ(FileTimeToSystemTime(local).wHour, localHour);
        EXPECT_EQ(LocalFileTimeToFileTime(local), utc);
    }
}

}  // namespace
