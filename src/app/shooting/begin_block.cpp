// Fills the block with which every camera stream begins.

#include "app/camera_app.h"
#include "app/shooting/stream_settings.h"
#include "foundation/registry_helpers.h"

namespace {

constexpr DWORD kFrameRatePeriodMs = 1300;
constexpr DWORD kLowestBitRate = 2048;
constexpr DWORD kFallbackBitRate = 64000;
constexpr DWORD kLightOn = 1;

// What capture requests may ask for.
constexpr DWORD kRequestFormats = 0x83A;
constexpr DWORD kRequestFormatsWith3gp = 0x2083A;

// By Rotation.
constexpr JpegRotationCode kJpegRotations[] = {JPEG_ROTATE_0, JPEG_ROTATE_90, JPEG_ROTATE_180, JPEG_ROTATE_270};

void SetCrop(CameraParameter& camera, POINT origin, SIZE size) {
    // Unsigned, as the origin of a crop that is larger than its source lies just below the largest int.
    const auto last = [](LONG first, LONG length) { return static_cast<int>(static_cast<DWORD>(first) + length - 1); };
    camera.nCropLeft = origin.x;
    camera.nCropTop = origin.y;
    camera.nCropRight = last(origin.x, size.cx);
    camera.nCropBottom = last(origin.y, size.cy);
}

LONG CentredOffset(int outer, LONG inner) {
    return static_cast<LONG>((static_cast<DWORD>(outer) - static_cast<DWORD>(inner)) / 2);
}

void LogRectangles(const CameraParameter& camera) {
    AppLog(u" : FillCameraParameter : nSourceWidth = %d, nSourceHeight = %d", camera.nSourceWidth,
           camera.nSourceHeight);
    AppLog(u" : FillCameraParameter : nCropLeft : %d, nCropRight : %d, nCropTop : %d, nCropBottom : %d",
           camera.nCropLeft, camera.nCropRight, camera.nCropTop, camera.nCropBottom);
    AppLog(u" : FillCameraParameter : nScreenLeft : %d, nScreenRight : %d, nScreenTop : %d, nScreenBottom : %d",
           camera.nScreenLeft, camera.nScreenRight, camera.nScreenTop, camera.nScreenBottom);
    AppLog(u" : FillCameraParameter : nEncodeLeft : %d, nEncodeRight : %d, nEncodeTop : %d, nEncodeBottom : %d",
           camera.nEncodeLeft, camera.nEncodeRight, camera.nEncodeTop, camera.nEncodeBottom);
}

}  // namespace

PictureChoice CVqCameraApp::CurrentPictureChoice() const {
    const bool byTemplate = CurrentType() == ProfileType::Theme && m_Theme.nSizeClass != 0;
    return {.type = CurrentType(),
            .properties = CurrentProfile().Property,
            .sizeCode = byTemplate ? static_cast<DWORD>(m_Theme.nSizeClass) : CurrentSizeCode(),
            .camera = ActiveCamera(),
            .wide = IsWideScreen(),
            .portrait = IsPortraitSetting()};
}

SIZE CVqCameraApp::GetImageCaptureSize() const {
    return CaptureSizeOf(CurrentPictureChoice());
}

void CVqCameraApp::SetRecordFileFormat(VideoFormat container) {
    const bool is3gp = container == VideoFormat::ThreeGp;
    m_dwFileFormatMask = is3gp ? kRequestFormatsWith3gp : kRequestFormats;
    m_dwMaxVideoSize = is3gp ? SIZE_352x288 : SIZE_VIDEO_640x480;
}

Rotation CVqCameraApp::PictureRotation() const {
    const auto rotation = static_cast<Rotation>(m_GSensor.GetRotationIndex(m_CaptureOrientation.sensor));
    return IsKnownRotation(rotation) ? rotation : Rotation::None;
}

