// Keeping the controls upright when the system or the slide keyboard turns the display.

#include <algorithm>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/screen/arrow_keys.h"
#include "foundation/registry_helpers.h"
#include "platform/window/window.h"

void CVqCameraApp::OrientationChanged(bool fromSlideKey) {
    const LogScope scope(u"++++++ CVqCameraApp::OrientationChanged()", u"------ CVqCameraApp::OrientationChanged()");
    // Read first, because the window's new rectangle depends on it, and so does the mapping of
    // arrow keys in RemapDirectionKey.
    m_nOSAngle = CamGFunc::GetOSAngle();
    {
        const OsdUpdateBatch batch(*this);
        // Paints end at the window's edges, so it has to keep covering the display.
        MoveWindow(m_hWnd, CamGFunc::RotateRectByOSAngle(kOsdSize, kOsdRect, m_nOSAngle));
        // A turn by the system alone leaves the controls' orientation as it is. It changes only
        // for the slide key, and only where the maker's settings ask for it.
        if (m_Maker.ChangeOsdOrientation && fromSlideKey) {
            HandleOrientationChange();
        }
        SetOsdScreenRotation(m_dwOsdSetsBuilt);
    }

    if (InMode(MODE_REVIEW)) {
        Invalidate();
        RedrawReview();
    } else if (InMode(MODE_MSGBOX)) {
        const LogScope redraw(u"+++Orient change+++", u"---Orient change---");
        RedrawForMessageBox();
        if (IsForeground()) {
            AppLog(u"+++Orient change+++ Paint message box");
        }
    } else {
        Repaint();
    }
}

bool CVqCameraApp::HandleOrientationChange() {
    if (!m_bCreated) {
        return false;
    }
    // A recording or composition is told to stop before the controls change their layout.
    if (InMode(MODE_REC_VIDEO)) {
        OnCommand(IDC_CMD_STOPCAPTURE);
    } else if (IsCompositionUnderWay()) {
        OnCommand(IDC_CMD_FORCE_STOP_CAPTURE);
    }
    if (InMode(MODE_REVIEW) && !m_ReviewPicture.empty()) {
        TurnReviewPictureAround();
    }
    return ChangeOsdOrientation(false);
}

void CVqCameraApp::TurnReviewPictureAround() {
    // Waits without a time limit until the review frame is free. The event is set again on
    // leaving, even if the rotation fails.
    WaitForSingleObject(m_hReviewFrameEvent, INFINITE);
    const ScopeExit release([this] { SetEvent(m_hReviewFrameEvent); });
    const std::span<BYTE> turned = ReviewShownPicture();
    // Turns the picture into the buffer for the shown picture and then copies it back, so
    // m_ReviewPicture is left unchanged when the rotation fails.
    if (m_pColorConv->fnRotateFrame(m_ReviewPicture, turned, ColorFormat::Rgb565, kOsdSize, Rotation::Half)) {
        std::ranges::copy(turned, m_ReviewPicture.begin());
    }
}

// Settles m_Orientation first, since publishing and every layout step below use it. The main and
// menu managers get the same values, which keeps both sets of controls turned alike. Before
// creation is done it changes nothing and returns false.
bool CVqCameraApp::ChangeOsdOrientation(bool reset) {
    if (!m_bCreated) {
        return false;
    }
    if (reset) {
        m_Orientation = {};
    } else {
        AdjustCorrectRotation(m_Orientation);
    }
    PublishOsdOrientation();
    const auto [rotation, coordinates, sensorRotation] = m_Orientation;
    AppLog(u" : ChangeOsdOrientation() : OsdComponentRotation : %d, OsdCoordinateType : %d, SensorSourceRotation : %d",
           rotation, coordinates, sensorRotation);

    LayoutOsdForOrientation(rotation);
    LayoutMenuForOrientation(rotation);
    m_pOsdMsgBox->LayoutForOrientation(kOsdSize, rotation, IsOsdRotated(rotation));
    m_OsdMgrMain.SetOrientation(rotation, coordinates, true);
    m_OsdMgrMenu.SetOrientation(rotation, coordinates, true);
    return true;
}

// Switches the controls between their two orientations. The old rotation is saved before the
// defaults overwrite it, and a permitted switch away from Clockwise90 then sets None with
// landscape coordinates. Other starting rotations end at the defaults. The slide's position is
// logged but doesn't affect the result.
bool CVqCameraApp::AdjustCorrectRotation(OsdOrientation& orientation) const {
    const Rotation before = orientation.OsdComponentRotation;
    AppLog(u" : +++ AdjustCorrectRotation() : IsSlideDown() : %d, dwOsdComponentRotation : %d +++",
           CamGFunc::IsSlideDown(), before);
    const bool toggles = (m_Maker.ChangeOsdOrientation || m_Maker.DynamicOsdOrientation) &&
                         (before == Rotation::None || before == Rotation::Clockwise90);
    orientation = {};
    if (toggles && before == Rotation::Clockwise90) {
        orientation.OsdComponentRotation = Rotation::None;
        orientation.OsdCoordinateType = OsdCoordinates::Landscape;
    }
    AppLog(u" : --- AdjustCorrectRotation() : IsSlideDown() : %d, dwOsdComponentRotation : %d, bRet : %d ---",
           CamGFunc::IsSlideDown(), orientation.OsdComponentRotation, toggles);
    return toggles;
}

void CVqCameraApp::PublishOsdOrientation() const {
    // Other programs count counter-clockwise.
    constexpr DWORD kQuarterTurnDegrees = 90;
    const Rotation rotation = m_Orientation.OsdComponentRotation;
    // Clockwise90 is inverted to three quarter turns and written as 3 x 90 = 270. A half turn is
    // written as 0, just like no turn.
    WriteRegDword(MakerPath(u"General\\CurCameraUIOrientation"),
                  IsQuarterTurn(rotation) ? static_cast<DWORD>(Inverse(rotation)) * kQuarterTurnDegrees : 0);
}

UINT CVqCameraApp::RemapDirectionKey(UINT key) const {
    // Computed anew for each key, so a changed display angle or control rotation takes effect with
    // the next key press.
    return TurnArrowKey(key, ArrowTurnFor(m_nOSAngle, m_Orientation.OsdComponentRotation));
}
