// From idle into the capture of a still, a series or one shot of a composition.

#include "app/camera_app.h"
#include "foundation/error.h"
#include "foundation/error_ids.h"
#include "imaging/jpeg/exif_builder.h"
#include "platform/core/errors.h"

namespace {

/// Throws when it cannot be made.
UniqueHandle CreateShotEvent(std::u16string_view name) {
    UniqueHandle event = CreateEvent(name);
    if (!event) {
        ThrowError(GetLastError() == ERROR_ALREADY_EXISTS ? IDS_ERR_INVALID_STATE : IDS_ERR_CREATE_EVENT);
    }
    return event;
}

LONG ToMicrodegrees(double degrees) {
    return static_cast<LONG>(degrees * 1e6);
}

}  // namespace

void CVqCameraApp::OnEnterRecImage() {
    if (!InMode(MODE_IDLE) || !IsCameraView() || m_hImgSnapEvent) {
        return;
    }
    m_dwCurrentMode.Change(MODE_IDLE, MODE_REC_IMAGE);
    if (const auto error = CatchError([this] { BeginStillStream(); })) {
        OnLeaveRecImage();
        ShowEntryFailure(IDS_ERR_START_CAPTURE, error->GetErrorId());
    }
    AutoTestLog();
}

void CVqCameraApp::BeginStillStream() {
    m_hFinishBurstEvent.Reset();
    m_hCBSyncEvent.Reset();
    ResetShotState();
    if (StartsNewPicture()) {
        if (!ProgramWritesFiles()) {
            SaveNextExifFileName();
            m_strLastCapture = NameNextFile(FORMAT_JPEG);
        }
        LendCompositionResources();
    }

    m_hImgSnapEvent = CreateShotEvent(u"EVENT_FOR_IMAGE_CAPTURE");
    m_hCBSyncEvent = CreateShotEvent(u"EVENT_FOR_IMAGE_CB_SYNC");
    SendExifSettings();
    if (IsSeriesType(CurrentType())) {
        m_hFinishBurstEvent = CreateShotEvent(u"EVENT_FOR_FINISH_BURST");
        PrepareSeries();
        m_bBacklightForced = true;
    }
    if (const int error = Camera_Begin(); error != 0) {
        ThrowError(static_cast<UINT>(error));
    }
}

bool CVqCameraApp::StartsNewPicture() const {
    switch (CurrentType()) {
        case ProfileType::Photo:
        case ProfileType::Contact:
        case ProfileType::GpsPhoto:
            return true;
        case ProfileType::Theme:
            return IsFirstThemeShot();
        case ProfileType::Panorama:
            return m_nCurPanoramaShot == 0;
        default:
            return false;
    }
}

bool CVqCameraApp::ProgramWritesFiles() const {
    const ProfileType type = CurrentType();
    return IsSeriesType(type) || (type == ProfileType::Panorama && !m_Preferences.Get(pref::kAutoStitch));
}

void CVqCameraApp::LendCompositionResources() {
    if (CurrentType() == ProfileType::Panorama) {
        SetCameraProperty(CAMERA_TEMP_BUFFER, m_pSaveBuf);
        PreparePanorama();
    } else if (CurrentType() == ProfileType::Theme) {
        SetCameraProperty(CAMERA_TEMP_BUFFER, m_pSaveBuf);
        SetCameraProperty(CAMERA_THEME_RESOURCE, &m_ThemeTemplate);
    }
}

void CVqCameraApp::SendExifSettings() {
    std::optional<GPS_POSITION> position;
    if (CurrentType() == ProfileType::GpsPhoto) {
        position = m_CameraGPS.CopyPosition();
        AppLog(u"EXIF GPS position  dblLatitude:%d, dblLongitude:%d", ToMicrodegrees(position->dblLatitude),
               ToMicrodegrees(position->dblLongitude));
    }
    const bool flash = CurrentProfile().Has(PROPERTY_FLASH) && m_nStillFlash != 0;
    ExifSettingParams settings;
    FillExifSettingParams(settings, flash, CurrentSizeCode() >= SIZE_1280x960, 1, position ? &*position : nullptr);
    SetCameraProperty(CAMERA_EXIF_INFO, &settings);
}

void CVqCameraApp::ShowEntryFailure(UINT whatFailedId, UINT errorId) {
    if (errorId == static_cast<UINT>(START_OUT_OF_MEMORY)) {
        AppLog(u": Low memory and can't launch camera");
        m_nErrorCode = ErrorCode::CameraStart;
        ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_STORAGE_FULL, ButtonSet::YesNo, MsgBoxKind::StorageFull);
    } else {
        ShowCaptureFailure({whatFailedId, errorId});
    }
}
