// The table of capture profiles, and the changes of the current profile and of its size.

#include "app/camera_app.h"
#include "osd/picture_ids.h"
#include "platform/core/units.h"
#include "platform/window/message_box.h"

namespace {

// The last resort of ApplyMmsLimit, used when neither the library nor the stored profile names a
// limit.
constexpr DWORD kDefaultMmsLimitKB = 95;

int SizeIconState(DWORD size, bool records) {
    constexpr int kOtherSizes = 2;
    constexpr std::pair<DWORD, int> kStates[] = {
        {SIZE_128x96, 0},    {SIZE_160x120, 0},   {SIZE_176x144, 1},   {SIZE_352x288, 3},       {SIZE_1280x960, 4},
        {SIZE_1600x1200, 5}, {SIZE_2048x1536, 6}, {SIZE_2592x1944, 7}, {SIZE_VIDEO_640x480, 8}, {SIZE_3264x2448, 9},
    };
    // A still of 320x240 borrows the icon of 176x144, state 1. A clip of that size is not in the
    // table and gets kOtherSizes, state 2.
    const DWORD shown = size == SIZE_320x240 && !records ? SIZE_176x144 : size;
    for (const auto& [code, state] : kStates) {
        if (code == shown) {
            return state;
        }
    }
    return kOtherSizes;
}

}  // namespace

void CVqCameraApp::LoadCaptureProfiles() {
    m_nProfileCount = 0;
    for (int key = 0; key < kMaxProfiles; ++key) {
        // Keys without a profile are skipped and the table stays dense: profiles under keys 0 and
        // 2 get the indices 0 and 1. An index is therefore not a key.
        if (auto profile = ReadCaptureProfile(key)) {
            if (profile->Has(PROPERTY_MMS_LIMIT)) {
                ApplyMmsLimit(*profile);
            }
            m_dwModeMask |= profile->ModeBit();
            m_dwModeMask2nd |= profile->Has(PROPERTY_SECOND_CAMERA) ? profile->ModeBit() : 0;
            m_aProfiles[m_nProfileCount++] = std::move(*profile);
        }
    }
    // The table is never left empty. SwitchCaptureProfile and the searches divide by
    // m_nProfileCount and count on this.
    if (m_nProfileCount == 0) {
        m_aProfiles[m_nProfileCount++] = FallbackProfile();
    }
}

void CVqCameraApp::ApplyMmsLimit(CaptureProfile& profile) {
    // Only the first such profile asks the library.
    if (!m_hUtilityLibrary) {
        m_hUtilityLibrary.Reset(LoadLibrary(kCameraUtilityLibrary));
        if (m_hUtilityLibrary) {
            m_pfnGetVideoSizeLimit =
                GetProcAddress<MmsGetMOVideoSizeLimitFunction>(m_hUtilityLibrary.Get(), "mmsGetMOVideoSizeLimit");
        }
        // An answer of 0 means that no limit is known, and the profile keeps its stored one.
        if (const DWORD kilobytes = AskMmsLimitKB(); kilobytes != 0) {
            profile.RecLimitSize = kilobytes;
        }
    }
    if (profile.RecLimitSize == 0) {
        profile.RecLimitSize = kDefaultMmsLimitKB;
    }
    // An MMS clip is limited by its size in kilobytes and not by its length.
    profile.dwRecLimit.isTime = false;
    m_dwMmsLimitKB = profile.RecLimitSize;
}

DWORD CVqCameraApp::AskMmsLimitKB() const {
    // The division drops the remainder, so an answer below one kilobyte becomes 0 and is treated
    // as no answer.
    return m_pfnGetVideoSizeLimit != nullptr ? m_pfnGetVideoSizeLimit() / kKilobyte : 0;
}

void CVqCameraApp::SaveCaptureProfiles() {
    for (int index = 0; index < m_nProfileCount; ++index) {
        WriteCaptureProfile(m_aProfiles[index]);
    }
}

// If two profiles have the same type, the one with the lower index wins.
int CVqCameraApp::FindCaptureModeIndex(ProfileType type) const {
    for (int index = 0; index < m_nProfileCount; ++index) {
        if (m_aProfiles[index].CaptureType == type) {
            return index;
        }
    }
    return kNoProfile;
}

CaptureProfile* CVqCameraApp::FindProfile(ProfileType type) {
    const int index = FindCaptureModeIndex(type);
    // Points into the table itself, so writes through it change the profile. Loading the table
    // again replaces what it points to.
    return index != kNoProfile ? &m_aProfiles[index] : nullptr;
}

bool CVqCameraApp::IsCompositionUnderWay() const {
    // A Theme picture is begun once the layer has moved on from its start, a Panorama once a shot
    // has been taken. A change of mode would then spoil the unfinished picture.
    return (CurrentType() == ProfileType::Theme && m_nCurLayer != m_Theme.nStartLayer) ||
           (CurrentType() == ProfileType::Panorama && m_nCurPanoramaShot != 0);
}

