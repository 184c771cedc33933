// The counters on the screen: what still fits on the storage, and how far a series or a composition has come.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "platform/core/file_system.h"
#include "platform/core/units.h"

namespace {

constexpr DWORD kModesCoveringCounter = MODE_MSGBOX | MODE_SUSPEND;

/// The frame picture and the place of the photo come before a template's windows.
constexpr int kLayersBeforeWindows = 2;

}  // namespace

void CVqCameraApp::LoadRecordLimitList(int profileIndex) {
    const std::u16string sizes = ReadRegStringOr(MakerPath(u"Video\\RecordSizeList"), u"250|1024|2048");
    const std::u16string times = ReadRegStringOr(MakerPath(u"Video\\RecordTimeList"), u"10|30|60|180");
    m_RecordLimits = ParseRecordLimitList(sizes + u"|-1|" + times, m_aProfiles.at(profileIndex));
}

ULONGLONG CVqCameraApp::FreeStorageBytes() const {
    auto space = GetDiskFreeSpaceEx(m_strSaveFolder);
    if (!space) {
        // A folder that was deleted meanwhile is made again for the next file.
        space = GetDiskFreeSpaceEx(StorageIndex() == kMainMemoryStorage ? u"\\" : u"\\" + m_strStorageName);
    }
    return space ? space->freeBytes : 0;
}

void CVqCameraApp::UpdateRemainingCapacity() {
    AppLog(u"m_nDuringUpdateOsd : %d", m_nDuringUpdateOsd);
    if (!CurrentProfile().Has(PROPERTY_CHECK_CAPACITY)) {
        m_pOsdMgr->Hide(IDC_OSD_REMAIN);
        return;
    }
    if (!IsRecordingType(CurrentType())) {
        UpdateRemainingStills(FreeStorageBytes());
    }
    if (CurrentProfile().Has(PROPERTY_VIDEO)) {
        UpdateRemainingTime(FreeStorageBytes());
    }
    UpdateShotCounter();
}

void CVqCameraApp::UpdateRemainingStills(ULONGLONG freeBytes) {
    m_nRemainingStills = EstimateRemainingStills(freeBytes, m_Preferences, CurrentType(), CurrentSizeCode());
    const bool shown = m_dwFeatureFlags.Has(FEATURE_SHOW_REMAINING_PHOTOS);
    m_pOsdMgr->SetText(IDC_OSD_REMAIN, shown ? Format(u"%d", m_nRemainingStills) : u"");
}

void CVqCameraApp::UpdateRemainingTime(ULONGLONG freeBytes) {
    m_nRemainingSeconds = EstimateRemainingSeconds(freeBytes, m_Preferences, CurrentProfile(), CurrentSizeCode());
    const std::u16string time =
        CamGFunc::FormatDuration(m_nRemainingSeconds * kMillisecondsPerSecond, CamGFunc::DurationStyle::Seconds, true);
    m_pOsdMgr->SetText(IDC_OSD_REMAIN, m_dwFeatureFlags.Has(FEATURE_SHOW_REMAINING_TIME) ? time : u"");
}

void CVqCameraApp::SetShotCounter(int shot, int total) {
    m_pOsdMgr->SetText(IDC_OSD_SHOT_COUNT, Format(u"%d/%d", shot, total));
}

void CVqCameraApp::UpdateShotCounter() {
    const ProfileType type = CurrentType();
    if (type == ProfileType::Theme) {
        UpdateThemeShotCounter();
    } else if (type == ProfileType::Panorama) {
        UpdatePanoramaShotCounter();
    } else if (IsSeriesType(type)) {
        SetShotCounter(m_Series.shotsTaken + (InMode(MODE_REC_IMAGE) ? 0 : 1), SeriesLength());
    } else {
        return;
    }
    if (InMode(MODE_REC_IMAGE) && !InMode(MODE_MSGBOX) && !m_pOsdMgr->IsVisible(IDC_OSD_SHOT_COUNT)) {
        m_pOsdMgr->Show(IDC_OSD_SHOT_COUNT);
    }
}

void CVqCameraApp::UpdateThemeShotCounter() {
    const int shot = std::max(m_nCurLayer - kLayersBeforeWindows + 1, 1);
    SetShotCounter(shot, std::max(m_Theme.nPhotos - kLayersBeforeWindows, 1));
    if (shot > 1 && !InMode(kModesCoveringCounter)) {
        m_pOsdMgr->Show(IDC_OSD_SHOT_COUNT);
    }
}

void CVqCameraApp::UpdatePanoramaShotCounter() {
    SetShotCounter(m_nCurPanoramaShot + 1, m_Preferences.Get(pref::kPanoramaShots));
    if (m_nCurPanoramaShot != 0) {
        const bool uncovered = !InMode(kModesCoveringCounter);
        m_pOsdMgr->Show(IDC_OSD_SHOT_COUNT, uncovered);
        m_pOsdMgr->Show(IDC_CMD_MENU_TEXT, uncovered && m_Maker.ShowPromptWord);
    }
}
