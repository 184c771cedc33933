// The application's side of a burst or sport series. The camera's event thread and the save thread work on the
// ShotSeries alone, and post what the screen, the settings and the camera's stream have to follow.

#include "app/camera_app.h"
#include "app/shooting/stream_settings.h"
#include "foundation/error.h"
#include "platform/core/thread.h"

namespace {

/// The last shot and the full counter stay in view for a moment.
constexpr DWORD kSeriesEndPauseMs = 300;

}  // namespace

int CVqCameraApp::SeriesLength() const {
    return CurrentType() == ProfileType::Sport ? m_Preferences.Get(pref::kSportCount)
                                               : static_cast<int>(m_Maker.DefBurstCount);
}

// Resetting first matters: it stops the previous series and waits for its save thread before the
// same frame buffers are handed to the new one.
void CVqCameraApp::PrepareSeries() {
    ResetSeries();
    const bool sport = CurrentType() == ProfileType::Sport;
    const SIZE picture = GetImageCaptureSize();
    const SIZE frame = StillFrameSizeOf(CurrentPictureChoice(), picture, m_Preferences.nZoomIndex);
    // The callback runs on whichever thread adds the shot, so the work on the screen is posted.
    // Whether to play the sound is settled here, once for the whole series.
    const auto onShot = [this, withSound = SoundsOn()] {
        PostToUiThread([this] { OnSeriesShot(); });
        if (withSound) {
            PlayResourceSound(IDW_SERIES_FRAME);
        }
    };
    // The plan refers to the application's buffers and does not copy the frames, so they must
    // outlast the series. If the review buffer is too small for a planar 4:2:0 frame, the save
    // buffer serves instead: 640 x 480 needs 460,800 bytes.
    SeriesPlan plan{.sport = sport,
                    .length = SeriesLength(),
                    .intervalMs = sport ? m_Preferences.nSportInterval : m_Preferences.nBurstInterval,
                    .frameSize = frame,
                    .pictureSize = picture,
                    .encoding = CurrentEncodeSettings(),
                    .namer = CurrentNamer(),
                    .endEvent = m_hImgSnapEvent,
                    .sportFrames = m_apBurstBuf,
                    .burstWork = m_BurstReviewBuf.size() < RawFrameSize(frame, ColorFormat::Yuv420Planar)
                                     ? m_pSaveBuf
                                     : std::span(m_BurstReviewBuf),
                    .burstPool = &m_MemPool,
                    .isForeground = [this] { return IsForeground(); },
                    .onShot = onShot};
    m_pSeries = std::make_shared<ShotSeries>(std::move(plan), m_Series);
}

