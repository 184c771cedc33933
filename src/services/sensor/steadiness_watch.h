#pragma once

#include <optional>

#include "platform/devices/sensor.h"
#include "services/sensor/gsensor_host.h"

struct SteadinessSettings {
    /// The largest step between two samples that still counts as steady, on each axis.
    int toleranceX = 50;
    int toleranceY = 50;
    int toleranceZ = 50;
    DWORD periodMs = 120;
    DWORD samplesBeforeFocus = 3;

    static SteadinessSettings FromRegistry();
};

/// Judges from a run of samples whether the phone is held still. It keeps the camera informed, has the focus run once
/// the phone has come to rest, and drops a touch focus that the phone has turned away from.
///
/// The camera counts as moving when a watch begins and after it has ended.
class SteadinessWatch {
public:
    SteadinessWatch(GSensorHost& host, HWND mainWindow, const SteadinessSettings& settings);
    SteadinessWatch(const SteadinessWatch&) = delete;
    SteadinessWatch& operator=(const SteadinessWatch&) = delete;
    ~SteadinessWatch();

    /// The sample with which the first is compared.
    void Start(SensorTilt sample) { m_previous = sample; }
    void OnSample(SensorTilt sample);

private:
    /// True for a sample that only gives later ones something to be compared with.
    bool TakeAsBaseline(SensorTilt sample, bool touchFocusDone);
    bool IsNear(SensorTilt first, SensorTilt second, int tolerances) const;

    void OnMoving();
    void OnCameToRest(bool touchFocusDone);
    void FocusAtRest(bool touchFocusDone);
    void RefocusAwayFromTouch(SensorTilt sample);
    void SetSteady(bool steady);

    GSensorHost& m_host;
    const HWND m_hWnd;
    const SteadinessSettings m_settings;

    SensorTilt m_previous;
    std::optional<SensorTilt> m_touchReference;  ///< While a touch focus holds.
    bool m_bSteady = false;
    bool m_bMoved = false;
    bool m_bFocusPending = false;
    bool m_bRefocused = false;
    DWORD m_dwSampleCount = 0;
};

/// The body of the polling thread. It ends as soon as the stop event, which must reset by hand, is set.
DWORD GSensorGetDataThread(GSensorHost& host, HWND mainWindow, HANDLE sensor, HANDLE stopEvent);