void CVqCameraApp::FillCameraParameter(CameraParameter& camera) {
    ChooseStream(camera);
    m_dwViewState.Put(kStreamClass, camera.streamClass);
    camera.abyReserved = kCameraParameterReserved;
    SetCameraProperty(CAMERA_ZOOM, LONG{m_Preferences.nZoomIndex});
    FillStreamRectangles(camera);
    LogRectangles(camera);
    AppLog(u" : FillCameraParameter : m_sizeSensor.cx : %d, m_sizeSensor.cy : %d", m_sizeSensor.cx, m_sizeSensor.cy);

    m_dwFrameFlags = 0;
    if (m_dwCameraState.Has(STATE_SHOW_FRAME_RATE)) {
        m_dwFrameFlags = camera.bFrameStream ? FRAME_SHOW_RATE | FRAME_SHOW_STREAM_RATE : FRAME_SHOW_RATE;
    }
    if ((m_dwFrameFlags & FRAME_SHOW_STREAM_RATE) != 0 && !InMode(MODE_REC_VIDEO)) {
        ArmTimer(FPS_EVENT, kFrameRatePeriodMs);
    }
}

void CVqCameraApp::ChooseStream(CameraParameter& camera) {
    const DWORD lightSetting = CurrentProfile().Has(PROPERTY_VIDEO) ? m_nVideoFlash : m_nStillFlash;
    const bool light = m_dwViewState.Has(VIEW_FLASH_FITTED) && lightSetting == kLightOn;
    camera.bFrameStream = true;
    if (InMode(MODE_PREVIEW)) {
        const bool lit = light && CurrentProfile().Has(PROPERTY_FLASH);
        camera.streamKind = lit ? StreamKind::PreviewWithLight : StreamKind::Preview;
        camera.streamClass = StreamClass::Preview;
        if (CurrentProfile().Has(PROPERTY_STILL)) {
            PublishWheelCount();
        }
    } else if (InMode(MODE_REC_IMAGE)) {
        camera.streamKind = light ? StreamKind::StillWithLight : StreamKind::Still;
        camera.streamClass = StreamClass::Still;
        camera.bFrameStream = IsSeriesType(CurrentType());
        camera.frameCallback = StillFrameCallback();
    } else if (InMode(MODE_REC_VIDEO)) {
        camera.streamKind = light ? StreamKind::VideoWithLight : StreamKind::Video;
        camera.streamClass = StreamClass::Video;
        camera.frameCallback = [](std::span<BYTE>) {};
    }
}

FrameCallback CVqCameraApp::StillFrameCallback() {
    if (IsSeriesType(CurrentType())) {
        // The camera keeps its callback until the next still, which is no reason to keep the series.
        return [this, weak = std::weak_ptr(m_pSeries)](std::span<BYTE> frame) {
            if (const auto series = weak.lock()) {
                m_dwViewState.Set(VIEW_FIRST_FRAME_READY);
                series->OnFrame(frame);
            }
        };
    }
    return [this, snap = HANDLE(m_hImgSnapEvent), sync = HANDLE(m_hCBSyncEvent)](std::span<BYTE> frame) {
        CaptureCBFcn(frame, snap, sync);
    };
}

void CVqCameraApp::PublishWheelCount() const {
    const int count = GetZoomRange().max;
    if (WriteRegDword(u"\\SOFTWARE\\Ombrix\\Veltra\\Camera\\WheelCount", count)) {
        AppLog(u"Set Smart Wheel Count:%d", count);
    } else {
        AppLog(u"Set Smart Wheel Count fail");
    }
}

