// `phone set`: the shell's settings here, and the hardware's through their own table.
#include "phone/commands.h"
#include "platform/core/hardware.h"
#include "platform/core/parse_number.h"
#include "platform/devices/hardware_events.h"
#include "platform/window/display.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace phone {
namespace {

void SetForeground(const std::string& value) {
    constexpr Choice<bool> kIsCamera[] = {{"camera", true}, {"other", false}};
    const HWND window = ChoiceFrom(value, kIsCamera) ? RequireCameraWindow() : RequireWindow(platform::kTodayClass);
    SetForegroundWindow(WithOwnedWindows(window));
}

void SetStartMenu(const std::string& value) {
    constexpr Choice<void (*)()> kActions[] = {{"open", platform::OpenStartMenu}, {"closed", platform::CloseStartMenu}};
    ChoiceFrom(value, kActions)();
}

void SetRotation(const std::string& value) {
    constexpr Choice<DisplayOrientation> kAngles[] = {
        {"0", DMDO_0}, {"90", DMDO_90}, {"180", DMDO_180}, {"270", DMDO_270}};
    DEVMODE mode{ChoiceFrom(platform::InDecimal(value), kAngles)};
    ChangeDisplaySettingsEx(mode, CDS_RESET);
}

struct ShellSetting {
    std::string_view name;
    std::string_view values;
    void (*apply)(const std::string& value);
};

constexpr ShellSetting kShellSettings[] = {
    {"foreground", "camera|other", SetForeground},
    {"start-menu", "open|closed", SetStartMenu},
    {"rotation", "0|90|180|270", SetRotation},
};

std::string WhyRefused(const std::string& name, const std::string& value) {
    for (const std::string& setting : DescribeSettings()) {
        if (setting.starts_with(name + " ")) {
            return std::string("\"").append(value).append("\" does not fit ").append(setting);
        }
    }
    return "\"" + name + "\" is none of the settings that phone --help lists";
}

}  // namespace

void Set(Arguments arguments) {
    const std::string& name = arguments[0];
    const std::string& value = arguments[1];
    const auto* setting = std::ranges::find(kShellSettings, name, &ShellSetting::name);
    if (setting != std::end(kShellSettings)) {
        setting->apply(value);
    } else if (!platform::ApplyHardwareSetting(name, value)) {
        throw WrongUsage(WhyRefused(name, value));
    }
}

std::vector<std::string> DescribeSettings() {
    std::vector<std::string> lines = platform::DescribeHardwareSettings();
    for (const ShellSetting& setting : kShellSettings) {
        lines.push_back(std::string(setting.name).append(" ").append(setting.values));
    }
    return lines;
}

}  // namespace phone