void CVqCameraApp::SwitchCaptureProfile(Direction direction) {
    if (IsCompositionUnderWay()) {
        AppLog(u"  Not allow to switch capture mode");
    }
    if (IsCompositionUnderWay() || !RequestAllows(ALLOW_CHANGE_MODE)) {
        MessageBeep(MB_OKCANCEL);
        return;
    }
    // The count is added because % keeps the sign in C++. With five profiles, a step of -1 from
    // index 0 gives (0 - 1 + 5) % 5 = 4.
    const int index = (CurrentProfileIndex() + static_cast<int>(direction) + m_nProfileCount) % m_nProfileCount;
    if (InMode(MODE_PREVIEW) && !InMode(MODE_CONTROL_PANEL | MODE_MENU)) {
        MarkControlsShown(OsdShowState::ModeName);
    }
    // The direction goes along so that FindProfileForCamera skips unsuitable profiles the same way
    // the user is moving.
    OnCommand(IDC_CMD_SELECT_MODE_BY_INDEX + index,
              SEARCH_FORWARDS | (direction == Direction::Previous ? SEARCH_BACKWARDS : SEARCH_GIVEN));
    if (m_nOsdShowState == OsdShowState::ModeName) {
        OnTimer(HIDE_UI_EVENT);
    }
}

int CVqCameraApp::FindProfileForCamera(int index, DWORD search) const {
    // Going back is done by adding the count less one, which keeps the index from going negative:
    // with five profiles, 2 becomes (2 + 4) % 5 = 1.
    const int step = (search & SEARCH_BACKWARDS) != 0 ? m_nProfileCount - 1 : 1;
    // With the main camera the index is returned untouched. With the second one at most one round
    // is made, and if no profile supports it the search ends where it began.
    for (int tries = 0; !IsMainCameraActive() && tries < m_nProfileCount; ++tries) {
        if (m_aProfiles[index].Has(PROPERTY_SECOND_CAMERA)) {
            AppLog(u"this profile %d can support 2nd camera", index);
            break;
        }
        index = (index + step) % m_nProfileCount;
        AppLog(u" Search suitalbe capture mode : %d, nSwitch : %d", index, search);
    }
    return index;
}

int CVqCameraApp::FindNextProfile(DWORD search) const {
    int index = CurrentProfileIndex();
    for (int tries = 0; tries < m_nProfileCount; ++tries) {
        index = FindProfileForCamera((index + 1) % m_nProfileCount, search);
        const CaptureProfile& profile = m_aProfiles[index];
        // During a request only profiles that are allowed in it qualify. If none does within the
        // tries, the current profile stays.
        if (profile.CaptureType <= ProfileType::Last &&
            (!InMode(MODE_IPC) || profile.Has(PROPERTY_ALLOWED_IN_REQUEST))) {
            return index;
        }
    }
    return CurrentProfileIndex();
}

void CVqCameraApp::SearchCaptureMode(DWORD search, int index) {
    if ((search & SEARCH_NEXT) != 0) {
        // SEARCH_NEXT ignores the given index. Without it, an index outside the table leaves the
        // profile as it is, but the layout and icons below are still refreshed.
        m_Preferences.Put(pref::kProfileIndex, FindNextProfile(search));
    } else if (IsProfileIndex(index)) {
        m_Preferences.Put(pref::kProfileIndex, FindProfileForCamera(index, search));
    }
    AdoptCurrentProfile();
    UpdatePreviewLayout();
    ChangeUILayout();
    m_dwCameraState.Set(STATE_SINGLE_ZOOM_STEPS);

    const CaptureProfile& profile = CurrentProfile();
    // An MMS profile is limited by size through ApplyMmsLimit and needs no list.
    if (profile.Has(PROPERTY_VIDEO) && !profile.Has(PROPERTY_MMS_LIMIT)) {
        LoadRecordLimitList(CurrentProfileIndex());
    }
    const ModeFrame icon = ModeFrameOf(profile.CaptureType);
    m_pOsdMgr->SetState(IDC_OSD_CAPTURE_MODE, icon);
    m_pOsdMgr->SetState(IDC_OSD_CAPTURE_MODE_BACK, icon);
    SyncModePanel(IDC_OSD_CAPTURE_MODE, static_cast<int>(icon));
    m_pOsdMgr->SetText(IDC_OSD_PROFILE_NAME, profile.szName);
    m_pOsdMgr->SetText(IDC_OSD_PROFILE_NAME_BACK, profile.szName);
    AutoTestLog();
}