void CVqCameraApp::FillStreamRectangles(CameraParameter& camera) {
    camera.nScreenLeft = m_rcPreview.left;
    camera.nScreenTop = m_rcPreview.top;
    camera.nScreenRight = m_rcPreview.right - 1;
    camera.nScreenBottom = m_rcPreview.bottom - 1;

    const PictureChoice choice = CurrentPictureChoice();
    SIZE encoded = choice.portrait ? CaptureSizeOf(choice).Exchanged() : CaptureSizeOf(choice);
    if (camera.streamClass == StreamClass::Preview) {
        m_sizeSensor = m_rcPreview.Size().Exchanged();
        const SIZE crop = PreviewCropSizeOf(choice);
        SetCrop(camera, {CentredOffset(camera.nSourceWidth, crop.cx), CentredOffset(camera.nSourceHeight, crop.cy)},
                crop);
    } else {
        if (camera.streamClass == StreamClass::Still) {
            encoded = StillFrameSizeOf(choice, encoded, m_Preferences.nZoomIndex);
        }
        m_sizeSensor = encoded;
        SetCrop(camera, {}, encoded);
    }
    camera.nEncodeRight = encoded.cx - 1;
    camera.nEncodeBottom = encoded.cy - 1;
}

bool CVqCameraApp::FillBeginCamParams(CamMiddleLayerParams& params) {
    params.dwSize = sizeof params;
    // The camera would write over the previous capture.
    params.strFilePath = ProgramWritesFiles() ? std::u16string() : m_strLastCapture;
    params.nOrientation = kBeginOrientationQuarterTurn;
    params.dwProfileFlags = CurrentProfile().Property;
    if (!CurrentProfile().Has(PROPERTY_VIDEO)) {
        FillJpegEncodeParams(params.jpeg);
        return true;
    }
    FillAudioRecordParams(params.audio);
    return FillVideoRecordParams(params.video, GetImageCaptureSize(), m_strSaveFolder);
}

void CVqCameraApp::FillJpegEncodeParams(JpegEncodeParams& jpeg) const {
    jpeg = {.dwSize = sizeof jpeg,
            .dwRotation = kJpegRotations[static_cast<int>(PictureRotation())],
            .dwQuality = m_Preferences.chJpegQuality};
}

bool CVqCameraApp::FillVideoRecordParams(VideoRecordParams& video, SIZE size, std::u16string_view folder) {
    if (size.cx == 0 || size.cy == 0) {
        AppLog(u"%sFill video record params", kTagFail);
        return false;
    }
    AppLog(u"%sSet video record params, width:%d, height:%d, VideoFolder: %s", kTagInfo, size.cx, size.cy, folder);
    const VideoFormat container = m_Preferences.nVideoFormat;
    const bool withAudio = m_Preferences.Get(pref::kRecordAudio) || IsVideoShareProfile();
    const DWORD bitRate = ReadRecordParam(container, CurrentSizeCode(), RecordParam::BitRate, IsVideoShareProfile());

    video.dwSize = sizeof video;
    video.dwFlags = CodecFlagsOf(container, withAudio, m_Maker.EnableAudioAAC);
    video.nWidth = size.cx;
    video.nHeight = size.cy;
    video.nBitRate = static_cast<int>(bitRate > kLowestBitRate ? bitRate : kFallbackBitRate);
    video.dwFrameRate = m_Preferences.nVideoFrameRate;
    video.strFolder = folder;
    video.recordingCallback = [this](DWORD type, DWORD value) { RecordingCBFcn(type, value); };
    video.dwPreviewFrameBytes = RawFrameSize(m_rcPreview.Size(), ColorFormat::Yuv420Planar);
    SetRecordLimit(video, CurrentProfile(), FreeStorageBytes());
    AppLog(u"Video recording flag : 0x%x", video.dwFlags);
    return true;
}

void CVqCameraApp::FillAudioRecordParams(AudioRecordParams& audio) const {
    audio = {.dwSize = sizeof audio,
             .dwChannels = m_Preferences.Get(pref::kAudioChannels),
             .dwSamplesPerSec = static_cast<DWORD>(m_Preferences.nAudioSampleRate),
             .dwBitsPerSample = m_Preferences.nAudioBits};
}
