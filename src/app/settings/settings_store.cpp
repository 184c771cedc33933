// Loading the settings at the start and saving them at the end.

#include <algorithm>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/settings/maker_values.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "foundation/utility_library.h"
#include "imaging/pixels/rgb_pixels.h"
#include "platform/core/bytes.h"
#include "platform/core/file_system.h"
#include "platform/window/system_info.h"
#include "services/sound/forced_sound.h"

namespace {

constexpr std::u16string_view kTemplateFolderValue = u"Template Folder";
constexpr std::u16string_view kFrameFileValue = u"Frame File";
constexpr std::u16string_view kStorageNameValue = u"StorageName";

constexpr DWORD kDefaultSuspendSeconds = 120;
constexpr DWORD kDefaultCapKeyDelayMs = 3000;
constexpr SIZE kThumbnailSize{320, 240};
constexpr int kKeyColorLightening = 24;

std::u16string UserPath(std::u16string_view root, std::u16string_view section, std::u16string_view name) {
    return Format(u"%s\\%s\\%s", root, section, name);
}

bool LowestBitOf(std::u16string_view groupAndName) {
    return (MakerValue(groupAndName).value_or(0) & 1) != 0;
}

}  // namespace

std::u16string CVqCameraApp::GetProfileString(std::u16string_view section, std::u16string_view name,
                                              std::u16string_view otherwise) const {
    return m_szAppRoot.empty() ? std::u16string(otherwise)
                               : ReadRegStringOr(UserPath(m_szAppRoot, section, name), otherwise, HKEY_CURRENT_USER);
}

bool CVqCameraApp::WriteProfileString(std::u16string_view section, std::u16string_view name,
                                      std::u16string_view text) const {
    return !m_szAppRoot.empty() && WriteRegString(UserPath(m_szAppRoot, section, name), text, HKEY_CURRENT_USER);
}

bool CVqCameraApp::GetProfileBinary(std::u16string_view section, std::u16string_view name,
                                    std::span<BYTE> buffer) const {
    return !m_szAppRoot.empty() && ReadRegBinary(UserPath(m_szAppRoot, section, name), buffer, HKEY_CURRENT_USER);
}

bool CVqCameraApp::WriteProfileBinary(std::u16string_view section, std::u16string_view name,
                                      std::span<const BYTE> data) const {
    return !m_szAppRoot.empty() && WriteRegBinary(UserPath(m_szAppRoot, section, name), data, HKEY_CURRENT_USER);
}

void CVqCameraApp::LoadSettings() {
    m_strWindowTitle = LoadText(IDS_APP_TITLE);
    if (m_strWindowTitle.empty()) {
        m_strWindowTitle = u"Camera";
    }
    m_dwViewState.Change(VIEW_WARNING_PENDING, VIEW_DISPLAY_AVAILABLE);
    m_crOsdKeyColor = OffsetColorChannels(GetSysColor(COLOR_MENU), kKeyColorLightening);
    m_nOSAngle = CamGFunc::GetOSAngle();
    m_szReviewFrame = kThumbnailSize;
    m_Maker = ReadMakerSettings();
    CompleteExifModel();

    LoadCaptureProfiles();
    LoadPreferences();
    LoadStateFromMakerValues();
    LoadOrientation();
    LoadStrings();
}

bool CVqCameraApp::ReadStoredPreferences() {
    if (!GetProfileBinary(kPreferencesSection, kPreferencesValue, WritableBytesOf(m_Preferences))) {
        return false;
    }
    if (!IsProfileIndex(CurrentProfileIndex())) {
        m_Preferences.Put(pref::kProfileIndex, 0);
    }
    m_byStoredColorSelector = m_Preferences.byColorSelector;
    CompletePreferences(m_Preferences);
    return true;
}

void CVqCameraApp::LoadPreferences() {
    if (!ReadStoredPreferences()) {
        m_bDefaultsApplied = true;
        m_Preferences = DefaultPreferences();
        if (const auto type = MakerValue(u"General\\Storage")) {
            m_Preferences.Put(pref::kStorageIndex, StorageTypeToIndex(*type));
        }
        CompletePreferences(m_Preferences);
    }
    SetRecordFileFormat(m_Preferences.nVideoFormat);
    if (m_Preferences.nVideoSize < SIZE_128x96 || m_Preferences.nVideoSize > m_dwMaxVideoSize) {
        m_Preferences.nVideoSize = SIZE_176x144;
    }
    SetReviewTimer(m_Preferences.Get(pref::kReviewTimer));
    m_bShowUploadIndicator = m_Preferences.bUpload && MakerSwitch(u"Image\\ShowUploadIndicator");
    m_CameraGPS.SetValidityWindow(m_Preferences.nPositionMaxAge);
    m_FocusSelect.Enable(m_Preferences.bSelectiveFocus);
}

void CVqCameraApp::SetReviewTimer(ReviewTimer timer) {
    m_Preferences.Put(pref::kReviewTimer, timer);
    m_Preferences.Put(pref::kReviewAfterCapture, timer != ReviewTimer::Off);
    if (timer == ReviewTimer::Off) {
        m_dwReviewDuration = 0;
    } else {
        m_dwReviewDuration =
            timer == ReviewTimer::Short ? m_Maker.RrviewDurationShortTerm : m_Maker.RrviewDurationLongTerm;
    }
}

