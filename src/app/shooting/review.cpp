// The picture that stays on the screen after a capture.

#include <algorithm>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "capture/storage/file_formats.h"
#include "foundation/path_helpers.h"
#include "imaging/color/raw_frame_size.h"
#include "imaging/display/key_color.h"
#include "imaging/jpeg/jpeg_decoder.h"
#include "imaging/pixels/frame_copy.h"
#include "imaging/pixels/rgb_pixels.h"
#include "imaging/pixels/rotate.h"
#include "platform/core/clock.h"
#include "platform/core/file.h"
#include "platform/graphics/color.h"
#include "platform/media/clip_picture.h"

namespace {

constexpr DWORD kReviewPollPeriodMs = 250;

/// As large as fits into `box` with the picture's proportions, with even sides.
SIZE FittedInto(SIZE picture, SIZE box) {
    if (picture.cx <= 0 || picture.cy <= 0) {
        return {};
    }
    // The cross products compare the proportions without rounding, in 64 bits. For 1600x1200 in
    // 400x240, `across` is 384000 and `down` 480000, so the height limits: 384000 / 1200 = 320,
    // giving 320x240.
    const LONGLONG across = LONGLONG{picture.cx} * box.cy;
    const LONGLONG down = LONGLONG{picture.cy} * box.cx;
    const SIZE fitted = across >= down ? SIZE{box.cx, static_cast<LONG>(down / picture.cx)}
                                       : SIZE{static_cast<LONG>(across / picture.cy), box.cy};
    return {fitted.cx & ~1, fitted.cy & ~1};
}

// The bitmap holds screen pictures one after another: the work picture at 0 and the shown one at
// 1. Without a bitmap the span is empty, which callers must expect.
std::span<BYTE> ScreenPictureOf(const DibBuffer& bitmap, std::size_t index) {
    return bitmap ? bitmap.bits.subspan(index * kScreenPictureBytes, kScreenPictureBytes) : std::span<BYTE>();
}

/// A photo's picture, or a clip's first, as it was taken, in `planes`.
std::optional<RawPicture> ReadCapturePicture(std::u16string_view path, bool clip, std::vector<BYTE>& planes) {
    if (clip) {
        std::optional<platform::ClipPicture> picture = platform::ReadFirstClipPicture(path);
        if (!picture) {
            return std::nullopt;
        }
        // The result only borrows its pixels, so they move into the caller's vector, which must
        // outlive it.
        planes = std::move(picture->yuv420);
        return RawPicture{planes, picture->size, ColorFormat::Yuv420Planar};
    }
    const auto jpeg = platform::ReadWholeFile(path);
    const auto decoded = jpeg ? DecodeJpegResizing(*jpeg, planes) : std::nullopt;
    return decoded ? std::optional(RawPicture{planes, decoded->size, decoded->format}) : std::nullopt;
}

}  // namespace

bool CVqCameraApp::UploadPromptApplies() const {
    return IsUploadModeAllowed() && (m_Preferences.bUploadReminder || m_Preferences.bUploadOperatorLiteReminder);
}

// A pending upload prompt forces a review even when the user has switched it off.
bool CVqCameraApp::ReviewsShots() const {
    return m_Preferences.Get(pref::kReviewAfterCapture) || UploadPromptApplies();
}

std::span<BYTE> CVqCameraApp::ReviewWorkPicture() const {
    return ScreenPictureOf(m_ReviewBitmap, 0);
}

std::span<BYTE> CVqCameraApp::ReviewShownPicture() const {
    return ScreenPictureOf(m_ReviewBitmap, 1);
}

// An empty `picture` stands for the work picture. Whatever is chosen is remembered as a borrowed
// span, which RedrawReview passes in again, so its memory must last as long as the review.
void CVqCameraApp::Switch2Review(bool startTimer, std::span<BYTE> picture, bool uploadPrompt) {
    const LogScope scope(u"  +Switch2Review()", u"  -Switch2Review()");
    m_dwCurrentMode.Set(MODE_REVIEW);
    // A review that is unlimited, runs in MODE_IPC or carries an upload prompt gets no timer, so
    // it does not run out.
    if (startTimer && m_Preferences.Get(pref::kReviewTimer) != ReviewTimer::Unlimited && !InMode(MODE_IPC) &&
        !UploadPromptApplies()) {
        ArmTimer(REVIEW_DURATION_EVENT, kReviewPollPeriodMs);
        m_dwReviewStartTick = GetTickCount();
    }

    m_ReviewPicture = picture.empty() ? ReviewWorkPicture() : picture;
    const std::span<BYTE> shown = ReviewShownPicture();
    // Pixels that happen to have the key colour would be transparent on the screen, so they are
    // changed before the picture is shown. The copy is skipped when there is no shown picture or
    // when it is the same memory.
    if (ReplaceColorKeyPixels(m_ReviewPicture, kOsdSize, kKeyPixel, KeyPixelType::Rgb565) && !shown.empty() &&
        shown.data() != m_ReviewPicture.data()) {
        // The same event guards the work picture in ShowGoodAction, so a panorama picture cannot
        // be placed in the middle of this copy.
        WaitForSingleObject(m_hReviewFrameEvent, INFINITE);
        std::ranges::copy(m_ReviewPicture.first(kScreenPictureBytes), shown.begin());
        SetEvent(m_hReviewFrameEvent);
    }

    AppLog(u"++++++ Switch2Review");
    UpdateOsdScreen(uploadPrompt);
    AppLog(u"------ Switch2Review");
    AutoTestLog();
}

