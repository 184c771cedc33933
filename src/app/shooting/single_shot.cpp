// One still: its frame is handed over by the camera's event thread, and its file is written by the camera.

#include "app/camera_app.h"
#include "foundation/error_ids.h"
#include "foundation/path_helpers.h"
#include "platform/core/clock.h"
#include "platform/window/input.h"
#include "services/sound/sound_player.h"

void CVqCameraApp::ResetShotState() {
    m_SnappedFrame.Put({});
    m_bSaveAwaited = false;
}

void CVqCameraApp::CaptureCBFcn(std::span<BYTE> frame, HANDLE snapEvent, HANDLE syncEvent) {
    if (frame.empty() || m_dwCameraState.Has(STATE_POWER_KEY_SEEN)) {
        AppLog(u"  (X) Invalid parameter");
        return;
    }
    AppLog(u" CaptureCBFcn + Add %x, nLen %d, nLen2 %d", frame.data(), frame.size(), frame.size());
    if (!m_dwViewState.Has(VIEW_FIRST_FRAME_READY)) {
        m_dwViewState.Change(VIEW_FRAME_TAKEN, VIEW_FIRST_FRAME_READY);
    }
    if (m_dwViewState.Has(VIEW_FRAME_TAKEN)) {
        AppLog(u"  (X) Already got the snapped image buffer");
        return;
    }
    m_SnappedFrame.Put(frame);
    SetEvent(snapEvent);
    AppLog(u" CaptureCB WaitForSingleObject CB sync");
    WaitForSingleObject(syncEvent, kFrameTimeoutMs);
    AppLog(u" %d : capture cb", GetTickCount());
    AppLog(u" CaptureCBFcn -");
}

UINT CVqCameraApp::TakeSnappedFrame(DWORD timeoutMs) {
    UINT error = 0;
    if (!m_hImgSnapEvent || m_pSaveBuf.empty()) {
        error = IDS_ERR_INVALID_STATE;
    } else if (WaitForSingleObject(m_hImgSnapEvent, timeoutMs) != WAIT_OBJECT_0) {
        AppLog(u"ERR_GET_IMAGEFRAME)");
        error = IDS_ERR_GET_IMAGEFRAME;
    }
    if (error != 0) {
        ReleaseFrameCallback();
        Camera_End();
        return error;
    }
    m_hImgSnapEvent.Reset();
    m_dwViewState.Set(VIEW_FRAME_TAKEN);
    return 0;
}

void CVqCameraApp::ReleaseFrameCallback() const {
    AppLog(u" SetEvent CB sync");
    SetEvent(m_hCBSyncEvent);
}

void CVqCameraApp::FailShot(UINT errorId) {
    OnLeaveRecImage();
    ShowCaptureFailure({IDS_ERR_CAPTURE, errorId});
}

void CVqCameraApp::PlayShutterSound() {
    if (!SoundsOn() || m_bForceStopCapture) {
        return;
    }
    const LogScope scope(u"+CamGFunc::CamPlaySound", u"-CamGFunc::CamPlaySound");
    if (const std::u16string& file = m_Maker.SourceOfSnapSound; !file.empty() && PathExists(file)) {
        EnsureFesVolume();
        PlaySoundEx(file, SND_FILENAME | SND_NOWAIT | SND_NODEFAULT | SND_ASYNC);
    } else {
        PlayResourceSound(IDW_SHUTTER, SND_ASYNC);
    }
}

void CVqCameraApp::StartCaptureImage() {
    AppLog(u"  +StartCaptureImage");
    if (const UINT error = TakeSnappedFrame(kFrameTimeoutMs); error != 0) {
        EndCaptureFlash();
        FailShot(error);
        return;
    }
    if (m_bSuspended) {
        AppLog(u" : +++++++++StartCaptureImage() : Detect Power off++++++++");
        m_bCaptureWhileSuspended = true;
        ReleaseFrameCallback();
        Camera_End();
        AppLog(u" :-------------StartCaptureImage() : Detect Power off----------");
        EndCaptureFlash();
        return;
    }
    PlayShutterSound();
    StartCaptureImage2();
    AppLog(u"  -StartCaptureImage()");
}

void CVqCameraApp::StartCaptureImage2() {
    const LogScope scope(u"  +StartCaptureImage2()", u"  -StartCaptureImage2()");
    const bool reviews = m_ReviewBitmap && m_Preferences.Get(pref::kReviewAfterCapture);
    if (reviews || InMode(MODE_IPC) || UploadPromptApplies()) {
        ShowQuickReview();
    } else {
        FinishShotWithoutQuickReview();
        EndCaptureFlash();
    }
}

/// The frame shows while the camera is still encoding and writing the file.
void CVqCameraApp::ShowQuickReview() {
    ComposeReviewFrame(m_SnappedFrame.Get());
    ReleaseFrameCallback();
    ReviewNewCapture(!OffersContactPicture());
    if (HasCaptureFlash()) {
        m_AniFlash.Stop(true);
        m_AniFade.Play(PlayMode::OwnThread, kAnimationPriorityUrgent);
    }
    if (OffersContactPicture() && !InMode(MODE_IPC)) {
        OfferContactPicture(true);
    }
    PromptUploadAfterCapture(true, false);
    if (HasCaptureFlash()) {
        m_AniFade.Stop(false);
    }
    PromptUploadAfterCapture(false, true);
}

void CVqCameraApp::FinishShotWithoutQuickReview() {
    ReleaseFrameCallback();
    if (!WaitDShowSaveImage()) {
        return;
    }
    if (m_Preferences.Get(pref::kReviewAfterCapture)) {
        Switch2Review(true, {});
        return;
    }
    if (OffersContactPicture()) {
        OfferContactPicture(false);
    }
    PromptUploadAfterCapture(true, true);
    UpdateRemainingCapacity();
    ReEnterPreview();
}

bool CVqCameraApp::OffersContactPicture() const {
    return CurrentType() == ProfileType::Contact && m_Preferences.bQuickSendContact;
}

void CVqCameraApp::OfferContactPicture(bool overReview) {
    Invalidate();
    ShowOsdDialog({.captionId = IDS_CAPTION_CONTACT,
                   .textId = IDS_ASK_ASSIGN_CONTACT,
                   .buttons = ButtonSet::YesNo,
                   .kind = MsgBoxKind::SendContactPicture,
                   .noBackground = overReview});
}

bool CVqCameraApp::WaitDShowSaveImage() {
    const LogScope scope(Format(u"%s+CVqCameraApp::WaitDShowSaveImage", kTagInfo),
                         Format(u"%s-CVqCameraApp::WaitDShowSaveImage", kTagInfo));
    if (!InMode(MODE_REC_IMAGE) || std::exchange(m_bSaveAwaited, true) || IsSeriesType(CurrentType()) || Camera_End()) {
        return true;
    }
    // There is nothing to review, send or delete.
    m_strLastCapture.clear();
    m_dwCurrentMode.Clear(MODE_REVIEW);
    DisarmTimer(REVIEW_DURATION_EVENT);
    FailShot(IDS_ERR_FILE_SYSTEM);
    return false;
}

bool CVqCameraApp::WaitDShowSaveImageWithCursor(bool showCursor) {
    std::optional<WaitCursor> waiting;
    if (showCursor) {
        waiting.emplace();
    }
    return WaitDShowSaveImage();
}
