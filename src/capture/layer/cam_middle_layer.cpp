#include "capture/layer/cam_middle_layer.h"

#include "foundation/log.h"
#include "foundation/registry_helpers.h"

namespace {

struct BacklightSetting {
    std::u16string_view path;
    DWORD raised;
    std::u16string_view readFailure;
    std::u16string_view writeFailure;
};

constexpr DWORD kFullBrightness = 10;

constexpr std::array kBacklightSettings{
    BacklightSetting{u"ControlPanel\\Backlight\\LightDetectOn", 0, u"Read backlight auto adjust key fail",
                     u"Write backlight auto adjust key fail"},
    BacklightSetting{u"ControlPanel\\Backlight\\ACBrightness", kFullBrightness, u"Read backlight ACBrightness key fail",
                     u"Write backlight ACBrightness key fail"},
    BacklightSetting{u"ControlPanel\\Backlight\\Brightness", kFullBrightness, u"Read backlight Brightness key fail",
                     u"Write backlight Brightness key fail"},
};

using BacklightValues = std::array<DWORD, kBacklightSettings.size()>;

std::optional<BacklightValues> ReadBacklight() {
    BacklightValues values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (!ReadRegDword(kBacklightSettings[index].path, values[index], HKEY_CURRENT_USER)) {
            AppLog(kBacklightSettings[index].readFailure);
            return std::nullopt;
        }
    }
    return values;
}

bool WriteBacklight(const BacklightSetting& setting, DWORD value) {
    const bool written = WriteRegDword(setting.path, value, HKEY_CURRENT_USER);
    if (!written) {
        AppLog(setting.writeFailure);
    }
    return written;
}

bool RaiseBacklight() {
    return std::ranges::all_of(kBacklightSettings,
                               [](const auto& setting) { return WriteBacklight(setting, setting.raised); });
}

}  // namespace

bool CCamMiddleLayer::SetBacklightMAX() {
    AppLog(u"+CCamMiddleLayer:SetBacklightMAX");
    if (!m_savedBacklight) {
        m_savedBacklight = ReadBacklight();
    }
    const bool raised = m_savedBacklight && RaiseBacklight();
    if (!raised) {
        SetBackLightDEF();
    }
    return raised;
}

/// After a failure the saved values are kept for the next call.
bool CCamMiddleLayer::SetBackLightDEF() {
    AppLog(u"+CCamMiddleLayer:SetBackLightDEF");
    for (std::size_t index = 0; m_savedBacklight && index < kBacklightSettings.size(); ++index) {
        if (!WriteBacklight(kBacklightSettings[index], (*m_savedBacklight)[index])) {
            return false;
        }
    }
    m_savedBacklight.reset();
    return true;
}