void CVqCameraApp::ReviewNewCapture(bool startTimer) {
    Invalidate();
    Switch2Review(startTimer, ReviewWorkPicture(), UploadPromptApplies());
}

void CVqCameraApp::RedrawReview() {
    Invalidate();
    // Without a new timer, a redraw does not prolong a review that is running out.
    Switch2Review(false, m_ReviewPicture);
}

void CVqCameraApp::ComposeReviewFrame(std::span<const BYTE> frame) {
    PlaceReviewPicture(ProcessDShowReviewFrame(frame));
}

std::optional<RawPicture> CVqCameraApp::ProcessDShowReviewFrame(std::span<const BYTE> frame) {
    if (!m_pColorConv || !m_pCamLayer) {
        AppLog(u"%sCVqCameraApp::ProcessDShowReviewFrame(), Invalid pointer", kTagFail);
        return std::nullopt;
    }
    const auto format = static_cast<ColorFormat>(GetCameraProperty(CAMERA_REVIEW_FRAME_FORMAT).value_or(0));
    if (format == ColorFormat::None) {
        AppLog(u"%sCVqCameraApp::ProcessDShowReviewFrame(), Get wrong review frame format", kTagFail);
        return std::nullopt;
    }
    // The frame lies on its side, so its size is the preview's with the sides exchanged: a preview
    // of 240x400 expects 400x240.
    const SIZE size = m_rcPreview.Size().Exchanged();
    const Rotation rotation = m_Orientation.SensorSourceRotation;
    if (format != ColorFormat::Rgb565) {
        return ScaleRotateToSaveBuffer({frame, size, format}, size, rotation);
    }
    // An RGB565 frame needs no conversion, and ScaleRotateFrame does not take one, so it is only
    // turned.
    if (!RotateImageBlock(frame, m_pSaveBuf, rotation, size, kRgb565Bits, size)) {
        return std::nullopt;
    }
    // The picture borrows m_pSaveBuf and holds only until that buffer is used again;
    // ComposeReviewFrame places it at once.
    return RawPicture{m_pSaveBuf.first(CamGFunc::GetImageRawBufSize(size, format)), TurnedSize(size, rotation)};
}

std::optional<RawPicture> CVqCameraApp::ScaleRotateToSaveBuffer(const RawPicture& frame, SIZE size, Rotation rotation) {
    return ScaleRotateFrame(frame, size, rotation, static_cast<int>(m_Maker.SharpnessDegree), m_pSaveBuf);
}

// An empty picture leaves the work picture as it was, so callers can pass on a failed conversion
// unchecked.
void CVqCameraApp::PlaceReviewPicture(const std::optional<RawPicture>& picture) {
    if (!picture) {
        return;
    }
    // Centred in the preview: a picture 320 wide in a preview of 400 gets (400 - 320) / 2 = 40
    // pixels on the left. Nothing is cleared around it.
    const POINT origin{m_rcPreview.left + (m_rcPreview.Width() - picture->size.cx) / 2,
                       m_rcPreview.top + (m_rcPreview.Height() - picture->size.cy) / 2};
    CopyImageRect(ReviewWorkPicture(), kOsdSize, origin, picture->bytes, picture->size, RECT::At({}, picture->size),
                  sizeof(WORD), true);
}

void CVqCameraApp::ShowReviewedShot() {
    ComposeReviewedShot();
    Invalidate();
    Switch2Review(false, ReviewWorkPicture());
}

void CVqCameraApp::ComposeReviewedShot() {
    // A sport series is read as raw frames, and the others as JPEG pictures that must be decoded
    // first.
    if (CurrentType() == ProfileType::Sport) {
        ReviewSportFrame(m_Series.reviewIndex);
    } else {
        ReviewBurstFrame(m_Series.reviewIndex);
    }
}

