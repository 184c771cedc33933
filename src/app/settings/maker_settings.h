// What the phone's maker has set in the registry, as far as it is read once at the start and then kept.
#pragma once

#include <string>

#include "platform/core/types.h"

/// Members are named after their registry values. Times are in milliseconds.
struct MakerSettings {
    // Input
    DWORD ContinueKeyInterval = 10;   ///< between two taps on a control panel
    DWORD ContinueKeyInterval2 = 10;  ///< between two arrow keys

    // The on-screen display
    DWORD Timer4OsdShowMode = 4000;  ///< the controls hide after this long
    DWORD Timer4ShowCamMode = 4000;  ///< the mode's name shows this long
    DWORD TextAnimationSpeed = 2;
    bool LeftToRight = true;
    bool ShowOSDZoomIcon = true;
    bool ShowPromptWord = true;
    bool ShowUIAfterLaunchCamera = false;
    bool EnableShowRecbar = false;
    bool SelectNoForDefault = true;
    bool ChangeOsdOrientation = false;
    bool DynamicOsdOrientation = false;
    DWORD AlphaBlindingLevel = 10;
    DWORD AlphaBlinding4AS = 0;
    DWORD AlphaBlinding4PV = 0x646464;
    DWORD MSGAlphaBlindingLevel = 24;
    DWORD AlphaBlinding4MSG = 0xEFEFEF;

    // Capture
    DWORD CaptureTimer = 5000;
    DWORD DefBurstCount = 30;
    DWORD RrviewDurationShortTerm = 5000;
    DWORD RrviewDurationLongTerm = 10000;
    DWORD MaximalGPSInitialTime = 1800000;
    DWORD SharpnessDegree = 16;
    DWORD StampLocation = 0;
    bool Enable2ndCameraWithMirror = false;
    bool EnableAudioAAC = false;
    bool EnableEncodePortrait = false;
    std::u16string SourceOfSnapSound;  ///< a file that replaces the shutter sound

    // Files
    std::u16string ImagePrefix;
    std::u16string GpsPrefix;
    std::u16string VideoPrefix;
    DWORD RetryDeleteFileNum = 10;
    bool EnableDCIM = false;
    bool EnableChangeMp4Suffix = false;
    bool EnableChangeH264Suffix = false;

    bool ClientUI = false;  ///< the operator's favourites service is offered
    DWORD AutoTestEnable = 0;
};