// Needs PrepareSeries first. The thread holds its own shared pointer, so the series lives until
// the thread is done, even if the application drops it.
void CVqCameraApp::StartSeriesSaveThread() {
    // Set before the thread exists, because OnSeriesShot ignores shots without it and
    // EndSeriesStream closes the camera only if it is set. It stays set if the thread cannot
    // start, so that the stream can still be ended.
    m_Series.streaming = true;
    m_hBurstSaveThread = CreateThread([this, series = m_pSeries, shown = HANDLE(m_hFinishBurstEvent)] {
        BurstSaveThread(series, shown);
        return DWORD{1};
    });
    if (!m_hBurstSaveThread) {
        ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
}

void CVqCameraApp::BurstSaveThread(const std::shared_ptr<ShotSeries>& series, HANDLE firstShotShown) {
    // The posted steps hold the series weakly, so a late one neither keeps an old series alive nor
    // acts on its successor.
    const std::weak_ptr weak(series);
    const SeriesEnd end = series->AwaitEnd();
    // Whoever waits for this thread signals the event, and so cuts the pause short.
    const bool awaited = WaitForSingleObject(firstShotShown, kSeriesEndPauseMs) == WAIT_OBJECT_0;
    PostToUiThread([this, weak, end] {
        // The first test is needed because an expired weak pointer equals an empty m_pSeries, and
        // the step would then run with no series at all.
        if (m_pSeries && weak.lock() == m_pSeries) {
            OnSeriesEnded(end);
        }
    });
    if (end != SeriesEnd::Complete) {
        return;
    }
    // Sport frames are still raw and their encoding is heavy, so saving waits until OnSeriesEnded
    // or FinishSeriesSaving signals the event. If the signal already came during the pause, a
    // second wait might not end.
    if (series->Plan().sport && !awaited) {
        WaitForSingleObject(firstShotShown, INFINITE);
    }
    const UINT error = series->Save();
    PostToUiThread([this, weak, error] {
        if (weak.lock() == m_pSeries) {
            FinishSeriesSaving();
        }
        if (error != 0 && m_bActivate && IsCameraView() && !InMode(MODE_MSGBOX)) {
            ShowCaptureFailure({IDS_ERR_CAPTURE, error});
        }
    });
}

// A shot's message can arrive after the stream has ended. It is dropped then, since
// FinishSeriesSaving adopts the final naming once the thread is done.
void CVqCameraApp::OnSeriesShot() {
    if (!m_Series.streaming) {
        return;
    }
    AdoptSeriesNaming();
    if (m_bActivate && !m_Series.cancelled) {
        UpdateShotCounter();
    }
}

void CVqCameraApp::AdoptSeriesNaming() {
    if (const auto naming = m_pSeries->Naming()) {
        AdoptFileNumbers(naming->numbers);
        if (!naming->saveFolder.empty()) {
            m_strSaveFolder = naming->saveFolder;
        }
    }
}

void CVqCameraApp::OnSeriesEnded(SeriesEnd end) {
    // The stream must end before the message goes out, because AwaitsSeriesReview turns down a
    // series that is still streaming.
    EndSeriesStream();
    if (end == SeriesEnd::PoweredOff) {
        m_Series.poweredOff = false;
        PostCommand(IDC_CMD_BACKTOPREVIEW);
    } else if (IsForeground() && !m_Series.cancelled) {
        SendMessage(m_hWnd, WM_BURST_FINISHED, end == SeriesEnd::Complete);
    }
    // Comes last, so that a waiting sport save starts after the message has been handled, and is
    // set on every path so that the thread is not left waiting.
    SetEvent(m_hFinishBurstEvent);
}

void CVqCameraApp::EndSeriesStream() {
    // The exchange lets several callers end the same stream, while Camera_End runs once.
    if (std::exchange(m_Series.streaming, false)) {
        Camera_End();
        m_bBacklightForced = false;
    }
}

// Blocks until the shots are written. The order counts: Stop ends AwaitEnd, the event ends the
// pause or the sport wait, and only then can the wait for the thread finish. Moving the handle out
// makes a second call skip this part.
void CVqCameraApp::FinishSeriesSaving() {
    if (!m_pSeries) {
        return;
    }
    m_pSeries->Stop();
    EndSeriesStream();
    if (const UniqueHandle thread = std::move(m_hBurstSaveThread)) {
        SetEvent(m_hFinishBurstEvent);
        WaitForSingleObject(thread, INFINITE);
        AdoptSeriesNaming();
        if (std::u16string file = m_pSeries->LastFile(); !file.empty()) {
            m_strLastCapture = std::move(file);
        }
    }
}

// The flags are cleared only after the save thread has ended, because GoesOn reads them there to
// decide whether the series continues.
void CVqCameraApp::ResetSeries() {
    FinishSeriesSaving();
    m_pSeries.reset();
    m_Series.shotsTaken = 0;
    m_Series.reviewIndex = 0;
    m_Series.keyReleased = false;
    m_Series.cancelled = false;
    m_Series.poweredOff = false;
}

// Sport shots have no path until they are written, so saving has to finish first.
std::u16string CVqCameraApp::ReviewedShotPath() {
    FinishSeriesSaving();
    const auto shot = m_pSeries ? m_pSeries->ShotAt(m_Series.reviewIndex) : std::nullopt;
    return shot ? shot->path : std::u16string();
}

// ReviewedShotPath has already waited for the save thread, so no save loop is counting through the
// list when an entry goes. The index steps back from 2 to 1, but stays at 0, where the next shot
// moves up. The file itself is left to the caller.
std::u16string CVqCameraApp::DropReviewedShot() {
    std::u16string path = ReviewedShotPath();
    if (m_pSeries) {
        m_pSeries->Remove(m_Series.reviewIndex);
    } else {
        m_Series.shotsTaken = 0;
    }
    m_Series.reviewIndex = std::max(m_Series.reviewIndex - 1, 0);
    return path;
}

/// Any program can send WM_BURST_FINISHED, and the user may have left the series before it came.
bool CVqCameraApp::AwaitsSeriesReview() const {
    return m_pSeries && !m_Series.streaming && InMode(MODE_REC_IMAGE) && !InMode(MODE_REVIEW);
}

// Callers check AwaitsSeriesReview first, which guarantees that m_pSeries is set.
void CVqCameraApp::ConcludeSeries() {
    const bool hasShots = m_pSeries->Count() > 0;
    const bool reviews = hasShots && ReviewsShots();
    if (reviews) {
        m_Series.reviewIndex = 0;
        ComposeReviewedShot();
        ReviewNewCapture();
    } else if (IsCameraView()) {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
    if (hasShots && IsUploadModeAllowed()) {
        FinishSeriesSaving();  // An upload needs its file.
        PromptUploadAfterCapture(true, true);
    }
}

void CVqCameraApp::OnFinishBurst1(bool locationExists) {
    const LogScope scope(u"    +OnFinishBurst1()", u"    -OnFinishBurst1()");
    if (!AwaitsSeriesReview()) {
        return;
    }
    if (locationExists) {
        ConcludeSeries();
    } else {
        FailShot(IDS_ERR_FILE_SYSTEM);
    }
    m_Series.keyReleased = false;
}

void CVqCameraApp::OnFinishBurst() {
    const LogScope scope(u"    +OnFinishBurst()", u"    -OnFinishBurst()");
    if (AwaitsSeriesReview()) {
        ConcludeSeries();
    }
}
