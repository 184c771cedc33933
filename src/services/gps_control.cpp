#include "services/gps_control.h"

#include "foundation/log.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

CGPSControl::~CGPSControl() {
    GPSClose();
}

bool CGPSControl::GPSOpen(HANDLE newLocationEvent, HANDLE deviceStateEvent) {
    if (IsOpen()) {
        return true;
    }
    GPS_DEVICE device;
    if (!GetDeviceState(device) || TextIn(device.szGPSMultiplexPrefix).empty() ||
        device.dwServiceState != SERVICE_STATE_ON) {
        return false;
    }
    m_hDevice = GPSOpenDevice(newLocationEvent, deviceStateEvent);
    if (IsOpen()) {
        AppLog(u"[CGPSControl::GPSOpen] : GPSOpen");
    }
    return IsOpen();
}

DWORD CGPSControl::GPSClose() {
    if (!IsOpen()) {
        return ERROR_SUCCESS;
    }
    const DWORD result = GPSCloseDevice(std::move(m_hDevice));
    if (result == ERROR_SUCCESS) {
        AppLog(u"[CGPSControl::GPSClose()] : GPSClose");
    }
    return result;
}

GPS_POSITION CGPSControl::GetPosition(DWORD maximumAgeMs) const {
    GPS_POSITION position{.dwVersion = GPS_VERSION_1, .dwSize = sizeof position};
    if (GPSGetPosition(m_hDevice, position, maximumAgeMs) != ERROR_SUCCESS) {
        position.dwValidFields = 0;
    }
    return position;
}

bool CGPSControl::GetDeviceState(GPS_DEVICE& device) {
    device = {.dwVersion = GPS_VERSION_1, .dwSize = sizeof device};
    if (GPSGetDeviceState(device) != ERROR_SUCCESS) {
        device = {};
        return false;
    }
    return true;
}
