// Between the application's levels and codes and the values of the driver's ranged settings.
#pragma once

#include "platform/media/camera_driver.h"

/// A value as the driver takes it.
struct DriverValue {
    LONG value = 0;
    LONG flags = 0;

    friend constexpr bool operator==(DriverValue, DriverValue) = default;
};

/// `id` is a CameraPropertyId. One that has no levels or codes is only kept within the range.
DriverValue ToDriverValue(DWORD id, const PropertyRange& range, LONG value);

/// A level from 0, or a code minus one. Not in general the inverse of ToDriverValue.
LONG ToApplicationValue(DWORD id, const PropertyRange& range, LONG value);

/// The same pair for the colour effect as a camera control.
DriverValue EffectToDriverValue(LONG code);
LONG EffectToApplicationValue(LONG value);
