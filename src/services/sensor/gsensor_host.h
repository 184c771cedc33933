#pragma once

#include "platform/core/types.h"

/// What the G-sensor reader needs of the application.
class GSensorHost {
public:
    /// Whether the orientation setting is portrait.
    virtual bool IsPortraitSetting() const = 0;
    /// The mode word, for the log.
    virtual DWORD GetCurrentMode() const = 0;

    // The polling thread calls the following, while the user-interface thread may be waiting for it to end.

    /// Sets CAMERA_STEADY, where there is a camera layer.
    virtual void SetCameraSteady(bool steady) = 0;
    /// True in the main camera's preview, without menu, control panel or phone call, while neither a touch focus nor
    /// a focus run that may capture is under way.
    virtual bool AllowsSteadinessFocus() = 0;
    /// Whether a touch focus has finished and still holds.
    virtual bool IsTouchFocusDone() const = 0;
    /// Forgets the touch focus, and ends the touch-capture timer when that runs.
    virtual void DropTouchFocus() = 0;

protected:
    ~GSensorHost() = default;
};
