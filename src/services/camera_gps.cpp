#include "services/camera_gps.h"

#include "foundation/log.h"
#include "platform/core/clock.h"

namespace {

constexpr DWORD kMaximumReadingAgeMs = 5000;
constexpr DWORD kUsableFields = GPS_VALID_UTC_TIME | GPS_VALID_LATITUDE | GPS_VALID_LONGITUDE;

}  // namespace

bool CCameraGPS::InitialGPS() {
    AppLog(u"[CCameraGPS::InitialGPS()] : InitialGPS()");
    if (!IsOpen()) {
        AppLog(u"[CCameraGPS::InitialGPS()] : OpenGPS()");
        if (!GPSOpen(nullptr, nullptr)) {
            return false;
        }
    }
    StorePosition(GetPosition(kMaximumReadingAgeMs));
    return true;
}

void CCameraGPS::CloseDevice() {
    GPSClose();
    m_Position = {};
    m_bPositionValid = false;
    m_dwPositionTick = 0;
}

bool CCameraGPS::RefreshPosition(bool& validNow) {
    validNow = StorePosition(GetPosition(kMaximumReadingAgeMs));
    if (validNow) {
        AppLog(u"++++++ Position data Valid");
        return true;
    }
    AppLog(u"++++++ Position data Invalid");
    return m_bPositionValid && GetTickCount() - m_dwPositionTick < m_dwValidityWindow;
}

bool CCameraGPS::StorePosition(const GPS_POSITION& position) {
    if ((position.dwValidFields & kUsableFields) != kUsableFields) {
        return false;
    }
    m_Position = position;
    m_bPositionValid = true;
    m_dwPositionTick = GetTickCount();
    return true;
}
