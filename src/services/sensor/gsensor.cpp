#include "services/sensor/gsensor.h"

#include <algorithm>
#include <cstring>

#include "foundation/log.h"
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/sync.h"
#include "platform/core/thread.h"
#include "platform/window/messages.h"
#include "platform/window/notifications.h"
#include "platform/window/window.h"
#include "services/sensor/steadiness_watch.h"

namespace {

constexpr DWORD kThreadExitTimeoutMs = 1000;
constexpr int kUprightExifOrientation = 1;

struct OrientationTraits {
    DeviceOrientation orientation;
    SensorOrientation sensorCode;
    int rotationIndex;
    int exifInPortraitSetting;
    int exifOtherwise;
};

/// By orientation class.
constexpr OrientationTraits kOrientations[] = {
    {ORIENTATION_PORTRAIT, SENSOR_PORTRAIT, 1, 1, 6},
    {ORIENTATION_LANDSCAPE, SENSOR_LANDSCAPE, 0, 8, 1},
    {ORIENTATION_PORTRAIT_INVERTED, SENSOR_PORTRAIT_INVERTED, 3, 3, 8},
    {ORIENTATION_LANDSCAPE_INVERTED, SENSOR_LANDSCAPE_INVERTED, 2, 6, 3},
};
constexpr int kLandscapeClass = 1;

DeviceOrientation OrientationOfSensorCode(DWORD code) {
    const auto found = std::ranges::find(kOrientations, code, &OrientationTraits::sensorCode);
    return found != std::end(kOrientations) ? found->orientation : ORIENTATION_PORTRAIT;
}

bool IsSlideKeyboardOut() {
    DWORD slideKey = 0;
    if (!ReadRegDword(u"System\\GDI\\ROTATION\\SlideKey", slideKey)) {
        AppLog(u"[Cam-AP] : GSensor slide keypad out key fail");
    }
    return slideKey != 0;
}

bool IsSteadinessWatchDisabled() {
    return ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\General\\GSensorAFDisabled", 0) != 0;
}

/// Runs on the platform's notification thread.
void GSensorNotifyCallback(HWND window, const std::optional<RegValue>& value) {
    DWORD event = 0;
    if (!value || value->data.size() < sizeof event) {
        AppLog(u"[Cam-AP]: Invalid GSensor callback");
        return;
    }
    std::memcpy(&event, value->data.data(), sizeof event);
    AppLog(u"[Cam-AP]: GSensor event type:0x%x", HIWORD(event));
    if (HIWORD(event) == SENSOR_EVENT_ORIENTATION) {
        const DeviceOrientation orientation = OrientationOfSensorCode(LOWORD(event));
        AppLog(u"[Cam-AP]: GSensor output orientation:%d", orientation);
        PostMessage(window, WM_GSENSOR_ORIENTATION, orientation, 1);
    }
}

/// Who opens the sensor, by the lines that the log gets.
struct SensorUser {
    std::u16string_view queryFailure;
    std::u16string_view opening;
    std::u16string_view openFailure;
    std::u16string_view closed;
};

constexpr SensorUser kPollingThread{
    .queryFailure = u" GSensorGetDataThread Can't query GSensor capability, code:0x%x",
    .opening = u"[Cam-AP]: GSensor control log: opened in GSensorGetDataThread()",
    .openFailure = u" GSensorGetDataThread Open GSensor failed",
    .closed = u"[Cam-AP]: GSensor control log: closed in GSensorGetDataThread()",
};
constexpr SensorUser kSingleReading{
    .queryFailure = u"[Cam-AP]: Can't query GSensor capability, code:0x%x",
    .opening = u"[Cam-AP]: GSensor control log: opened in GetRealTimeSensorOrientation()",
    .openFailure = u"[Cam-AP]: Open GSensor failed",
    .closed = u"[Cam-AP]: GSensor control log: closed in GetRealTimeSensorOrientation()",
};

UniqueHandle OpenSensor(const SensorUser& user) {
    SensorCapability capability;
    if (const DWORD result = OmbrixSensorQueryCapability(OMBRIX_SENSOR_GSENSOR, capability);
        result != OMBRIX_SENSOR_OK) {
        AppLog(user.queryFailure, result);
        return {};
    }
    AppLog(u"[Cam-AP]: GSensor vendor:%s, version:%s", capability.vendor, capability.version);
    AppLog(user.opening);
    UniqueHandle sensor = OmbrixSensorOpen(OMBRIX_SENSOR_GSENSOR);
    if (!sensor) {
        AppLog(user.openFailure);
    }
    return sensor;
}

void CloseSensor(UniqueHandle sensor, const SensorUser& user) {
    if (sensor) {
        OmbrixSensorClose(sensor);
        AppLog(user.closed);
    }
}

bool ReadOrientation(HANDLE sensor, DeviceOrientation& orientation) {
    SensorData data;
    const bool delivered = OmbrixSensorGetDataOutput(sensor, data) == OMBRIX_SENSOR_OK;
    if (delivered) {
        orientation = OrientationOfSensorCode(data.orientation);
    }
    AppLog(u"[Cam-AP]: Get GSensor data output. bRet:%d, dwSensorOrientation:%d", delivered, orientation);
    return delivered;
}

}  // namespace

