/*
 * Reads the display's rotation, the slide's state and the interface language from the system on
 * each call; nothing is cached.
 */
#include "foundation/orientation.h"

#include "foundation/registry_helpers.h"
#include "platform/window/display.h"
#include "platform/window/system_info.h"

namespace CamGFunc {

OSAngle GetOSAngle() {
    DEVMODE mode;
    // CDS_TEST leaves the display unchanged; the call serves to fill in the orientation.
    ChangeDisplaySettingsEx(mode, CDS_TEST);
    switch (mode.dmDisplayOrientation) {
        case DMDO_0:
            return OSAngle::Degrees0;
        case DMDO_90:
            return OSAngle::Degrees90;
        case DMDO_180:
            return OSAngle::Degrees180;
        case DMDO_270:
            return OSAngle::Degrees270;
    }
    return OSAngle::Unknown;
}

bool IsSlideDown() {
    return ReadRegDwordOr(u"SYSTEM\\GDI\\ROTATION\\SlideKey", 0) != 0;
}

bool IsRightToLeftLanguage() {
    constexpr LANGID kHebrew = 0x040D;
    constexpr int kArabic = 0x01;
    constexpr int kArabicVariants = 16;
    constexpr int kPrimaryBits = 10;

    const LANGID language = GetUserDefaultUILanguage();
    const int primary = language & ((1 << kPrimaryBits) - 1);
    const int variant = language >> kPrimaryBits;
    // Hebrew must match as a whole, Arabic by its parts: 0x0C01 splits into primary 0x01 and
    // variant 3, so it counts.
    return language == kHebrew || (primary == kArabic && variant >= 1 && variant <= kArabicVariants);
}

}  // namespace CamGFunc
