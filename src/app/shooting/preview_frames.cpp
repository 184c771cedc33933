// The camera draws its live picture itself. This is the little that the program does beside it.

#include "app/camera_app.h"
#include "app/screen/frame_composition.h"
#include "imaging/pixels/frame_copy.h"
#include "imaging/pixels/rotate.h"
#include "platform/core/clock.h"
#include "platform/core/thread.h"
#include "platform/core/units.h"
#include "platform/graphics/text.h"

namespace {

constexpr DWORD kRecordingNotice = 32;
constexpr DWORD kSizeLimitReached = 0x22;

constexpr DWORD kFramesPerRateDisplay = 20;
constexpr RECT kFrameRateArea{54, 238, 130, 260};
constexpr DWORD kRecordFramePauseMs = 5;

}  // namespace

SIZE CVqCameraApp::GetOrientedSize(SIZE size) const {
    return IsPortraitSetting() ? size : size.Exchanged();
}

void CVqCameraApp::RecordingCBFcn(DWORD type, DWORD value) const {
    AppLog(u"Receive callback for recording, Type = %lu, Value = %lu", type, value);
    // The stop is posted as a command, so the recording is not ended from inside its own callback.
    if (type == kRecordingNotice && value == kSizeLimitReached) {
        AppLog(u" : Recording size limit stop callback");
        PostCommand(IDC_CMD_STOPCAPTURE);
    }
}

// A count given by the caller is shown at once. With 0 each call adds one frame, and the rate is
// drawn at every twentieth: 20 frames in 800 ms give 20 * 1000 / 800 = 25.0. Drawing starts a new
// count.
void CVqCameraApp::DrawFpsOverlay(DWORD frames) {
    m_FrameRate.frames = frames != 0 ? frames : m_FrameRate.frames + 1;
    if (frames == 0 && m_FrameRate.frames < kFramesPerRateDisplay) {
        return;
    }
    const DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps round, and the minimum of 1
    // prevents a division by zero.
    const auto elapsedMs = static_cast<float>(std::max<DWORD>(now - m_FrameRate.startTick, 1));
    const WindowDC dc(m_hWnd);
    RECT area = kFrameRateArea;
    DrawText(dc.Get(),
             Format(u"FPS %2.1f", static_cast<float>(m_FrameRate.frames) * float{kMillisecondsPerSecond} / elapsedMs),
             area, DT_VCENTER);
    m_FrameRate = {.frames = 0, .startTick = now};
}

/// The frame is that in the recording's own buffer: an address in a message could come from any program.
void CVqCameraApp::DrawRecordFrame() {
    const DWORD start = GetTickCount();
    const std::span<BYTE> frame = m_RecordReviewBuf;
    // The chroma is separated into m_pSaveBuf and the turn writes back into the recording's
    // buffer, so neither step reads and writes the same memory. A failed copy drops the frame.
    if (!CopyFrameDeinterleaveChroma(frame, m_pSaveBuf, m_sizeSensor)) {
        return;
    }
    RotateYUV420Planar(m_pSaveBuf, frame, m_sizeSensor, IsPictureUpsideDown() ? Rotation::Half : Rotation::None);
    // One frame of the recording becomes the review picture. The flag stays false when the
    // conversion fails, so the next frame tries again.
    if (!m_bRecordFrameKept && m_ReviewBitmap) {
        const SIZE size = m_rcPreview.Size();
        std::vector<BYTE> picture(RawFrameSize(size, ColorFormat::Rgb565));
        m_bRecordFrameKept = ConvertFrameForDisplay(
            *m_pColorConv, picture, {frame, m_sizeSensor, FRAME_YUV420 | FRAME_LIES_ON_ITS_SIDE},
            {.scale = true, .targetSize = size, .turn = true, .scaleBuffer = m_OsdScratchBitmap.bits},
            m_Orientation.SensorSourceRotation, m_pSaveBuf);
        if (m_bRecordFrameKept) {
            PlaceReviewPicture(RawPicture{picture, size, ColorFormat::Rgb565});
        }
    }
    AppLog(u"Draw rec frame time : %d", GetTickCount() - start);
    // The pause follows the log line, so the logged time leaves it out.
    Sleep(kRecordFramePauseMs);
    if ((m_dwFrameFlags & FRAME_SHOW_RATE) != 0) {
        DrawFpsOverlay(0);
    }
}