void CVqCameraApp::LoadStateFromMakerValues() {
    m_dwOsdShowMode = MakerSwitch(u"General\\DisableOsdShowMode") ? OsdShowMode::AutoHide : OsdShowMode::Normal;
    m_dwSuspendTimeout = MakerValue(u"General\\TimeToEnterSuspend").value_or(kDefaultSuspendSeconds) * 1000;
    m_dwCapKeyDelayTime = MakerValue(u"Captparam\\CapKeyDelayTime").value_or(kDefaultCapKeyDelayMs);
    m_dwShootOptions.Put(kSelfTimer, SelfTimer{MakerValue(u"General\\CountdownTimer").value_or(0)});

    m_dwViewState.Assign(VIEW_FLASH_FITTED, LowestBitOf(u"Common\\FlashLight"));
    m_dwViewState.Assign(VIEW_SAVE_SAME_NAME, LowestBitOf(u"Captparam\\SaveTheSameName"));
    m_dwFeatureFlags.Assign(FEATURE_SHOW_REMAINING_PHOTOS, MakerSwitch(u"Common\\ImgAvailableCounter", true));
    m_dwFeatureFlags.Assign(FEATURE_SHOW_REMAINING_TIME, MakerSwitch(u"Common\\VdoAvailableCounter", true));
    m_dwFeatureFlags.Assign(FEATURE_THEME_PROFILE, FindProfile(ProfileType::Theme) != nullptr);
    m_dwOptionFlags.Assign(OPTION_CAPTURE_KEY_DELAY, MakerSwitch(u"Captparam\\EnableCapKeyDelay"));
    m_dwOptionFlags.Assign(OPTION_DATE_STAMP, LowestBitOf(u"Image\\SupportDataAndTimeStamp"));
    m_dwCameraState.Assign(STATE_DATED_FOLDERS, MakerSwitch(u"Captparam\\EnableDateFolder"));
    m_dwCameraState.Assign(STATE_SHOW_FRAME_RATE, MakerSwitch(u"Common\\EnableFrameRateInfo"));

    const bool startsWithSecond =
        HasSecondCamera() && MakerValue(u"Common\\ActiveCameraID") == static_cast<DWORD>(CameraModule::Second);
    m_dwCameraState.Put(kCameraModule, startsWithSecond ? CameraModule::Second : CameraModule::Main);

    const FesSettings forcedSound = ReadFesSettings();
    m_bFES = forcedSound.enabled;
    m_dwFesVolume = forcedSound.volume;
}

void CVqCameraApp::LoadOrientation() {
    if (m_Maker.ChangeOsdOrientation && CamGFunc::IsSlideDown()) {
        AdjustCorrectRotation(m_Orientation);
    }
    PublishOsdOrientation();
}

void CVqCameraApp::LoadStrings() {
    const std::u16string shellsFolder =
        ReadRegStringOr(Format(u"%s_%04x", u"Explorer\\Shell Folders\\Templates", GetUserDefaultUILanguage()),
                        SHGetSpecialFolderPath(CSIDL_PERSONAL) + u"\\Templates");
    const std::u16string usersFolder = GetProfileString(kStringsSection, kTemplateFolderValue);
    m_Theme.strTemplateFolder = !usersFolder.empty() && PathExists(usersFolder) ? usersFolder : shellsFolder;

    m_Theme.strFrameFile = GetProfileString(kStringsSection, kFrameFileValue);
    if (m_Theme.strFrameFile.empty()) {
        m_Theme.strFrameFile = LoadText(IDS_DEFAULT_TEMPLATE);
    }

    m_strStorageName = GetProfileString(kStringsSection, kStorageNameValue);
    if (m_strStorageName.empty()) {
        m_StorageList.Enumerate();
        ChooseStorage(StorageIndex());
    }
}

bool CVqCameraApp::SaveSettings() {
    // Without its own file the program is being removed, and should leave nothing behind.
    if (std::exchange(m_bSkipSaveOnce, false) || !PathExists(GetModuleFileName())) {
        return false;
    }
    m_Preferences.byColorSelector = m_byStoredColorSelector;
    SaveCaptureProfiles();
    const bool written[] = {
        WriteProfileBinary(kPreferencesSection, kPreferencesValue, BytesOf(m_Preferences)),
        WriteProfileString(kStringsSection, u"Image Prefix", m_Maker.ImagePrefix),
        WriteProfileString(kStringsSection, u"Video Prefix", m_Maker.VideoPrefix),
        WriteProfileString(kStringsSection, kTemplateFolderValue, m_Theme.strTemplateFolder),
        WriteProfileString(kStringsSection, kFrameFileValue, m_Theme.strFrameFile),
        WriteProfileString(kStringsSection, kStorageNameValue, m_strStorageName),
        // A run that took nothing leaves the capture of an earlier one as the last.
        m_strLastCapture.empty() || WriteProfileString(kStringsSection, kLastFileNameValue, m_strLastCapture),
    };
    return std::ranges::all_of(written, std::identity());
}