CGSensor::~CGSensor() {
    if (m_hWnd) {
        Close();
    }
}

bool CGSensor::Open(HWND window) {
    AppLog(u"[Cam-AP]: ++Gensor open");
    if (std::exchange(m_bFirstOpen, false)) {
        ReadRotateSetting();
    }
    if (window && m_notification) {
        Close();
    }
    const bool opened = window && StartListening(window) && StartSteadinessWatch();
    if (!opened) {
        Close();
    }
    AppLog(u"[Cam-AP]: --Gensor open, bRet:%d", opened);
    return opened;
}

void CGSensor::ReadRotateSetting() {
    DWORD enableRotate = 1;
    const bool found = ReadRegDword(u"SOFTWARE\\Ombrix\\Camera\\Common\\EnableRotatePicExam", enableRotate);
    m_dwEnableRotate = enableRotate;
    AppLog(found ? u": Read EnableRotatePicExam ok, set m_dwEnableRotate = %d"
                 : u": Read EnableRotatePicExam fail, set m_dwEnableRotate = %d",
           enableRotate);
}

bool CGSensor::StartListening(HWND window) {
    m_hWnd = window;
    if (RegistryGetDWORD(HKEY_LOCAL_MACHINE, kGSensorKey, kGSensorAvailabilityValue).value_or(0) == 0) {
        AppLog(u"[Cam-AP]: GSensor is not available");
        return false;
    }
    m_bServiceSignalled = SignalServiceEvent();
    if (!m_bServiceSignalled) {
        AppLog(u"[Cam-AP]: Open GSensor event failed");
        return false;
    }
    m_notification = RegistryNotifyCallback(HKEY_LOCAL_MACHINE, kGSensorKey, kGSensorEventValue,
                                            std::bind_front(GSensorNotifyCallback, window));
    if (!m_notification) {
        AppLog(u"[Cam-AP]: GSensor register notify failed.");
        return false;
    }
    return true;
}

bool CGSensor::SignalServiceEvent() const {
    const UniqueHandle event = CreateEvent(u"OMBRIX_GSENSOR_SERVICESTART_" + GetClassName(m_hWnd));
    return event && SetEvent(event);
}

bool CGSensor::StartSteadinessWatch() {
    m_bAlwaysSteady = IsSteadinessWatchDisabled();
    if (m_bAlwaysSteady) {
        m_host.SetCameraSteady(true);
        return true;
    }
    m_hSensor = OpenSensor(kPollingThread);
    if (!m_hSensor) {
        return true;
    }
    m_hStopEvent = CreateEvent(EventReset::Manual);
    if (m_hStopEvent) {
        m_hGetDataThread = CreateThread(
            std::bind_front(GSensorGetDataThread, std::ref(m_host), m_hWnd, m_hSensor.Get(), m_hStopEvent.Get()));
    }
    if (!m_hGetDataThread) {
        AppLog(u"[Cam-AP]: GSensor register GetData thread failed.");
        return false;
    }
    return true;
}

