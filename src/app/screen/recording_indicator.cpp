// The blinking dot of a recording, and its time or its bar. They go straight onto the overlay, without a paint.

#include <algorithm>

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/screen/gauges.h"
#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/units.h"
#include "platform/window/input.h"

namespace {

constexpr DWORD kLongestShownMs = 359999000;  // 99:59:59
constexpr DWORD kKeepAwakePeriodMs = 30000;
constexpr DWORD kDefaultWarnTimeMs = 3000;

constexpr LONG kRecordBarBorder = 4;
constexpr COLORREF kWarningColor = RGB(255, 0, 0);

}  // namespace

void CVqCameraApp::DrawRecordingIndicator() {
    const MemoryDC frame(nullptr, m_OsdFrameBuffer.Get());
    if (m_dwCameraState.Has(STATE_POWER_KEY_SEEN) || !frame) {
        return;
    }
    const bool dotShows = std::exchange(m_bRecordDotShown, !m_bRecordDotShown);
    FillRect(frame.Get(), m_OsdLayout.recordDot.rect, kKeyColor);
    if (dotShows) {
        DrawLoneControl(frame.Get(), m_OsdLayout.recordDot);
    }
    ShowOnOverlay(frame.Get(), m_OsdLayout.recordDot.rect);

    const auto elapsed = static_cast<DWORD>(GetCameraProperty(CAMERA_RECORDING_TIME).value_or(0));
    if (m_Maker.EnableShowRecbar) {
        DrawRecordBar(frame.Get(), elapsed, dotShows);
    } else {
        const std::u16string time =
            CamGFunc::FormatDuration(std::min(elapsed, kLongestShownMs), CamGFunc::DurationStyle::Seconds, false);
        DrawLoneControl(frame.Get(), m_OsdLayout.recordTime, time);
        ShowOnOverlay(frame.Get(), m_OsdLayout.recordTime.rect);
    }

    if (const DWORD now = GetTickCount(); GetTickInterval(m_dwKeepAwakeTick, now) > kKeepAwakePeriodMs) {
        m_dwKeepAwakeTick = now;
        keybd_event(VK_PRINT, KEYEVENTF_SILENT);
    }
}

void CVqCameraApp::DrawLoneControl(HDC frame, const PlacedControl& control, const std::u16string& text) {
    FillRect(frame, control.rect, kKeyColor);
    OsdDrawContext context = MakeDrawContext(frame, CamGFunc::RotateRectByOSAngle(kOsdSize, control.rect, m_nOSAngle));
    m_OsdMgrMain.DrawControlWithText(context, control.index, text);
}

void CVqCameraApp::DrawRecordBar(HDC frame, DWORD elapsedMs, bool dotShows) {
    const Rotation rotation = m_Orientation.OsdComponentRotation;
    const RECT track = m_OsdLayout.recordBar.rect.Inflated(-kRecordBarBorder, -kRecordBarBorder);
    const RecordBarFill fill =
        FillOfRecordBar(TurnedSize(track.Size(), rotation).cx, ULONGLONG{m_nRemainingSeconds} * kMillisecondsPerSecond,
                        elapsedMs, ReadRegDwordOr(MakerPath(u"General\\TimeShowRecWarnbar"), kDefaultWarnTimeMs));
    DrawLoneControl(frame, m_OsdLayout.recordBar);
    FillRect(frame, LeadingPart(track, fill.length, rotation), fill.warns && dotShows ? kWarningColor : kWhite);
    ShowOnOverlay(frame, m_OsdLayout.recordBar.rect);
}
