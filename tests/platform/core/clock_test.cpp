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
}

TEST(ClockTest, LocalTimeFollowsTheZoneOnBothSidesOfASummerTimeChange) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr std::time_t kHalfPastMidnight = 1'238'286'600;  // UTC, on 29 March 2009
    for (const auto& [utcHour, localHour] : {std::pair<WORD, WORD>{0, 1}, {1, 3}}) {
        const FILETIME utc = UnixTimeToFileTime(kHalfPastMidnight + utcHour * 3600);
        const FILETIME local = FileTimeToLocalFileTime(utc);
        EXPECT_EQ(FileTimeToSystemTime(local).wHour, localHour);
        EXPECT_EQ(LocalFileTimeToFileTime(local), utc);
    }
}

}  // namespace
