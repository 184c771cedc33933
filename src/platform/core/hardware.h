// The state of the simulated hardware, which `phone set` changes. It is kept in the phone's folder and shared by all
// of its programs. Any thread may call these.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/core/types.h"

namespace platform {

enum class Light { Bright, Low };
enum class Focus { Ok, Fail };
enum class PowerSource { Ac, Battery, Low };
enum class Card { Out, In, Protected };
enum class Fault { None, NoCamera, LostFrame, Write };
/// Bypassed: connected, while the loudspeaker is preferred.
enum class Headset { Off, On, Bypassed };

/// The parts that a phone may be without.
enum class Part { Keypad, Led, Backlight, Wave, Sensor, Gps, Battery, Mail };

constexpr DWORD MaskOf(Part part) {
    return DWORD{1} << static_cast<int>(part);
}

/// In degrees; south and west are negative.
struct GpsFix {
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const GpsFix&, const GpsFix&) = default;
};

/// In thousandths of the earth's gravity.
struct Tilt {
    int x = 0;
    int y = 0;
    int z = 0;

    friend bool operator==(const Tilt&, const Tilt&) = default;
};

/// What befalls the storage in the middle of a write, once that many further bytes have been stored. A card that is
/// pulled in this way goes unannounced.
struct Mishap {
    enum class Kind { Full, Protected, Pulled };

    Kind kind = Kind::Full;
    ULONGLONG afterBytes = 0;

    friend bool operator==(const Mishap&, const Mishap&) = default;
};

/// The defaults are a new phone's. It is stored as it is, so it stays trivially copyable and grows at its end; a new
/// field gets its name in the table of hardware_settings.cpp.
struct HardwareState {
    Light light = Light::Bright;
    Focus focus = Focus::Ok;
    std::optional<GpsFix> gps;
    int orientation = 1;  ///< The sensor's code, 0 to 3.
    Tilt tilt{-1000, 0, 0};
    PowerSource power = PowerSource::Ac;
    bool suspended = false;
    DWORD suspendCount = 0;  ///< Lets a watcher notice a suspend that was over before it looked.
    Card card = Card::Out;
    std::optional<ULONGLONG> freeSpace;  ///< Bytes left on any storage, which writes use up; none for the host's own.
    DWORD freeMemory = 128 * 1024 * 1024;
    Fault fault = Fault::None;
    DWORD absentParts = 0;  ///< See MaskOf.
    bool gpsServiceOn = true;
    Headset headset = Headset::Off;
    bool mailFails = false;
    bool uploadFails = false;
    std::optional<Mishap> mishap;  ///< Until it has happened.

    bool Has(Part part) const { return (absentParts & MaskOf(part)) == 0; }

    friend bool operator==(const HardwareState&, const HardwareState&) = default;
};

/// Takes a few microseconds, so it may be asked for every frame.
HardwareState ReadHardware();

/// Changes the state in one step that no other thread or program comes between. The change itself must not read the
/// hardware or use the phone's files. False when the new state could not be stored.
bool ChangeHardware(const std::function<void(HardwareState&)>& change);

/// Reports each later change by any program. Changes in quick succession may be reported as one.
/// The callback runs on the program's one watching thread, which sleeps while nothing changes.
Subscription WatchHardware(std::function<void(const HardwareState& before, const HardwareState& now)> onChange);

/// Applies a setting in its written form, such as "gps" and "48.1,11.5". False for an unknown name or a wrong value.
/// Throws std::runtime_error when the state cannot be stored.
bool SetHardware(std::string_view name, std::string_view value);

/// One line for each setting, such as "light bright|low".
std::vector<std::string> DescribeHardwareSettings();

}  // namespace platform
