// Brings the controls up to date after a change of the mode, the profile or a setting.

#include "app/camera_app.h"
#include "app/screen/osd_visibility.h"
#include "foundation/utility_library.h"
#include "osd/picture_ids.h"

namespace {

/// A picture theme has its own button where the one for the uploads stands.
constexpr POINT kUploadButtonShift{0, -80};

// Relies on the order of ProfileType: a type placed after GpsPhoto shows no uploads unless this
// test is changed.
constexpr bool ShowsUploads(ProfileType type) {
    return type <= ProfileType::GpsPhoto && type != ProfileType::Contact && type != ProfileType::MmsVideo;
}

}  // namespace

// Takes one snapshot of the state and derives the visibility, pictures and captions from it.
// ShowControlsFor runs first; the later steps then set the GPS and upload icons, which its list
// does not name. In menu mode only the focus animation is hidden before the repaint.
void CVqCameraApp::UpdateOsdScreen(bool reviewWithoutActions) {
    const LogScope scope(Format(u" : +++++Update OSD Screen+++++ CurrentMode : 0x%x, m_pOsdMgr : 0x%x",
                                m_dwCurrentMode.Value(), reinterpret_cast<std::uintptr_t>(m_pOsdMgr)),
                         u" : ----- Update OSD Screen ----- ");
    // The wait for the resource thread is reached only when the controls are shown; if it fails,
    // the update is dropped without a repaint.
    if (m_pOsdMgr == nullptr || (m_nOsdShowState == OsdShowState::Shown && !WaitLoadRCThread(true))) {
        return;
    }
    if (InMode(MODE_MENU)) {
        HideFocusAnimation();
    } else {
        const OsdUpdateBatch batch(*this);
        const ScreenSituation situation = DescribeScreen(reviewWithoutActions);
        ShowControlsFor(situation);
        UpdateReviewControls();
        UpdateCaptions(situation);
        UpdateServiceIcons(situation);
        if (!InMode(MODE_REVIEW)) {
            RefreshSettingIcons();
        }
    }
    // Stands outside the block above, so the batch has ended by the time the repaint is asked for.
    Repaint();
}

// Collects everything the visibility rules look at, so they need no access to the application. The
// initialisers must keep the order in which ScreenSituation declares its fields, as C++ requires.
ScreenSituation CVqCameraApp::DescribeScreen(bool reviewWithoutActions) const {
    return {
        .mode = m_dwCurrentMode.Value(),
        .showState = m_nOsdShowState,
        .showMode = m_dwOsdShowMode,
        .type = CurrentType(),
        .properties = CurrentProfile().Property,
        .hasSecondCamera = HasSecondCamera(),
        .mainCameraActive = IsMainCameraActive(),
        .reviewWithoutActions = reviewWithoutActions,
        .seriesShots = m_Series.shotsTaken,
        .panoramaRunning = m_nCurPanoramaShot != 0,
        .themeLayer = m_nCurLayer,
        .themeStartLayer = m_Theme.nStartLayer,
        .selfTimerSet = m_dwShootOptions.Get(kSelfTimer) != SelfTimer::Off,
        .recordsSound = m_Preferences.Get(pref::kRecordAudio),
        .zoomOffered = !GetZoomRange().IsEmpty(),
        .zoomIcons = m_Maker.ShowOSDZoomIcon,
        .softKeys = m_Maker.ShowPromptWord,
    };
}

void CVqCameraApp::ShowControlsFor(const ScreenSituation& situation) {
    if (ShowsFocusAnimation(situation)) {
        m_AniAutoFocus.Show(true);
    } else {
        HideFocusAnimation();
    }
    // Controls missing from the list keep their state. IDC_CMD_SWITCH_CAMERA, for one, is listed
    // only when there is a second camera.
    for (const auto [id, visible] : VisibilityOfControls(situation)) {
        m_pOsdMgr->Show(id, visible);
    }
    m_VideoShare.SetButtonVisible(ShowsVideoShareButton(situation));
    m_VideoShare.UpdateIcon();
}

void CVqCameraApp::UpdateReviewControls() {
    // Done before the review check, so the accept button has the right picture whichever mode is
    // on.
    m_pOsdMgr->SetImage(IDC_CMD_AS_IPC_ACCEPT, m_bIpcIconChanged ? IDP_SEND : IDP_KEEP);
    if (!InMode(MODE_REVIEW)) {
        return;
    }
    const UINT sendPicture = CurrentType() == ProfileType::Contact ? IDP_ASSIGN_CONTACT : IDP_SEND;
    // In IPC mode the send button is hidden and needs no picture. The comparison avoids setting
    // the same picture again.
    if (!InMode(MODE_IPC) && m_pOsdMgr->GetImage(IDC_CMD_AS_SEND) != sendPicture) {
        m_pOsdMgr->SetImage(IDC_CMD_AS_SEND, sendPicture);
    }
    if (IsSeriesType(CurrentType())) {
        // The index counts from 0: the first of three shots shows as "1/3".
        m_pOsdMgr->SetText(IDC_OSD_REVIEW_INDEX,
                           Format(u"%d/%d", m_Series.reviewIndex + 1, m_Series.shotsTaken.load()));
    }
}

