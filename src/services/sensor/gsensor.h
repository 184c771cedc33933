#pragma once

#include <atomic>

#include "platform/core/handle.h"
#include "platform/core/subscription.h"
#include "services/sensor/gsensor_host.h"

/// How the phone is held, in the application's terms. WM_GSENSOR_ORIENTATION carries one in its wParam.
enum DeviceOrientation : DWORD {
    ORIENTATION_PORTRAIT = 0,
    ORIENTATION_LANDSCAPE_INVERTED = 1,
    ORIENTATION_PORTRAIT_INVERTED = 2,
    ORIENTATION_LANDSCAPE = 4,
};

/// Follows the acceleration sensor: the phone's orientation, the turn that pictures need, and whether the phone is
/// held still. Its polling thread posts IDC_CMD_AUTOFOCUS when the phone has come to rest and WM_HIDE_FOCUS_ANIMATION
/// while it moves.
///
/// Any thread may ask for the orientation and what follows from it; all else is for the user-interface thread.
class CGSensor {
public:
    /// The host is first used by Open, and must outlive the Close that follows.
    explicit CGSensor(GSensorHost& host) : m_host(host) {}
    CGSensor(const CGSensor&) = delete;
    CGSensor& operator=(const CGSensor&) = delete;
    ~CGSensor();

    /// Has orientation changes posted to the window and starts the steadiness watch. A sensor that reports its
    /// orientation but cannot be polled still counts as open.
    bool Open(HWND window);
    bool Close();

    /// For WM_GSENSOR_ORIENTATION.
    void OnSensorMessage(UINT message, WPARAM orientation);

    DeviceOrientation GetOrientation() const { return m_orientation; }
    void SetOrientation(DeviceOrientation orientation) { m_orientation = orientation; }
    /// Asks the sensor itself.
    bool GetRealTimeSensorOrientation(DeviceOrientation& orientation) const;

    /// 1, 3, 6 or 8.
    int GetExifOrientation(DeviceOrientation orientation) const;
    /// The quarter turns clockwise that a picture taken in that orientation needs.
    int GetRotationIndex(DeviceOrientation orientation) const;

    /// 0 portrait, 1 landscape, 2 and 3 the same inverted.
    static int GetOrientationClass(DeviceOrientation orientation);
    /// The orientation that a class stands for; the screen's rotation index counts in the same way.
    static DeviceOrientation ScreenToSensorOrientation(int screenOrientation);

    /// Ends the polling thread. True when there was none or it ended well.
    bool WaitGetDataThreadFinished();

private:
    void ReadRotateSetting();
    bool StartListening(HWND window);
    bool StartSteadinessWatch();
    void StopSteadinessWatch();
    bool SignalServiceEvent() const;

    GSensorHost& m_host;
    std::atomic<DeviceOrientation> m_orientation = ORIENTATION_PORTRAIT;
    HWND m_hWnd;
    platform::Subscription m_notification;
    bool m_bServiceSignalled = false;
    bool m_bFirstOpen = true;
    bool m_bAlwaysSteady = false;  ///< Open told the camera so, in place of watching.
    std::atomic<DWORD> m_dwEnableRotate = 1;
    UniqueHandle m_hSensor;
    UniqueHandle m_hStopEvent;
    UniqueHandle m_hGetDataThread;
};