void CVqCameraApp::AdoptCurrentProfile() {
    CaptureProfile& profile = CurrentProfile();
    m_dwViewState.Put(kShownType, profile.CaptureType);
    if (!IsRecordingType(profile.CaptureType)) {
        m_Preferences.nPhotoSize = static_cast<std::int16_t>(CurrentSizeCode());
        return;
    }
    // In a request the format flows from the settings into the profile; otherwise the profile
    // decides and the settings follow. Either way nVideoFormat is right before the file format and
    // the frame rate are taken from it.
    if (InMode(MODE_IPC)) {
        profile.CaptureFormat = FormatCodeOf(m_Preferences.nVideoFormat);
    } else {
        m_Preferences.nVideoFormat = VideoFormatOf(profile.CaptureFormat, m_Preferences.nVideoFormat);
        m_Preferences.nVideoSize = static_cast<WORD>(CurrentSizeCode());
    }
    SetRecordFileFormat(m_Preferences.nVideoFormat);
    // The screen's update takes the rate before it gets here, and so for the container of the profile before.
    m_Preferences.nVideoFrameRate = CurrentFrameRate();
}

LONG CVqCameraApp::CurrentFrameRate() const {
    // Depends on both nVideoFormat and the current size, so callers must have set these first.
    return static_cast<LONG>(ReadRecordParam(m_Preferences.nVideoFormat, CurrentSizeCode(), RecordParam::FrameRate));
}

void CVqCameraApp::OnResolutionButton() {
    // In review the same button sends the picture or clip instead of changing the size.
    if (InMode(MODE_REVIEW)) {
        m_dwCameraState.Put(kConfirmAction, ConfirmAction::Send);
        SendFile();
        return;
    }
    if (!RequestAllows(ALLOW_CHANGE_SIZE) || !CurrentProfile().Has(PROPERTY_CHANGE_SIZE)) {
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    if (StepResolution()) {
        Repaint(IsRecordingType(CurrentType()) ? std::nullopt : std::optional(kOsdRect));
    }
}

bool CVqCameraApp::StepResolution() {
    const OsdUpdateBatch batch(*this);
    if (!WaitLoadRCThread(true)) {
        return false;
    }
    WaitDShowSaveImageWithCursor(true);
    if (CurrentType() == ProfileType::Panorama) {
        ResetPanoramaCapture();
    }
    // Kept for the comparison below, since ChangeResolution lays the preview out anew.
    const RECT oldPreview = m_rcPreview;
    ChangeResolution(true);
    // A new size starts without zoom. Whether there was any is remembered, because undoing it is
    // one of the reasons to restart the preview.
    const bool wasZoomed = std::exchange(m_Preferences.nZoomIndex, 0) != 0;
    ChangeZoom(Direction::None);
    UpdateRemainingCapacity();

    const int error = PrepareBuffer(BUFFERS_OF_PROFILE);
    AppLog(u"    PrepareBuffer = %d", error);
    // A clip takes its size from the preview that was begun before it.
    if (error == 0 && (wasZoomed || IsRecordingType(CurrentType()) || m_rcPreview != oldPreview)) {
        ReEnterPreview(false, true);
    }
    return error == 0;
}

void CVqCameraApp::ChangeResolution(bool step, DWORD size) {
    CaptureProfile& profile = CurrentProfile();
    const bool records = profile.Has(PROPERTY_VIDEO);
    if (step && profile.Has(PROPERTY_CHANGE_SIZE)) {
        // What can be recorded depends on the container, so the offered sizes are taken from its
        // masks. A format without a mask, such as FORMAT_AVI, keeps the profile's own sizes.
        if (const auto mask = records ? MaskIndexOf(profile.CaptureFormat) : std::nullopt) {
            profile.SupportCaptSize[CameraModule::Main] = m_Preferences.nEncodeFormat[*mask];
            profile.SupportCaptSize[CameraModule::Second] = m_Preferences.nEncodeFormat2nd[*mask];
        }
        const DWORD offered = profile.SupportCaptSize[ActiveCamera()];
        // A size of 0 asks for the next one on offer. A given size that is not offered is ignored
        // and the old one stays.
        if (size == 0 || (size & offered) != 0) {
            profile.CaptSize[ActiveCamera()] = size != 0 ? size : NextOfferedSize(CurrentSizeCode(), offered);
        }
        UpdatePreviewLayout();
    }

    // Without a step this still runs, so the method also serves to bring the settings and the icon
    // in line with the profile.
    m_Preferences.nPhotoSize = static_cast<std::int16_t>(CurrentSizeCode());
    m_Preferences.nVideoSize = static_cast<WORD>(CurrentSizeCode());
    if (records) {
        m_Preferences.nVideoFrameRate = CurrentFrameRate();
    }
    SetQuickSettingState(IDC_CMD_RESOLUTION, SizeIconState(CurrentSizeCode(), records));
    // The camera is told only when a step was asked for, after the profile holds its new size.
    if (step) {
        SetCameraProperty(CAMERA_STILL_IMAGE_SIZE, GetImageCaptureSize());
    }
    AutoTestLog();
}
