// The named events by which the capture engine passes on the driver's reports. All reset by themselves.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/format.h"

inline constexpr std::u16string_view kFocusLockedEvent = u"EVT_AF_LOCK";
inline constexpr std::u16string_view kFocusFailedEvent = u"EVT_AF_FAILED";
inline constexpr std::u16string_view kLowLightFocusEvent = u"EVT_AF_AUTO";
inline constexpr std::u16string_view kPreFlashEvent = u"EVT_PRE_FLASHLIGHT";

/// The full name of such an event, for an engine whose owner window has this class.
inline std::u16string CameraEventName(std::u16string_view event, std::u16string_view windowClass) {
    return Format(u"%s_%s", event, windowClass);
}
