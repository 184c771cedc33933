// Sends the picture adjustments to the sensor. Each step stops at the first that the camera refuses.

#include "app/camera_app.h"

namespace {

// Levels here count from 1, while the driver's values count from 0, so SendLevel subtracts one and
// ReadLevelsBack adds one. Properties that are not readable are not asked of the driver, and
// ReadLevelsBack uses their default level instead.
struct AdjustmentProperty {
    CameraPropertyId id;
    LONG defaultLevel = 3;
    LONG maxLevel = 5;
    bool readable = true;

    // An out-of-range level becomes the default, not the nearest limit: with a maximum of 5 and a
    // default of 3, both 0 and 6 give 3.
    LONG Valid(LONG level) const { return level >= 1 && level <= maxLevel ? level : defaultLevel; }
};

// By Adjustment.
constexpr std::array<AdjustmentProperty, ADJUSTMENT_COUNT> kAdjustments{{
    {.id = CAMERA_BRIGHTNESS, .defaultLevel = kDefaultBrightness, .maxLevel = kMaxBrightness},
    {.id = CAMERA_CONTRAST},
    {.id = CAMERA_SATURATION},
    {.id = CAMERA_HUE, .readable = false},
    {.id = CAMERA_GAMMA, .readable = false},
    {.id = CAMERA_SHARPNESS},
}};

// Sharpness goes before gamma here, unlike in the table, so the table's own order cannot replace
// this list. After a refusal the later entries are neither sent nor stored.
constexpr Adjustment kReadBackOrder[] = {ADJUST_BRIGHTNESS, ADJUST_CONTRAST,  ADJUST_SATURATION,
                                         ADJUST_HUE,        ADJUST_SHARPNESS, ADJUST_GAMMA};

/// The driver takes this white balance as an effect.
constexpr LONG kEffect7500K = 256;

}  // namespace

// The && chains skip the second part once the first has been refused. A failure reaches the screen
// only if showError is set and the setup is not Defaults; otherwise it is just logged.
void CVqCameraApp::ApplySensorProperties(SensorSetup setup, bool showError) {
    if (!IsCameraView()) {
        return;
    }
    bool applied = false;
    switch (setup) {
        case SensorSetup::Defaults:
            applied = SendDefaultProperties() && ReadLevelsBack();
            break;
        case SensorSetup::Stored:
            applied = SendStoredProperties();
            break;
        case SensorSetup::ColorAndReadBack:
            applied = SendColorSetting() && ReadLevelsBack();
            break;
        case SensorSetup::Color:
            AppLog(u"    Apply the pervious setting");
            applied = SendColorSetting() && SendLevel(ADJUST_SATURATION, ColorLevel(ADJUST_SATURATION));
            break;
    }
    if (applied) {
        return;
    }
    if (showError && setup != SensorSetup::Defaults) {
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        ShowCaptureFailure(IDS_ERR_CAMERA_PROPERTY);
    } else {
        AppLog(u"    Failed to set up the camera property but without showing the warning message");
    }
}

// Validation comes before the subtraction, so that an unset or damaged level cannot reach the
// driver: level 4 is sent as 3, and level 0 turns into the default 3 and is sent as 2.
bool CVqCameraApp::SendLevel(Adjustment adjustment, LONG level) {
    const AdjustmentProperty& property = kAdjustments[adjustment];
    return SetCameraProperty(property.id, property.Valid(level) - 1);
}

// While an effect is stored, the user's own level gives way to the one that ReadLevelsBack first
// recorded in nDefLevel.
LONG CVqCameraApp::ColorLevel(Adjustment adjustment) const {
    return (m_Preferences.byEffect == kNoEffect ? m_Preferences.nLevel : m_Preferences.nDefLevel)[adjustment];
}

// The stored white balance turns automatic even if the camera refuses, but the stored effect is
// cleared only after both properties were accepted.
bool CVqCameraApp::SendDefaultProperties() {
    AppLog(u"    Apply the default setting");
    m_Preferences.byWhiteBalance = WHITE_BALANCE_AUTO;
    if (!SetCameraProperty(CAMERA_EFFECT, LONG{kNoEffect}) ||
        !SetCameraProperty(CAMERA_WHITEBALANCE, LONG{WHITE_BALANCE_AUTO})) {
        return false;
    }
    m_Preferences.byEffect = kNoEffect;
    return true;
}

