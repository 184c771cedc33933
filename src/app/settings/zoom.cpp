// The zoom index, its bar and its factor.

#include <algorithm>

#include "app/camera_app.h"

namespace {

constexpr int kMaxZoom = 21;
constexpr int kMaxClipZoom = 20;
constexpr int kMaxZoomOfSmallest = 51;

/// Until a profile has been chosen the zoom moves in coarse steps: from one of these indexes to the next.
constexpr std::array kCoarseStops{0, 5, 10, 15, 16};
constexpr int kCoarseStep = 5;

/// Each index adds a tenth to the factor.
constexpr int kTenthsUnzoomed = 10;

int MaxStillZoom(ProfileType type, DWORD size, bool mainCamera) {
    if (type == ProfileType::Contact || size == SIZE_320x240 || size == SIZE_640x480) {
        return mainCamera ? kMaxZoom : 0;
    }
    if (size == SIZE_160x120) {
        return mainCamera ? kMaxZoomOfSmallest : 0;
    }
    if (size == SIZE_176x144 || size == SIZE_352x288) {
        return kMaxClipZoom;
    }
    return size >= SIZE_1280x960 && size != SIZE_VIDEO_640x480 ? kMaxZoom : 0;
}

/// 0 for an index between the stops.
int CoarsePosition(int index) {
    return static_cast<int>((std::ranges::find(kCoarseStops, index) - kCoarseStops.begin()) % kCoarseStops.size());
}

int CoarseStepFrom(int index, Direction direction) {
    return direction == Direction::Previous && index == kCoarseStops.back() ? 1 : kCoarseStep;
}

}  // namespace

ZoomRange CVqCameraApp::GetZoomRange() const {
    if (CurrentProfile().Has(PROPERTY_STILL)) {
        return {0, MaxStillZoom(CurrentType(), CurrentSizeCode(), IsMainCameraActive())};
    }
    const bool zooms =
        CurrentProfile().Has(PROPERTY_VIDEO) && (IsMainCameraActive() || CurrentSizeCode() > SIZE_352x288);
    return {0, zooms ? kMaxClipZoom : 0};
}

bool CVqCameraApp::ChangeZoom(Direction direction) {
    const ZoomRange range = GetZoomRange();
    const bool singleSteps = m_dwCameraState.Has(STATE_SINGLE_ZOOM_STEPS);
    const int before = m_Preferences.nZoomIndex;
    const int step = static_cast<int>(direction) * (singleSteps ? 1 : CoarseStepFrom(before, direction));
    const int index = std::clamp(before + step, range.min, range.max);

    m_Preferences.nZoomIndex = static_cast<BYTE>(index);
    m_ZoomBar.size = (singleSteps ? range.max : CoarsePosition(range.max)) + 1;
    m_ZoomBar.position = singleSteps ? index : CoarsePosition(index);
    if (step != 0 && index != before) {
        SetCameraProperty(CAMERA_ZOOM, LONG{index});
    }

    const int tenths = kTenthsUnzoomed + index;
    const bool showsTenths = singleSteps || tenths % kTenthsUnzoomed != 0;
    m_pOsdMgr->SetText(IDC_OSD_ZOOM, Format(showsTenths ? u"%1.1f X" : u"%1.0f X", double(tenths) / kTenthsUnzoomed));
    AutoTestLog();
    return index != before;
}
