#pragma once

#include <string>

#include "app/app_state.h"
#include "app/settings/capture_profile.h"
#include "app/settings/preference_values.h"

/// The user's own values of all that a capture request may change.
struct IpcSettingsBackup {
    PreferenceValues preferences;
    ProfileTable profiles;
    CameraModule camera;
    SelfTimer selfTimer;
    DWORD reviewDuration;
    bool encodePortrait;
    bool dcfLayout;
    std::u16string lastCapture;
    std::u16string clipPath;
    std::u16string saveFolder;
    std::u16string storageName;
    std::u16string windowTitle;
};