void CVqCameraApp::UpdateCaptions(const ScreenSituation& situation) {
    if (situation.type == ProfileType::Panorama) {
        const std::u16string caption = LoadText(situation.panoramaRunning ? IDS_STOP : IDS_QUICK_SETTINGS);
        // While a panorama runs, the button must say how to end it, so a missing text is replaced
        // by a fixed word. Other profile types leave the caption as it was.
        m_pOsdMgr->SetText(IDC_CMD_MENU_TEXT, caption.empty() && situation.panoramaRunning ? u"stop" : caption);
    }
    // Without a zoom bar the text takes the place given by its descriptor; with one it moves 124
    // pixels down, as the user sees it. The command is the one that belongs to the layout's
    // coordinates.
    const POINT at = situation.zoomOffered ? m_OsdLayout.zoomTextWithBar : m_OsdLayout.zoomTextWithoutBar;
    m_pOsdMgr->Command(IDC_OSD_ZOOM, m_OsdLayout.moveZoomText, at.x, at.y);
}

void CVqCameraApp::UpdateServiceIcons(const ScreenSituation& situation) {
    const bool showsGps = situation.type == ProfileType::GpsPhoto && IsViewfinderClear(situation);
    m_pOsdMgr->Show(IDC_OSD_GPS, showsGps);
    // The position is refreshed only while its icon shows.
    if (showsGps) {
        bool fixed = false;
        m_CameraGPS.RefreshPosition(fixed);
        SetGpsIconState(fixed);
    }
    if (m_Preferences.bUpload) {
        // Hidden first because RefreshUploadIcons touches the visibility of the upload icon only
        // when its conditions hold; otherwise an icon from an earlier profile would stay up.
        m_pOsdMgr->Hide({IDC_OSD_UPLOAD, IDC_CMD_PANEL_NOTICE});
        RefreshUploadIcons();
    }
}

// Goes through the routines that handle the settings themselves, with false, 0 or Direction::None
// as arguments. SearchCaptureMode is given the index of the current profile. Brightness is left
// out once m_bDefaultsApplied is set.
void CVqCameraApp::RefreshSettingIcons() {
    ChangeResolution(false);
    SelectStorage(0);
    ChangeSelfTimer(false);
    ChangeWhiteBalance(false);
    if (!m_bDefaultsApplied) {
        ChangeBrightness(Direction::None);
    }
    ChangeFlashMode(false);
    ChangeISO(false);
    SearchCaptureMode(SEARCH_GIVEN, CurrentProfileIndex());
    UpdateRemainingCapacity();
    ChangeZoom(Direction::None);
    SetMeteringArea(false);
    SwitchCamera(false, false);
}

void CVqCameraApp::RefreshUploadIcons() {
    if (!m_Preferences.bUpload) {
        return;
    }
    // Neither client tells a running upload from a waiting one.
    const bool agentHasQueue = m_UploaderAgent.IsFileInQueue();
    const bool photoApiHasQueue = m_PhotoApi.IsFileInQueue();
    AppLog(u"[Upload] refresh icon status IsFileInQueue = %d, IsUploading = %d", agentHasQueue, false);
    AppLog(u"[Upload] refresh icon status bFileInQueueNewBay = %d, bFileUploadingNewBay = %d", photoApiHasQueue, false);
    m_OsdMgrMain.SetState(IDC_OSD_UPLOAD, UploadFrame::Queued);

    const bool shifted = CurrentType() == ProfileType::Theme;
    // Stores the new state and compares it with the old one, so a command is sent only on a
    // change. Entering Theme shifts the button by (0, -80), staying there sends nothing, and
    // leaving sends the same offset with OSDCMD_UNSHIFT.
    if (std::exchange(m_bUploadButtonShifted, shifted) != shifted) {
        m_OsdMgrMain.Command(IDC_CMD_PANEL_NOTICE, shifted ? OSDCMD_SHIFT : OSDCMD_UNSHIFT, kUploadButtonShift.x,
                             kUploadButtonShift.y);
    }
    // If a condition fails, the icon keeps its present state. The argument false makes no
    // difference here, since IsViewfinderClear looks only at the mode and the show state.
    if (m_bShowUploadIndicator && ShowsUploads(CurrentType()) && IsViewfinderClear(DescribeScreen(false))) {
        m_OsdMgrMain.Show(IDC_OSD_UPLOAD, agentHasQueue || photoApiHasQueue);
    }
}
