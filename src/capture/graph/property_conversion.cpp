#include "capture/graph/property_conversion.h"

#include <algorithm>
#include <optional>
#include <span>

#include "capture/camera_properties.h"

namespace {

struct CodedValue {
    LONG code;
    LONG driverValue;
};

constexpr CodedValue kWhiteBalances[] = {
    {WHITE_BALANCE_5000K, 5000}, {WHITE_BALANCE_2800K, 2800}, {WHITE_BALANCE_4000K, 4000}, {WHITE_BALANCE_7500K, 7500}};
constexpr LONG kMaxColorTemperature = 10000;

constexpr CodedValue kIsoSpeeds[] = {{1, 100},   {2, 200},   {4, 400},   {8, 800},
                                     {16, 1600}, {32, 3200}, {64, 6400}, {128, 12800}};
constexpr LONG kIsoAuto = 0;

constexpr CodedValue kEffects[] = {{2, 1}, {4, 3}, {8, 4}, {16, 2}};
constexpr LONG kNoEffect = 1;
constexpr LONG kEffectOffFlag = 4;
constexpr LONG kEffectOnFlag = 8;

constexpr LONG kMiddleLevel = 2;  // of five
constexpr LONG kTopLevel = 4;
constexpr LONG kTopBrightness = 8;  // of nine, from 0

std::optional<LONG> DriverValueOf(std::span<const CodedValue> table, LONG code) {
    const auto found = std::ranges::find(table, code, &CodedValue::code);
    return found != table.end() ? std::optional(found->driverValue) : std::nullopt;
}

LONG ReadBackCode(std::span<const CodedValue> table, LONG driverValue, LONG unlistedCode) {
    const auto found = std::ranges::find(table, driverValue, &CodedValue::driverValue);
    return (found != table.end() ? found->code : unlistedCode) - 1;
}

LONG Within(const PropertyRange& range, LONGLONG value) {
    return static_cast<LONG>(std::max<LONGLONG>(range.min, std::min<LONGLONG>(value, range.max)));
}

DriverValue Manual(LONG value) {
    return {value, VideoProcAmp_Flags_Manual};
}

DriverValue WhiteBalanceToDriver(LONG code) {
    if (code == WHITE_BALANCE_AUTO) {
        return {0, VideoProcAmp_Flags_Auto};
    }
    return Manual(DriverValueOf(kWhiteBalances, code).value_or(std::clamp(code, 0, kMaxColorTemperature)));
}

DriverValue IsoToDriver(const PropertyRange& range, LONG code) {
    const auto speed = DriverValueOf(kIsoSpeeds, code);
    return {Within(range, speed.value_or(code)), speed ? VideoProcAmp_Flags_Manual : VideoProcAmp_Flags_Auto};
}

/// Each half of the five levels has its own step, as the driver's default need not lie in the middle of its range.
LONG LevelToDriver(const PropertyRange& range, LONG value) {
    const LONG level = value >= 0 && value <= kTopLevel ? value : kMiddleLevel;
    if (level <= kMiddleLevel) {
        return Within(range, range.min + level * ((range.defaultValue - range.min) / kMiddleLevel));
    }
    return Within(range,
                  range.defaultValue + (level - kMiddleLevel) * ((range.max - range.defaultValue) / kMiddleLevel));
}

LONG BrightnessToDriver(const PropertyRange& range, LONG level) {
    return Within(range, range.min + LONGLONG{level} * ((range.max - range.min) / kTopBrightness));
}

/// A stretch of the driver's values, and the levels at its ends.
struct Scale {
    LONG from;
    LONG to;
    LONG firstLevel;
    LONG lastLevel;
};

/// Counts from 1 while it truncates, which decides how the rounding errors of single precision fall.
LONG LevelOn(const Scale& scale, LONG value, LONG topLevel) {
    if (scale.from == scale.to) {
        return topLevel / 2;
    }
    const float share = static_cast<float>(value - scale.from) / static_cast<float>(scale.to - scale.from);
    const float level =
        share * static_cast<float>(scale.lastLevel - scale.firstLevel) + static_cast<float>(scale.firstLevel + 1);
    return static_cast<LONG>(std::clamp(level, 1.0F, static_cast<float>(topLevel + 1))) - 1;
}

LONG LevelToApplication(const PropertyRange& range, LONG value) {
    const Scale lower{range.min, range.defaultValue, 0, kMiddleLevel};
    const Scale upper{range.defaultValue, range.max, kMiddleLevel, kTopLevel};
    return LevelOn(value <= range.defaultValue ? lower : upper, value, kTopLevel);
}

}  // namespace

DriverValue ToDriverValue(DWORD id, const PropertyRange& range, LONG value) {
    switch (id) {
        case CAMERA_WHITEBALANCE:
            return WhiteBalanceToDriver(value);
        case CAMERA_CONTRAST:
        case CAMERA_SATURATION:
        case CAMERA_SHARPNESS:
            return Manual(LevelToDriver(range, value));
        case CAMERA_BRIGHTNESS:
            return Manual(BrightnessToDriver(range, value));
        case CAMERA_ISO:
            return IsoToDriver(range, value);
        default:
            return Manual(Within(range, value));
    }
}

LONG ToApplicationValue(DWORD id, const PropertyRange& range, LONG value) {
    switch (id) {
        case CAMERA_WHITEBALANCE:
            return ReadBackCode(kWhiteBalances, value, WHITE_BALANCE_AUTO);
        case CAMERA_CONTRAST:
        case CAMERA_SATURATION:
        case CAMERA_SHARPNESS:
            return LevelToApplication(range, value);
        case CAMERA_BRIGHTNESS:
            return LevelOn({range.min, range.max, 0, kTopBrightness}, value, kTopBrightness);
        case CAMERA_ISO:
            return ReadBackCode(kIsoSpeeds, value, kIsoAuto);
        default:
            return value;
    }
}

DriverValue EffectToDriverValue(LONG code) {
    const auto effect = DriverValueOf(kEffects, code);
    return {effect.value_or(code), effect ? kEffectOnFlag : kEffectOffFlag};
}

LONG EffectToApplicationValue(LONG value) {
    return ReadBackCode(kEffects, value, kNoEffect);
}
