#pragma once

#include "platform/devices/gps.h"

/// One opening of the GPS driver. For the user-interface thread.
class CGPSControl {
public:
    virtual ~CGPSControl();

    /// Opens the device, unless it is open already or its service is not on. Either event may be null.
    bool GPSOpen(HANDLE newLocationEvent, HANDLE deviceStateEvent);
    /// Gives the driver's result, and leaves the device closed whatever that is.
    DWORD GPSClose();
    bool IsOpen() const { return static_cast<bool>(m_hDevice); }

    /// After a failed query the position has no valid field.
    GPS_POSITION GetPosition(DWORD maximumAgeMs) const;
    /// A failed query zeroes the record.
    static bool GetDeviceState(GPS_DEVICE& device);

private:
    UniqueHandle m_hDevice;
};
