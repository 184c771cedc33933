#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1601;
constexpr chrono::sys_days kFirstDay = chrono::year(kFirstYear) / chrono::January / 1;
constexpr LONGLONG kSecondsUntil1970 = -chrono::sys_seconds(kFirstDay).time_since_epoch().count();
constexpr LONG kNanosecondsPerUnit = 100;

FILETIME Shifted(FILETIME time, LONGLONG seconds) {
    return FILETIME::FromUnits(time.Units() + static_cast<ULONGLONG>(seconds) * FILETIME::kUnitsPerSecond);
}

LONGLONG SecondsAheadOfUtc(FILETIME utc) {
    const std::time_t moment = FileTimeToUnixTime(utc);
    std::tm local{};
    return localtime_r(&moment, &local) != nullptr ? local.tm_gmtoff : 0;
}

}  // namespace

DWORD GetTickCount() {
    const auto sinceStart = chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(chrono::duration_cast<chrono::milliseconds>(sinceStart).count());
}

FILETIME GetSystemTimeAsFileTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return UnixTimeToFileTime(now.tv_sec, static_cast<LONG>(now.tv_nsec));
}

SYSTEMTIME GetSystemTime() {
    return FileTimeToSystemTime(GetSystemTimeAsFileTime());
}

SYSTEMTIME GetLocalTime() {
    return FileTimeToSystemTime(FileTimeToLocalFileTime(GetSystemTimeAsFileTime()));
}

SYSTEMTIME FileTimeToSystemTime(FILETIME time) {
    const auto moment = kFirstDay + chrono::milliseconds(time.Units() / FILETIME::kUnitsPerMillisecond);
    const chrono::sys_days day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(moment - day);
    return {.wYear = static_cast<WORD>(static_cast<int>(date.year())),
            .wMonth = static_cast<WORD>(static_cast<unsigned>(date.month())),
            .wDayOfWeek = static_cast<WORD>(chrono::weekday(day).c_encoding()),
            .wDay = static_cast<WORD>(static_cast<unsigned>(date.day())),
            .wHour = static_cast<WORD>(clock.hours().count()),
            .wMinute = static_cast<WORD>(clock.minutes().count()),
            .wSecond = static_cast<WORD>(clock.seconds().count()),
            .wMilliseconds = static_cast<WORD>(clock.subseconds().count())};
}

FILETIME FileTimeToLocalFileTime(FILETIME utc) {
    return Shifted(utc, SecondsAheadOfUtc(utc));
}

FILETIME LocalFileTimeToFileTime(FILETIME local) {
    // The offset depends on the moment that is sought, so a first guess finds the offset that holds there.
    const FILETIME guess = Shifted(local, -SecondsAheadOfUtc(local));
    return Shifted(local, -SecondsAheadOfUtc(guess));
}

FILETIME UnixTimeToFileTime(LONGLONG seconds, LONG nanoseconds) {
    return Shifted(FILETIME::FromUnits(static_cast<ULONGLONG>(nanoseconds / kNanosecondsPerUnit)),
                   kSecondsUntil1970 + seconds);
}

LONGLONG FileTimeToUnixTime(FILETIME time) {
    return static_cast<LONGLONG>(time.Units() / FILETIME::kUnitsPerSecond) - kSecondsUntil1970;
}
