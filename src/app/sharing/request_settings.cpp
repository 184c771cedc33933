// Turning a capture request into settings, and giving the user's own back.

#include <bit>

#include "app/camera_app.h"
#include "app/settings/maker_values.h"
#include "platform/core/file_system.h"
#include "platform/core/text.h"
#include "platform/core/units.h"
#include "platform/window/window.h"

namespace {

/// Takes out of the backup what the requester's command line had changed already.
void UndoLaunchOptions(const LaunchRecord& record, IpcSettingsBackup& backup) {
    PreferenceValues& values = backup.preferences;
    // The profile is looked up through the index still in force, because that is the one the
    // command line changed. The old index is therefore put back last; doing it earlier would send
    // the old format and size to the wrong profile.
    CaptureProfile& profile = backup.profiles.at(values.Get(pref::kProfileIndex));
    // An empty record field means that the command line left this value alone, so the backup keeps
    // what it has.
    profile.CaptureFormat = record.captureFormat.value_or(profile.CaptureFormat);
    profile.CaptSize[backup.camera] = record.captureSize.value_or(profile.CaptSize[backup.camera]);
    values.Put(pref::kRecordAudio, record.recordAudio.value_or(values.Get(pref::kRecordAudio)));
    values.chJpegQuality = record.jpegQuality.value_or(values.chJpegQuality);
    values.Put(pref::kProfileIndex, record.profileIndex);
}

void ApplyClipRequest(const CAPTUREREQUIRE& request, CaptureProfile& profile, CameraModule camera) {
    const DWORD limit = request.dwVideoLimitSize;
    const bool isSize = (request.dwCaptureFlag & CAPTURE_LIMIT_IS_SIZE) != 0;
    profile.CaptSize[camera] = request.nResolution;
    // Without a limit both flags are off, so a zero is not mistaken for a time limit of no length.
    profile.dwRecLimit = {.enabled = limit != 0, .isTime = limit != 0 && !isSize};
    // Sizes are kept in whole kilobytes and a remainder is dropped: 300 * kKilobyte + 10 bytes
    // becomes 300. Times are stored unchanged.
    profile.RecLimitSize = isSize ? limit / kKilobyte : limit;
}

void ApplyStillRequest(const CAPTUREREQUIRE& request, CaptureProfile& profile, CameraModule camera) {
    // The reply names JPEG for every still, so a still profile that cannot encode it is switched
    // over. A recording profile keeps its formats.
    if (!IsRecordingType(profile.CaptureType) && (profile.EncodeFormat & FORMAT_JPEG) == 0) {
        profile.EncodeFormat = FORMAT_JPEG;
    }
    // A word with no bit or with several names no single size. It is passed as 0, which leaves the
    // choice to OfferedSizeFor.
    profile.CaptSize[camera] =
        profile.OfferedSizeFor(camera, std::has_single_bit(request.nResolution) ? request.nResolution : 0);
}

/// Without backslashes at its end, unless it is the root. Empty when there is no such folder.
std::u16string ExistingFolder(std::u16string_view path) {
    while (path.size() > 1 && path.back() == u'\\') {
        path.remove_suffix(1);
    }
    // A failed lookup counts as no attributes, so a missing path and a path to an ordinary file
    // both give an empty result.
    const bool exists = (GetFileAttributes(path).value_or(0) & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return std::u16string(exists ? path : u"");
}

// Looks for the name of a storage anywhere in the folder, regardless of case, and takes the first
// that occurs. Main memory is the answer when none does, which is why the loop starts after it.
int StorageOf(std::u16string_view folder, const CStorageList& storages) {
    for (int index = kMainMemoryStorage + 1; index < storages.GetCount(); ++index) {
        if (ContainsNoCase(folder, storages.GetName(index))) {
            return index;
        }
    }
    return kMainMemoryStorage;
}

}  // namespace

// Must run before ApplyRequestSettings, which overwrites much of what is collected here.
IpcSettingsBackup CVqCameraApp::BackUpSettings() {
    IpcSettingsBackup backup{.preferences = m_Preferences,
                             .profiles = m_aProfiles,
                             .camera = ActiveCamera(),
                             .selfTimer = m_dwShootOptions.Get(kSelfTimer),
                             .reviewDuration = m_dwReviewDuration,
                             .encodePortrait = m_Maker.EnableEncodePortrait,
                             .dcfLayout = m_bDcfLayout,
                             .lastCapture = m_strLastCapture,
                             .clipPath = m_strClipPath,
                             .saveFolder = m_strSaveFolder,
                             .storageName = m_strStorageName,
                             .windowTitle = m_strWindowTitle};
    // Taking the record out means that the launch options are undone once. A later backup keeps
    // the settings as they stand, since by then they are the user's own.
    if (const auto record = std::exchange(m_LaunchRecord, std::nullopt)) {
        UndoLaunchOptions(*record, backup);
    }
    return backup;
}

void CVqCameraApp::RestoreSettings(const IpcSettingsBackup& backup) {
    // Comes first, while the profile and preferences used for the request are still in place. The
    // lines below replace both.
    LeaveProfile();
    // Keeps the outgoing preferences at hand, because a few of their values must outlive the
    // request.
    const PreferenceValues latest = std::exchange(m_Preferences, backup.preferences);
    // The file numbers moved on while the request was served. If the backup held 12 and three
    // photos brought it to 15, going back to 12 would offer numbers already used.
    m_Preferences.nNextPhotoNumber = latest.nNextPhotoNumber;
    m_Preferences.nNextGpsNumber = latest.nNextGpsNumber;
    m_Preferences.nNextVideoNumber = latest.nNextVideoNumber;
    m_Preferences.Put(pref::kTemplateGroup, latest.Get(pref::kTemplateGroup));
    m_aProfiles = backup.profiles;
    // Waits for the preferences and profiles to be back, so that the shown type is that of the
    // restored profile.
    m_dwViewState.Put(kShownType, CurrentType());
    SetRecordFileFormat(m_Preferences.nVideoFormat);

    m_dwCameraState.Put(kCameraModule, backup.camera);
    m_dwShootOptions.Put(kSelfTimer, backup.selfTimer);
    // The count is not in the backup; it is worked out again from the timer setting.
    m_nSelfTimerCount = SecondsOf(backup.selfTimer);
    m_dwReviewDuration = backup.reviewDuration;
    m_Maker.EnableEncodePortrait = backup.encodePortrait;
    m_bDcfLayout = backup.dcfLayout;
    m_strLastCapture = backup.lastCapture;
    m_strClipPath = backup.clipPath;
    m_strSaveFolder = backup.saveFolder;
    m_strStorageName = backup.storageName;
    m_strWindowTitle = backup.windowTitle;
    SetWindowText(m_hWnd, m_strWindowTitle);
}

// Carries the request in m_Require over into the live settings. A false result comes after
// everything has been applied and nothing is undone here, so the caller still has to restore the
// backup.
bool CVqCameraApp::ApplyRequestSettings() {
    const auto asksFor = [this](RequestCaptureFlag flag) { return (m_Require.dwCaptureFlag & flag) != 0; };
    // The camera is settled first because ActiveCamera() decides below which entry of CaptSize the
    // request changes.
    m_dwCameraState.Put(
        kCameraModule, HasSecondCamera() && asksFor(CAPTURE_SECOND_CAMERA) ? CameraModule::Second : CameraModule::Main);
    // The requester may ask for 5:3 only where the maker offers it, and the user may then change it.
    const bool offersWideScreen = MakerValue(u"General\\EnableWideScreenCapture") == 1;
    if (offersWideScreen) {
        m_Preferences.bWideScreen = asksFor(CAPTURE_WIDE_SCREEN);
    }
    m_pOsdMenu->SetIpcFlags(ITEM_WIDE_SCREEN, offersWideScreen ? MENU_ITEM_LIST : MENU_ITEM_GREY);
    if (const std::u16string_view title = TextIn(m_Require.szCameraTitle); !title.empty()) {
        m_strWindowTitle = title;
        SetWindowText(m_hWnd, title);
    }
    m_Maker.EnableEncodePortrait = false;
    m_Preferences.chJpegQuality = QualityLetterOf(m_Require.bJpegQuality);
    m_Preferences.Put(pref::kRecordAudio, asksFor(CAPTURE_RECORD_AUDIO));
    m_Preferences.Put(pref::kReviewTimer, ReviewTimer::Unlimited);
    m_dwShootOptions.Put(kSelfTimer, SelfTimer::Off);
    m_nSelfTimerCount = 0;

    const ProfileType wanted{m_Require.nDestinationMode};
    const int found = FindCaptureModeIndex(wanted);
    // A type without a profile of its own is served with the current profile.
    const int destination = found != kNoProfile ? found : CurrentProfileIndex();
    CaptureProfile& profile = m_aProfiles.at(destination);
    // Both sides are tested because that fallback may pair a clip request with a still profile.
    // Such a mixed pair gets the still treatment, which leaves the recording limit untouched.
    if (IsRecordingType(wanted) && IsRecordingType(profile.CaptureType)) {
        m_Preferences.nVideoFormat = ChooseRequestedContainer(m_Require.nFileType, profile.EncodeFormat);
        ApplyClipRequest(m_Require, profile, ActiveCamera());
    } else {
        ApplyStillRequest(m_Require, profile, ActiveCamera());
    }
    // The profile is edited before the switch, so that switching to it takes up the requested size
    // and format.
    SwitchProfile(SEARCH_GIVEN, destination);
    // Has to precede RequestedPathFits, which reads the folder and storage chosen here.
    ChooseRequestedFolder();
    return RequestedPathFits();
}

void CVqCameraApp::ChooseRequestedFolder() {
    const std::u16string_view wanted = TextIn(m_Require.szSaveFolder);
    // Stays empty both when no folder was asked for and when the one asked for does not exist.
    // Either way the capture goes to a storage of the camera's own choice.
    m_strRequireFolder = wanted.empty() ? u"" : ExistingFolder(wanted);
    if (!m_strRequireFolder.empty()) {
        m_strSaveFolder = m_strRequireFolder;
        m_StorageList.Enumerate();
    } else {
        SelectStorage(-1);
    }
    // In both cases the storage is derived from the final folder. A requested folder needs the
    // fresh enumeration above, as the match is made against the names in the list.
    ChooseStorage(StorageOf(m_strSaveFolder, m_StorageList));
}

bool CVqCameraApp::RequestedPathFits() const {
    const std::u16string_view name = TextIn(m_Require.szFilename);
    if (name.empty()) {
        return true;
    }
    if (!m_strRequireFolder.empty()) {
        // CheckRequireParameter measured the folder as it was sent. This measures the one that
        // will be used, without its trailing backslashes.
        return FitsInPath(m_strRequireFolder, name);
    }
    // Without a folder of its own, the name goes into the current DCF folder. One that cannot be made is left to
    // the capture to report.
    CDCFManager dcf;
    // The folder path is read only after the folder was prepared successfully, so the order of the
    // two tests matters.
    return dcf.PrepareCurrentFolder(StorageIndex(), CurrentMediaType()) != DCF_OK ||
           FitsInPath(dcf.GetFolderPath(), name);
}
