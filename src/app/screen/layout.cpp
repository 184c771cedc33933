// Where the preview and the controls lie, for a 4:3 and for a 5:3 picture.

#include "app/camera_app.h"
#include "platform/core/clock.h"

namespace {

// In the portrait frame, in which everything is 480 wide.
constexpr SIZE kStandardPreview{480, 640};
constexpr SIZE kWidePreview = kOsdSize;
constexpr SIZE kSquarePreview{480, 480};
constexpr SIZE kSmallContactPreview{480, 352};
constexpr SIZE kCifPreview{480, 576};
constexpr SIZE kPortraitCifPreview{480, 608};

/// The panels are centred on the picture.
constexpr POINT kPanelShiftForStandard{-80, 0};

constexpr int kZoomTrackInset = 3;
// Has to match the thumb's track in gauges.cpp, which runs from 3 to 197 and is 24 wide. A smaller
// area would leave parts of a moved thumb unpainted.
constexpr SIZE kZoomTrack{194, 24};

// The tests run from the most specific down: Contact ignores the portrait and wide settings, and
// the two small sizes ignore the wide one. Recording types get neither the portrait nor the wide
// variant.
SIZE PreviewSizeFor(ProfileType type, DWORD sizeCode, bool portrait, bool wide) {
    if (type == ProfileType::Contact) {
        return sizeCode == SIZE_320x240 || sizeCode == SIZE_640x480 ? kSquarePreview : kSmallContactPreview;
    }
    if (sizeCode == SIZE_176x144 || sizeCode == SIZE_352x288) {
        return portrait && !IsRecordingType(type) ? kPortraitCifPreview : kCifPreview;
    }
    return wide && !IsRecordingType(type) ? kWidePreview : kStandardPreview;
}

std::vector<UINT> PanelControls() {
    std::vector<UINT> ids{IDC_CPANEL_HEADER, IDC_CPANEL_FRAME, IDC_CPANEL_TITLE};
    for (const UINT first : {IDC_CPANEL_SLOT, IDC_CPANEL_LABEL}) {
        for (int slot = 0; slot < kPanelSlotCount; ++slot) {
            // Relies on the slot ids, and likewise the label ids, being consecutive from the first
            // one.
            ids.push_back(first + slot);
        }
    }
    return ids;
}

}  // namespace

bool CVqCameraApp::IsWideScreen() const {
    return CurrentProfile().Has(PROPERTY_WIDE_SCREEN) &&
           (CurrentType() == ProfileType::Theme ? m_Preferences.bWideScreenTheme : m_Preferences.bWideScreen);
}

RECT CVqCameraApp::GetPreviewScreenRect() {
    // Stores the area as well as returning it, so a call also refreshes m_rcPreviewScreen for the
    // current profile.
    m_rcPreviewScreen = RECT::At({}, IsWideScreen() ? kWidePreview : kStandardPreview);
    return m_rcPreviewScreen;
}

void CVqCameraApp::UpdatePreviewLayout() {
    const SIZE size = PreviewSizeFor(CurrentType(), CurrentSizeCode(), IsPortraitSetting(), IsWideScreen());
    const RECT area = GetPreviewScreenRect();
    // Centres the picture in the area: a 480 x 480 preview in 480 x 640 starts at (640 - 480) / 2
    // = 80 from the top.
    m_rcPreview = RECT::At({area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2}, size);
    m_FocusSelect.SetViewRect(area, m_rcPreview, {});
}

void CVqCameraApp::ChangeUILayout() {
    const bool wide = IsWideScreen();
    // The order of the tests matters. Before the first view is done the exchange doesn't run, so
    // the layout isn't recorded as applied and a later call still moves the panels.
    if (!m_bFirstViewDone || std::exchange(m_bWideLayoutApplied, wide) == wide) {
        return;
    }
    AppLog(wide ? u" : Change to 5:3 UI layout" : u" : Change to 4:3 UI layout");
    // Keeps the flag at 1 while the panel controls are moved one by one, and puts back the earlier
    // value on leaving.
    const ScopeExit restore([this, before = std::exchange(m_nDuringUpdateOsd, 1)] { m_nDuringUpdateOsd = before; });
    for (const UINT id : PanelControls()) {
        m_OsdMgrMain.Command(id, wide ? OSDCMD_UNSHIFT : OSDCMD_SHIFT, kPanelShiftForStandard.x,
                             kPanelShiftForStandard.y);
    }
}

void CVqCameraApp::ShowZoomUI() {
    const DWORD start = GetTickCount();
    m_nDuringUpdateOsd = 0;
    if (m_dwOsdShowMode != OsdShowMode::Normal) {
        MarkControlsShown(OsdShowState::Shown);
        Invalidate();
        UpdateOsdScreen();
    } else {
        // Only the thumb has moved, so only its track is painted.
        ArmTimer(HIDE_UI_EVENT, m_Maker.Timer4OsdShowMode);
        // The track is stored lying down, and stands upright when the controls aren't rotated.
        const SIZE track = IsOsdRotated(m_Orientation.OsdComponentRotation) ? kZoomTrack : kZoomTrack.Exchanged();
        const RECT area = RECT::At(m_ZoomBar.origin, track).Offset(kZoomTrackInset, kZoomTrackInset);
        m_dwCurrentMode.Set(MODE_ZOOM_UI);
        // The area is in the portrait frame and must be turned to the display's angle first. The
        // mode bit is set for just this one paint.
        Repaint(CamGFunc::RotateRectByOSAngle(kOsdSize, area, m_nOSAngle));
        m_dwCurrentMode.Clear(MODE_ZOOM_UI);
    }
    AppLog(u" : Zoom UI time :%d", GetTickCount() - start);
}
