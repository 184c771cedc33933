// A panorama takes one shot for each press. The camera stitches them, or else each becomes a file of its own.

#include "app/camera_app.h"
#include "foundation/utility_library.h"
#include "platform/window/input.h"

namespace {

// The advance is the rest of 100, so 40 here makes each shot move on by 60 percent.
constexpr int kOverlapPercent = 40;

// By PanDirection: where each lies on the screen with the portrait setting.
constexpr PanDirection kPortraitDirections[] = {PanDirection::Up, PanDirection::Down, PanDirection::Right,
                                                PanDirection::Left};

// For sizes, which are not negative: 241 gives 244 / 4 * 4 = 244, and 240 gives 243 / 4 * 4 = 240.
constexpr LONG RoundUpToFour(LONG value) {
    return (value + 3) / 4 * 4;
}

}  // namespace

// Hands the camera addresses, not copies: the shot counter, the panorama buffer and the review's
// work picture must all stay in place while it uses them. The camera counts the shots through that
// pointer, so the counter can change without any assignment in the methods here.
void CVqCameraApp::PreparePanorama() {
    PanoramaInfo& info = *m_Panorama.GetPanoramaInfo();
    info = {.nShots = m_Preferences.Get(pref::kPanoramaShots),
            .pCurPanoramaShoot = &m_nCurPanoramaShot,
            .nSnapDirection = m_Preferences.Get(pref::kPanDirection),
            .nOverlapPercent = kOverlapPercent,
            .nAdvancePercent = 100 - kOverlapPercent,
            .sizeCapture = GetImageCaptureSize(),
            .pPanoramaBuf = m_pPanoramaBuf.data(),
            .sizePanoramaBuf = m_sizePanoramaBuf,
            .pPreviewBuf = ReviewWorkPicture().data(),
            .sizePreviewBuf = GetOrientedSize(m_rcPreview.Size())};
    // The camera fills only the preview's part of it.
    std::ranges::fill(ReviewWorkPicture(), 0);

    AppLog(u"PANORAMA INFO : sizePanoramaBuf.cx: %d, sizePanoramaBuf.cy: %d, nSnapDirection: %d",
           info.sizePanoramaBuf.cx, info.sizePanoramaBuf.cy, info.nSnapDirection);
    AppLog(u"PANORAMA INFO : CurPanoramaShoot: %d, sizePreviewBuf.cx: %d, sizePreviewBuf.cy: %d", m_nCurPanoramaShot,
           info.sizePreviewBuf.cx, info.sizePreviewBuf.cy);
    AppLog(u"PANORAMA INFO : sizeCapture.cx: %d, sizeCapture.cy: %d", info.sizeCapture.cx, info.sizeCapture.cy);
    // Set last, when the description is complete and the work picture has been cleared.
    SetCameraProperty(CAMERA_PANORAMA_RESOURCE, &m_Panorama);
}

void CVqCameraApp::CapturePanoramaShot() {
    if (const UINT error = TakeSnappedFrame(kFrameTimeoutMs); error != 0) {
        FailShot(error);
        return;
    }
    ReleaseFrameCallback();
    // A shot that arrives during suspension is only noted: it is neither saved nor counted towards
    // the end here, and the preview is not started.
    if (m_bSuspended) {
        m_bCaptureWhileSuspended = true;
        return;
    }
    PlayShutterSound();
    // The camera's own saving is awaited first. The program then writes a file only where that is
    // its task and no stop was forced, so a forced stop goes straight to the finish. Any failure
    // sets the count to 0, and the next press begins a new panorama. With three shots wanted,
    // counts 1 and 2 return to the preview and 3 finishes.
    if (!WaitDShowSaveImage() || (ProgramWritesFiles() && !m_bForceStopCapture && !SavePanoramaShot())) {
        m_nCurPanoramaShot = 0;
    } else if (m_bForceStopCapture || m_nCurPanoramaShot >= m_Preferences.Get(pref::kPanoramaShots)) {
        FinishPanoramaCapture();
    } else {
        UpdateRemainingCapacity();
        ReEnterPreview();
    }
}

// Reports its own failure through FailShot, so the caller has only the count to reset.
bool CVqCameraApp::SavePanoramaShot() {
    // The camera has counted the shot already. Only the first may take the name that a request gives.
    const UINT error = SaveSnapImage({m_SnappedFrame.Get(), m_pSaveBuf, m_sizeSensor, GetImageCaptureSize()},
                                     CurrentEncodeSettings(), m_nCurPanoramaShot == 1);
    if (error != 0) {
        FailShot(error);
    }
    return error == 0;
}

void CVqCameraApp::FinishPanoramaCapture() {
    // The exchange reads and clears the count in one step, since the camera shares it. A count of
    // 0 means a stop before the first shot, when there is nothing stitched to review or upload.
    const bool stitched = m_nCurPanoramaShot.exchange(0) != 0 && !ProgramWritesFiles();
    // This path leaves without ReEnterPreview, because the review now holds the screen.
    if (stitched && ReviewsShots()) {
        ReviewNewCapture();
        PromptUploadAfterCapture(true, true);
        return;
    }
    const WaitCursor waiting;
    if (stitched) {
        PromptUploadAfterCapture(true, true);
    }
    UpdateRemainingCapacity();
    ReEnterPreview();
}

void CVqCameraApp::ResetPanoramaCapture() {
    m_nCurPanoramaShot = 0;
    m_pPanoramaBuf = {};
}

void CVqCameraApp::ShowGoodAction(const RawPicture& frame) {
    // MODE_IPC asks for the review picture even when the user has switched the review off.
    const bool reviews = (m_ReviewBitmap && m_Preferences.Get(pref::kReviewAfterCapture)) || InMode(MODE_IPC);
    if (CurrentType() != ProfileType::Panorama || ProgramWritesFiles() || !m_hReviewFrameEvent || !reviews) {
        return;
    }
    const SIZE fitted = FitSizeToBox(m_rcPreview.Size().Exchanged(), frame.size, false);
    const SIZE scaled{RoundUpToFour(fitted.cx), RoundUpToFour(fitted.cy)};
    AppLog(u" : ShowGoodAction : sizeScaled.cx : %d, sizeScaled.cy : %d, sizeSrc.cx : %d, sizeSrc.cy : %d", scaled.cx,
           scaled.cy, frame.size.cx, frame.size.cy);
    const auto picture =
        ScaleRotateToSaveBuffer(frame, scaled, IsPortraitSetting() ? Rotation::None : Rotation::Clockwise90);

    // The event serves as a lock on the review pictures, which Switch2Review takes too. The slow
    // scaling is done before the wait, so the lock is held just for the placing. A path that left
    // without SetEvent would block the next wait forever.
    WaitForSingleObject(m_hReviewFrameEvent, INFINITE);
    PlaceReviewPicture(picture);
    SetEvent(m_hReviewFrameEvent);
    PostMessage(m_hWnd, WM_REVIEW_IMAGE_READY, reinterpret_cast<WPARAM>(ReviewWorkPicture().data()));
}

void CVqCameraApp::PaintPanoramaGuide(std::span<WORD> frameBuffer) {
    PanDirection direction = m_Preferences.Get(pref::kPanDirection);
    if (IsPortraitSetting()) {
        // The direction is the index, so the table must keep the order of PanDirection and cover
        // each of its values.
        direction = kPortraitDirections[static_cast<int>(direction)];
    }
    PaintGuideStrip(frameBuffer, m_ReviewBitmap.Pixels16(), m_rcPreview.Size(), direction,
                    static_cast<int>(m_Preferences.nOverlapRatio));
}
