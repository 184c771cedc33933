#include "services/sensor/steadiness_watch.h"

#include <cstdlib>

#include "foundation/command_ids.h"
#include "foundation/log.h"
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "platform/core/sync.h"
#include "platform/window/messages.h"

namespace {

/// A touch focus survives this many times the movement that counts as steady.
constexpr int kTouchFocusTolerances = 3;
constexpr DWORD kSampleCountLimit = 65535;
constexpr DWORD kSettleTimeMs = 1000;

std::optional<SensorTilt> ReadTilt(HANDLE sensor) {
    SensorData data;
    return OmbrixSensorGetDataOutput(sensor, data) == OMBRIX_SENSOR_OK ? std::optional(data.tilt) : std::nullopt;
}

}  // namespace

SteadinessSettings SteadinessSettings::FromRegistry() {
    const RegKey key = OpenRegKey(u"SOFTWARE\\Ombrix\\Camera\\General");
    const auto read = [&key]<typename Number>(std::u16string_view name, Number& setting) {
        if (DWORD value = 0; QueryRegDword(key, name, value)) {
            setting = static_cast<Number>(value);
        }
    };
    SteadinessSettings settings;
    read(u"GSensorDiffAngleX", settings.toleranceX);
    read(u"GSensorDiffAngleY", settings.toleranceY);
    read(u"GSensorDiffAngleZ", settings.toleranceZ);
    read(u"GSensorGetDataTime", settings.periodMs);
    read(u"GSensorGetDataInterval", settings.samplesBeforeFocus);
    return settings;
}

SteadinessWatch::SteadinessWatch(GSensorHost& host, HWND mainWindow, const SteadinessSettings& settings)
    : m_host(host), m_hWnd(mainWindow), m_settings(settings) {
    m_host.SetCameraSteady(false);
}

SteadinessWatch::~SteadinessWatch() {
    SetSteady(false);
}

void SteadinessWatch::OnSample(SensorTilt sample) {
    const bool touchFocusDone = m_host.IsTouchFocusDone();
    const SensorTilt previous = std::exchange(m_previous, sample);
    if (TakeAsBaseline(sample, touchFocusDone)) {
        return;
    }

    if (!touchFocusDone && !IsNear(previous, sample, 1)) {
        OnMoving();
    } else if (m_bMoved) {
        OnCameToRest(touchFocusDone);
    } else if (m_bFocusPending && m_dwSampleCount >= m_settings.samplesBeforeFocus) {
        FocusAtRest(touchFocusDone);
    } else if (touchFocusDone && !IsNear(*m_touchReference, sample, kTouchFocusTolerances)) {
        RefocusAwayFromTouch(sample);
    }
    m_dwSampleCount = (m_dwSampleCount + 1) % kSampleCountLimit;
}

bool SteadinessWatch::TakeAsBaseline(SensorTilt sample, bool touchFocusDone) {
    if (!touchFocusDone) {
        return std::exchange(m_touchReference, std::nullopt).has_value();
    }
    const bool renewsReference = m_touchReference && std::exchange(m_bRefocused, false);
    if (!m_touchReference || renewsReference) {
        m_touchReference = sample;
    }
    return renewsReference;
}

bool SteadinessWatch::IsNear(SensorTilt first, SensorTilt second, int tolerances) const {
    const auto isWithin = [tolerances](int step, LONGLONG tolerance) {
        return std::abs(step) <= tolerances * tolerance;
    };
    return isWithin(first.x - second.x, m_settings.toleranceX) && isWithin(first.y - second.y, m_settings.toleranceY) &&
           isWithin(first.z - second.z, m_settings.toleranceZ);
}

void SteadinessWatch::OnMoving() {
    SetSteady(false);
    m_bMoved = true;
    m_dwSampleCount = 0;
    PostMessage(m_hWnd, WM_HIDE_FOCUS_ANIMATION);
}

void SteadinessWatch::OnCameToRest(bool touchFocusDone) {
    SetSteady(true);
    m_bMoved = false;
    m_dwSampleCount = 0;
    m_bFocusPending |= !touchFocusDone;
}

void SteadinessWatch::FocusAtRest(bool touchFocusDone) {
    if (!touchFocusDone) {
        PostMessage(m_hWnd, WM_COMMAND, IDC_CMD_AUTOFOCUS);
    }
    m_bFocusPending = false;
    m_dwSampleCount = 0;
}

void SteadinessWatch::RefocusAwayFromTouch(SensorTilt sample) {
    m_host.DropTouchFocus();
    FocusAtRest(false);
    m_touchReference = sample;
    m_bRefocused = true;
}

void SteadinessWatch::SetSteady(bool steady) {
    if (std::exchange(m_bSteady, steady) != steady) {
        m_host.SetCameraSteady(steady);
    }
}

DWORD GSensorGetDataThread(GSensorHost& host, HWND mainWindow, HANDLE sensor, HANDLE stopEvent) {
    AppLog(u"+GSensorGetDataThread");
    const SteadinessSettings settings = SteadinessSettings::FromRegistry();
    SteadinessWatch watch(host, mainWindow, settings);

    bool started = false;
    for (DWORD pauseMs = kSettleTimeMs; WaitForSingleObject(stopEvent, pauseMs) == WAIT_TIMEOUT;
         pauseMs = settings.periodMs) {
        const auto sample = !started || host.AllowsSteadinessFocus() ? ReadTilt(sensor) : std::nullopt;
        if (!sample) {
            continue;
        }
        if (std::exchange(started, true)) {
            watch.OnSample(*sample);
        } else {
            watch.Start(*sample);
        }
    }
    return 0;
}
