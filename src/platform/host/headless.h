#pragma once

namespace platform::host {

/// Whether the phone does without the desktop: CAMERA_HEADLESS is 1, or the environment names no display.
bool IsHeadless();

/// Whether it does so only because there is no display.
bool LacksDisplay();

}  // namespace platform::host
