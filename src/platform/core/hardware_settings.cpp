// The written form of the hardware's state.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/hardware.h"
#include "platform/core/parse_number.h"
#include "platform/core/phone_folder.h"

namespace platform {
namespace {

struct Setting {
    std::string_view name;
    std::string_view values;  ///< As the help shows them. A choice's words are in the order of its field's values.
    bool (*apply)(const Setting& setting, std::string_view value, HardwareState& state);
};

std::string_view TakeItem(std::string_view& list, char separator) {
    const std::string_view item = list.substr(0, list.find(separator));
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

template <typename Number, std::size_t kCount>
std::optional<std::array<Number, kCount>> ParseNumbers(std::string_view list) {
    std::array<Number, kCount> numbers{};
    if (std::ranges::count(list, ',') != kCount - 1) {
        return std::nullopt;
    }
    for (Number& number : numbers) {
        const std::optional<Number> parsed = ParseNumber<Number>(TakeItem(list, ','));
        if (!parsed) {
            return std::nullopt;
        }
        number = *parsed;
    }
    return numbers;
}

/// The place of `value` among the words of a choice.
std::optional<int> IndexOf(std::string_view value, std::string_view words) {
    for (int index = 0; !words.empty(); ++index) {
        if (TakeItem(words, '|') == value) {
            return index;
        }
    }
    return std::nullopt;
}

template <auto kField>
bool ApplyChoice(const Setting& setting, std::string_view value, HardwareState& state) {
    const std::optional<int> index = IndexOf(InDecimal(value), setting.values);
    state.*kField = static_cast<std::remove_reference_t<decltype(state.*kField)>>(index.value_or(0));
    return index.has_value();
}

bool ApplyGps(const Setting&, std::string_view value, HardwareState& state) {
    constexpr double kMaxLatitude = 90;
    constexpr double kMaxLongitude = 180;
    state.gps.reset();
    if (const auto degrees = ParseNumbers<double, 2>(value)) {
        const auto [latitude, longitude] = *degrees;
        state.gps = GpsFix{latitude, longitude};
        return std::abs(latitude) <= kMaxLatitude && std::abs(longitude) <= kMaxLongitude;
    }
    return value == "none";
}

bool ApplyTilt(const Setting&, std::string_view value, HardwareState& state) {
    const auto axes = ParseNumbers<int, 3>(value);
    if (axes) {
        const auto [x, y, z] = *axes;
        state.tilt = {x, y, z};
    }
    return axes.has_value();
}

bool ApplyPower(const Setting& setting, std::string_view value, HardwareState& state) {
    if (value != "suspend" && value != "resume") {
        return ApplyChoice<&HardwareState::power>(setting, value, state);
    }
    const bool suspends = value == "suspend";
    state.suspendCount += suspends && !state.suspended ? 1 : 0;
    state.suspended = suspends;
    return true;
}

bool ApplyFreeSpace(const Setting&, std::string_view value, HardwareState& state) {
    state.freeSpace = ParseNumber<ULONGLONG>(value);
    return state.freeSpace || value == "host";
}

/// The phone counts its memory in 32 bits.
bool ApplyFreeMemory(const Setting&, std::string_view value, HardwareState& state) {
    const std::optional<ULONGLONG> bytes = ParseNumber<ULONGLONG>(value);
    state.freeMemory = static_cast<DWORD>(std::min<ULONGLONG>(bytes.value_or(0), std::numeric_limits<DWORD>::max()));
    return bytes.has_value();
}

bool ApplyAbsentParts(const Setting& setting, std::string_view value, HardwareState& state) {
    const std::string_view parts = setting.values.substr(0, setting.values.find('['));
    state.absentParts = 0;
    if (value == "none") {
        return true;
    }
    do {
        const std::optional<int> index = IndexOf(TakeItem(value, ','), parts);
        if (!index) {
            return false;
        }
        state.absentParts |= MaskOf(static_cast<Part>(*index));
    } while (!value.empty());
    return true;
}

bool ApplyMishap(const Setting& setting, std::string_view value, HardwareState& state) {
    state.mishap.reset();
    if (value == "none") {
        return true;
    }
    std::string_view form = setting.values;
    const std::optional<int> kind = IndexOf(TakeItem(value, ','), TakeItem(form, ','));
    const std::optional<ULONGLONG> bytes = ParseNumber<ULONGLONG>(value);
    if (kind && bytes) {
        state.mishap = Mishap{static_cast<Mishap::Kind>(*kind), *bytes};
    }
    return state.mishap.has_value();
}

constexpr Setting kSettings[] = {
    {"light", "bright|low", ApplyChoice<&HardwareState::light>},
    {"focus", "ok|fail", ApplyChoice<&HardwareState::focus>},
    {"gps", "LAT,LON|none", ApplyGps},
    {"orientation", "0|1|2|3", ApplyChoice<&HardwareState::orientation>},
    {"tilt", "X,Y,Z", ApplyTilt},
    {"power", "ac|battery|low|suspend|resume", ApplyPower},
    {"card", "out|in|protected", ApplyChoice<&HardwareState::card>},
    {"free-space", "BYTES|host", ApplyFreeSpace},
    {"mishap", "full|protected|pulled,AFTER_BYTES or none", ApplyMishap},
    {"free-memory", "BYTES", ApplyFreeMemory},
    {"fault", "none|no-camera|lost-frame|write", ApplyChoice<&HardwareState::fault>},
    {"absent", "keypad|led|backlight|wave|sensor|gps|battery|mail[,...]|none", ApplyAbsentParts},
    {"gps-service", "off|on", ApplyChoice<&HardwareState::gpsServiceOn>},
    {"headset", "off|on", ApplyChoice<&HardwareState::headset>},
    {"mail", "ok|fail", ApplyChoice<&HardwareState::mailFails>},
    {"upload", "ok|fail", ApplyChoice<&HardwareState::uploadFails>},
};

}  // namespace

bool SetHardware(std::string_view name, std::string_view value) {
    const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings)) {
        return false;
    }
    bool applied = false;
    const bool stored = ChangeHardware([&](HardwareState& state) {
        HardwareState changed = state;
        applied = setting->apply(*setting, value, changed);
        state = applied ? changed : state;
    });
    if (!stored) {
        throw std::runtime_error("cannot store the hardware's state in " + PhoneFolder().string());
    }
    return applied;
}

std::vector<std::string> DescribeHardwareSettings() {
    std::vector<std::string> lines;
    for (const Setting& setting : kSettings) {
        lines.push_back(std::string(setting.name).append(" ").append(setting.values));
    }
    return lines;
}

}  // namespace platform