bool CGSensor::Close() {
    AppLog(u"[Cam-AP]: ++GSensor close");
    m_notification.Reset();
    StopSteadinessWatch();
    if (std::exchange(m_bServiceSignalled, false) && !SignalServiceEvent()) {
        AppLog(u"[Cam-AP]: Close GSensor event failed");
    }
    m_hWnd = nullptr;
    m_orientation = ORIENTATION_PORTRAIT;
    AppLog(u"[Cam-AP]: --GSensor close, RetCode:0x%x", ERROR_SUCCESS);
    return true;
}

/// Goes by what Open did and not by the setting, which may have changed since.
void CGSensor::StopSteadinessWatch() {
    if (std::exchange(m_bAlwaysSteady, false)) {
        m_host.SetCameraSteady(false);
        return;
    }
    WaitGetDataThreadFinished();
    CloseSensor(std::move(m_hSensor), kPollingThread);
}

bool CGSensor::WaitGetDataThreadFinished() {
    AppLog(u"+CGSensor::WaitGetDataThreadFinished : %d, m_hGetDataThread : 0x%x", GetTickCount(),
           m_hGetDataThread.Get());
    DWORD exitCode = 0;
    if (const UniqueHandle thread = std::move(m_hGetDataThread)) {
        SetEvent(m_hStopEvent);
        if (WaitForSingleObject(thread, kThreadExitTimeoutMs) != WAIT_OBJECT_0) {
            // It is inside a call to the application. This ends the waits there, and kills nothing.
            TerminateThread(thread, 0);
        }
        exitCode = GetExitCodeThread(thread).value_or(0);
    }
    m_hStopEvent.Reset();
    const bool endedWell = exitCode == 0 || exitCode == STILL_ACTIVE;
    AppLog(u"-CGSensor::WaitGetDataThreadFinished : %d, hrRet : %d", GetTickCount(), endedWell ? 0 : exitCode);
    return endedWell;
}

void CGSensor::OnSensorMessage(UINT message, WPARAM orientation) {
    if (message == WM_GSENSOR_ORIENTATION) {
        AppLog(u"[Cam-AP]: GSensor original orientation:0x%x, now orientation:0x%x", m_orientation, orientation);
        m_orientation = static_cast<DeviceOrientation>(orientation);
    }
    AppLog(u"[Cam-AP]: GSensor command, Msg:0x%x, CurrentMode:0x%x", message, m_host.GetCurrentMode());
}

bool CGSensor::GetRealTimeSensorOrientation(DeviceOrientation& orientation) const {
    orientation = ORIENTATION_PORTRAIT;
    if (m_hSensor) {
        return ReadOrientation(m_hSensor, orientation);
    }
    UniqueHandle sensor = OpenSensor(kSingleReading);
    const bool delivered = sensor && ReadOrientation(sensor, orientation);
    CloseSensor(std::move(sensor), kSingleReading);
    return delivered;
}

int CGSensor::GetExifOrientation(DeviceOrientation orientation) const {
    if (IsSlideKeyboardOut()) {
        return kUprightExifOrientation;
    }
    const OrientationTraits& traits = kOrientations[GetOrientationClass(orientation)];
    return m_host.IsPortraitSetting() ? traits.exifInPortraitSetting : traits.exifOtherwise;
}

int CGSensor::GetRotationIndex(DeviceOrientation orientation) const {
    if (m_dwEnableRotate == 0 || IsSlideKeyboardOut()) {
        return 0;
    }
    return kOrientations[GetOrientationClass(orientation)].rotationIndex;
}

int CGSensor::GetOrientationClass(DeviceOrientation orientation) {
    const auto found = std::ranges::find(kOrientations, orientation, &OrientationTraits::orientation);
    return found != std::end(kOrientations) ? static_cast<int>(found - kOrientations) : kLandscapeClass;
}

DeviceOrientation CGSensor::ScreenToSensorOrientation(int screenOrientation) {
    const bool isKnown = screenOrientation >= 0 && screenOrientation < std::ssize(kOrientations);
    return isKnown ? kOrientations[screenOrientation].orientation : ORIENTATION_PORTRAIT;
}
