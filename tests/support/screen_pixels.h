// For tests that link the platform's graphics.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/graphics/screen_service.h"

namespace test {

/// The composed colour at a point of the portrait screen.
inline COLORREF ScreenPixel(POINT onScreen) {
    return platform::ComposeView().At(platform::ScreenToView(onScreen));
}

/// Matches a COLORREF, but for the rounding of blending.
MATCHER_P3(IsAbout, red, green, blue, "") {
    constexpr int kTolerance = 3;
    *result_listener << "which is " << int{GetRValue(arg)} << ", " << int{GetGValue(arg)} << ", "
                     << int{GetBValue(arg)};
    return std::abs(GetRValue(arg) - red) <= kTolerance && std::abs(GetGValue(arg) - green) <= kTolerance &&
           std::abs(GetBValue(arg) - blue) <= kTolerance;
}

}  // namespace test
