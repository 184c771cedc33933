// Which controls of the main set show in which situation.
#pragma once

#include <vector>

#include "app/app_state.h"

struct ScreenSituation {
    DWORD mode = MODE_PREVIEW;  ///< CurrentMode bits
    OsdShowState showState = OsdShowState::Shown;
    OsdShowMode showMode = OsdShowMode::Normal;
    ProfileType type = ProfileType::Photo;
    DWORD properties = 0;  ///< ProfileProperty bits
    bool hasSecondCamera = false;
    bool mainCameraActive = true;

    bool reviewWithoutActions = false;
    int seriesShots = 0;
    bool panoramaRunning = false;
    int themeLayer = 0;
    int themeStartLayer = 0;

    bool selfTimerSet = false;
    bool recordsSound = true;
    bool zoomOffered = true;
    bool zoomIcons = true;
    bool softKeys = false;
};

struct ControlVisibility {
    UINT id = 0;
    bool visible = false;
};

/// Controls that are not named keep what they have.
std::vector<ControlVisibility> VisibilityOfControls(const ScreenSituation& situation);

/// Whether the picture is live and has nothing over it, so that the buttons and icons that never hide may show.
bool IsViewfinderClear(const ScreenSituation& situation);

bool ShowsVideoShareButton(const ScreenSituation& situation);
bool ShowsFocusAnimation(const ScreenSituation& situation);