void CVqCameraApp::ReviewSportFrame(int index) {
    const auto shot = m_pSeries ? m_pSeries->ShotAt(index) : std::nullopt;
    // With no such shot the work picture keeps its content, and ShowReviewedShot shows that.
    if (!shot) {
        return;
    }
    RawPicture frame{shot->bytes, m_pSeries->Plan().frameSize, ColorFormat::Yuv420SemiPlanar};
    // Declared outside the block because the frame borrows it until the picture has been placed.
    std::vector<BYTE> turned;
    if (m_Maker.ChangeOsdOrientation && m_CaptureOrientation.slideDown) {
        turned.resize(frame.bytes.size());
        RotateYUV420SemiPlanar180(frame.bytes, turned, frame.size);
        frame.bytes = turned;
    }
    PlaceReviewPicture(
        ScaleRotateToSaveBuffer(frame, m_rcPreview.Size().Exchanged(), m_Orientation.SensorSourceRotation));
}

void CVqCameraApp::ReviewBurstFrame(int index) {
    const auto shot = m_pSeries ? m_pSeries->ShotAt(index) : std::nullopt;
    const auto decoded = shot ? DecodeJpeg(shot->bytes, m_pSaveBuf) : std::nullopt;
    if (!decoded) {
        return;
    }
    // The series' encoding may have turned the shot. That turn is undone first, so that the
    // sensor's rotation below applies as it does to a raw frame.
    const Rotation back = m_pSeries->Plan().encoding.TurnBack();
    // The shot needs memory of its own here: the scaling writes to m_pSaveBuf, and its source must
    // not overlap that.
    std::vector<BYTE> asTaken(RawFrameSize(decoded->size, decoded->format));
    RotateYUV420Planar(m_pSaveBuf, asTaken, decoded->size, back);

    const SIZE size = TurnedSize(decoded->size, back);
    const SIZE preview = GetOrientedSize(m_rcPreview.Size());
    // Only a shot wider than the preview is scaled. With a preview of 400x240, one of 1600x960
    // shrinks to it, while one 320 wide keeps its size.
    PlaceReviewPicture(ScaleRotateToSaveBuffer({asTaken, size, decoded->format}, preview.cx < size.cx ? preview : size,
                                               m_Orientation.SensorSourceRotation));
}

void CVqCameraApp::OnActionScreen() {
    const std::u16string stored = GetProfileString(kStringsSection, kLastFileNameValue);
    AppLog(u"m_strLastCapture = %s", stored);
    // Without a last capture that is still there the preview stays, and so does what already holds the screen.
    if (stored.empty() || !PathExists(stored) || m_bIpcLaunch ||
        InMode(MODE_MSGBOX | MODE_IPC | MODE_REVIEW | MODE_REC_IMAGE | MODE_REC_VIDEO)) {
        return;
    }
    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    }
    CloseControlPanel(false);
    // The review's actions are those of the mode that takes such a capture.
    const bool clip = IsVideoFileName(stored);
    if (!ReviewsAsCurrentProfile(clip)) {
        SwitchProfile(SEARCH_GIVEN, FindCaptureModeIndex(clip ? ProfileType::Video : ProfileType::Photo));
    }
    ExitCameraView();
    // ComposeStoredCapture reads the file by this name, so it must be set first.
    m_strLastCapture = stored;
    ComposeStoredCapture(clip);
    Invalidate();
    // The review time ends it as it ends a capture's review; where captures are not reviewed, the user ends it.
    Switch2Review(m_Preferences.Get(pref::kReviewAfterCapture), ReviewWorkPicture());
}

bool CVqCameraApp::ReviewsAsCurrentProfile(bool clip) const {
    const CaptureProfile& profile = CurrentProfile();
    // A series profile does not count, even though it takes stills, because its review steps
    // through the shots of m_Series and not through a stored file.
    return clip ? profile.Has(PROPERTY_VIDEO) : profile.Has(PROPERTY_STILL) && !IsSeriesType(profile.CaptureType);
}

void CVqCameraApp::ComposeStoredCapture(bool clip) {
    // Cleared first, so that neither the margins around a smaller picture nor a file that cannot
    // be read shows what was there before.
    std::ranges::fill(ReviewWorkPicture(), 0);
    std::vector<BYTE> planes;
    const std::optional<RawPicture> stored = ReadCapturePicture(m_strLastCapture, clip, planes);
    if (!stored) {
        return;
    }
    // The turn comes after the scaling, so the box has its sides exchanged. In a preview of
    // 240x400 a 1600x1200 photo is fitted into 400x240 as 320x240, and a quarter turn makes it
    // 240x320.
    const SIZE size = FittedInto(stored->size, m_rcPreview.Size().Exchanged());
    std::vector<BYTE> picture(RawFrameSize(size, ColorFormat::Rgb565));
    PlaceReviewPicture(ScaleRotateFrame(*stored, size, m_Orientation.SensorSourceRotation,
                                        static_cast<int>(m_Maker.SharpnessDegree), picture));
}