bool CVqCameraApp::SendStoredProperties() {
    AppLog(u"    Apply the pervious setting");
    AppLog(u"    Set sensor property: Brightness/Saturation/Hue/Gamma");
    const auto& levels = m_Preferences.nLevel;
    AppLog(u" : Contrast : %d, Saturation : %d, Hue : %d, Sharpness : %d", levels[ADJUST_CONTRAST],
           ColorLevel(ADJUST_SATURATION), ColorLevel(ADJUST_HUE), levels[ADJUST_SHARPNESS]);
    // Brightness comes from a separate exposure value for each camera, not from nLevel. Because of
    // the short circuit, colour and ISO are sent only after the levels before them have been
    // accepted.
    return SendLevel(ADJUST_BRIGHTNESS, IsMainCameraActive() ? m_Preferences.nEvMain : m_Preferences.nEvSecond) &&
           SendLevel(ADJUST_SATURATION, ColorLevel(ADJUST_SATURATION)) &&
           SendLevel(ADJUST_GAMMA, levels[ADJUST_GAMMA]) && SendLevel(ADJUST_CONTRAST, levels[ADJUST_CONTRAST]) &&
           SendLevel(ADJUST_SHARPNESS, levels[ADJUST_SHARPNESS]) && SendColorSetting() &&
           SetCameraProperty(CAMERA_ISO, IsoCode());
}

bool CVqCameraApp::SendColorSetting() {
    AppLog(u"    Set the profile: WhiteBalance or Effect");
    const LONG effect = m_Preferences.byEffect;
    const LONG whiteBalance = m_Preferences.byWhiteBalance;
    if (m_Preferences.byColorSelector == SELECT_EFFECT) {
        return SetCameraProperty(CAMERA_EFFECT, effect);
    }
    // Sending "no effect" first also removes a 7500K setting, which the driver holds as an effect.
    // Without it, a change from 7500K to another white balance would leave that effect in place.
    if (effect == kNoEffect && !SetCameraProperty(CAMERA_EFFECT, effect)) {
        return false;
    }
    // The white balance itself goes to automatic here, since the effect property carries the 7500K
    // setting.
    if (whiteBalance == WHITE_BALANCE_7500K) {
        return SetCameraProperty(CAMERA_EFFECT, kEffect7500K) &&
               SetCameraProperty(CAMERA_WHITEBALANCE, LONG{WHITE_BALANCE_AUTO});
    }
    // Automatic goes out before the chosen balance, so if automatic is what was chosen, it is sent
    // twice.
    return SetCameraProperty(CAMERA_WHITEBALANCE, LONG{WHITE_BALANCE_AUTO}) &&
           SetCameraProperty(CAMERA_WHITEBALANCE, whiteBalance);
}

bool CVqCameraApp::ReadLevelsBack() {
    AppLog(u"    Get property data from driver: Brightness/Saturation/Hue/Gamma");
    // The preference becomes 0 before the camera is asked, so a refusal does not bring a later
    // call back into this branch.
    if (m_Preferences.nIso == kIsoUnset) {
        m_Preferences.nIso = 0;
        if (!SetCameraProperty(CAMERA_ISO, LONG{0})) {
            return false;
        }
    }
    for (const Adjustment adjustment : kReadBackOrder) {
        const AdjustmentProperty& property = kAdjustments[adjustment];
        const auto reported = property.readable ? GetCameraProperty(property.id) : std::nullopt;
        // A reported 2 becomes level 3 and is sent back as 2. A failed read counts like an
        // unreadable property and takes the default, so a missing value does not stop the loop;
        // only a refused send does.
        const LONG level = reported ? property.Valid(*reported + 1) : property.defaultLevel;
        if (!SendLevel(adjustment, level)) {
            return false;
        }
        m_Preferences.nLevel[adjustment] = level;
        // Only the first level is kept as the default. Later calls leave it alone, so ColorLevel
        // does not pick up the user's changes as defaults.
        if (m_Preferences.nDefLevel[adjustment] == kLevelUnread) {
            m_Preferences.nDefLevel[adjustment] = level;
        }
    }
    (IsMainCameraActive() ? m_Preferences.nEvMain : m_Preferences.nEvSecond) = m_Preferences.nLevel[ADJUST_BRIGHTNESS];
    return true;
}
