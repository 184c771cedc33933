#pragma once

#include "services/gps_control.h"

/// Keeps the latest usable fix for GPS photos. It polls, on the user-interface thread.
class CCameraGPS : public CGPSControl {
public:
    /// Opens the device where needed and takes a first reading, which need not be valid.
    bool InitialGPS();
    /// Also forgets the kept fix.
    void CloseDevice();

    /// Takes a reading and tells in `validNow` whether it was usable. True when it was, or when the kept fix is
    /// younger than the validity window.
    bool RefreshPosition(bool& validNow);
    /// Keeps a position that has a time, a latitude and a longitude.
    bool StorePosition(const GPS_POSITION& position);

    /// Whether a fix is kept, however old.
    bool IsPositionValid() const { return m_bPositionValid; }
    GPS_POSITION CopyPosition() const { return m_Position; }

    void SetValidityWindow(DWORD milliseconds) { m_dwValidityWindow = milliseconds; }

private:
    bool m_bPositionValid = false;
    GPS_POSITION m_Position;
    DWORD m_dwPositionTick = 0;
    DWORD m_dwValidityWindow = 0;
};
