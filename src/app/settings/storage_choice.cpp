// Which storage the captures go to, and the folder on it.

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/disk_file.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "foundation/storage_cards.h"
#include "osd/picture_ids.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/thread.h"

namespace {

/// The kinds of storage that the maker's values can name. 0 stands for the card too.
enum StorageType : DWORD { STORAGE_CARD = 1, STORAGE_SIM = 2, STORAGE_INNER_DISK = 3, STORAGE_SECOND_CARD = 4 };

/// The folders under which the phone mounts each kind.
struct StorageFolders {
    static std::u16string Read(std::u16string_view profile, std::u16string_view otherwise) {
        return ReadRegStringOr(Format(u"System\\StorageManager\\Profiles\\%s\\Folder", profile), otherwise);
    }

    std::u16string card = Read(u"SDMemory", u"Storage Card");
    std::u16string secondCard = card + u"2";
    std::u16string sim = Read(u"MegaSim", u"SIM Card");
    std::u16string hardDisk = Read(u"HDProfile", u"Hard Disk");
    std::u16string flashDisk = Read(u"moviNAND", u"moviNAND");
};

StorageFrame IconOfCard(std::u16string_view name) {
    const StorageFolders folders;
    if (name == folders.sim) {
        return StorageFrame::SimCard;
    }
    if (name == folders.hardDisk || name == folders.flashDisk) {
        return StorageFrame::InnerDisk;
    }
    const bool isFurtherCard = name != folders.card && name.find(folders.card) != std::u16string_view::npos;
    return isFurtherCard ? StorageFrame::Sole : StorageFrame::Card;
}

/// The folder stays as it is when the subfolder cannot be made.
void EnterSubfolder(std::u16string& folder, std::u16string_view name) {
    if (const std::u16string path = Format(u"%s\\%s", folder, name); CamGFunc::CreateFolderPath(path)) {
        folder = path;
    }
}

}  // namespace

DWORD CVqCameraApp::TryWritingTo(std::u16string_view storageName) {
    const std::u16string path = Format(u"\\%s\\System_Test.ini", storageName);
    if (CDiskFile file; !file.Open(path, CDiskFile::kCreate | CDiskFile::kReadWrite)) {
        return GetLastError();
    }
    DeleteFile(path);
    return ERROR_SUCCESS;
}

void CVqCameraApp::ChooseStorage(int index) {
    m_Preferences.Put(pref::kStorageIndex, index >= 0 && index < m_StorageList.GetCount() ? index : kMainMemoryStorage);
    m_strStorageName = m_StorageList.GetName(StorageIndex());
}

void CVqCameraApp::SelectStorage(int step) {
    m_StorageList.Enumerate();
    if (!InMode(MODE_IPC) || step != 0) {
        ChooseStorage(StorageIndex() + (step > 0 ? 1 : 0));
        RefreshFileNumbers();
        ShowFileNumbersInMenu();
        ChooseBaseFolder();
        if (StorageIndex() != kMainMemoryStorage && TryWritingTo(m_strStorageName) == ERROR_WRITE_PROTECT &&
            !std::exchange(m_bWriteProtected, true)) {
            ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_WRITE_PROTECTED, ButtonSet::Done, MsgBoxKind::WriteProtected);
            return;
        }
        ChooseProfileFolder();
        if (step > 0 && InMode(MODE_IPC) && RequestAllows(ALLOW_CHANGE_STORAGE)) {
            m_strRequireFolder = m_strSaveFolder;
        }
    }

    const StorageFrame mainMemory = m_StorageList.GetCount() > 1 ? StorageFrame::MainMemory : StorageFrame::Sole;
    const StorageFrame icon =
        StorageIndex() == kMainMemoryStorage ? mainMemory : IconOfCard(m_StorageList.GetName(StorageIndex()));
    SetQuickSettingState(IDC_CMD_STORAGE, static_cast<int>(icon));
    AutoTestLog();
}

void CVqCameraApp::ChooseBaseFolder() {
    const bool onCard = StorageIndex() != kMainMemoryStorage;
    const auto isMemoryCard = [this] {
        const StorageFolders folders;
        return m_strStorageName == folders.card || m_strStorageName == folders.secondCard;
    };
    m_bDcfLayout = onCard && m_Maker.EnableDCIM && CurrentType() != ProfileType::GpsPhoto && isMemoryCard();
    m_strSaveFolder = onCard ? u"\\" + m_strStorageName : u"";
    m_strSaveFolder += m_bDcfLayout ? u"\\DCIM\\100MEDIA" : SHGetSpecialFolderPath(CSIDL_PERSONAL);
    if (!CamGFunc::CreateFolderPath(m_strSaveFolder)) {
        AppLog(u" : ASSERT save path : %s", m_strSaveFolder);
    }
}

void CVqCameraApp::ChooseProfileFolder() {
    const CaptureProfile& profile = CurrentProfile();
    if (!m_bDcfLayout && ValidateFileName(profile.szSaveFolder)) {
        EnterSubfolder(m_strSaveFolder, profile.szSaveFolder);
    }
    if (m_dwCameraState.Has(STATE_DATED_FOLDERS)) {
        EnterDatedFolder();
    }
    if (profile.CaptureType == ProfileType::VideoShare) {
        EnterSubfolder(m_strSaveFolder, u"Video Share");
    }
}

void CVqCameraApp::EnterDatedFolder() {
    PreferenceValues& values = m_Preferences;
    // By DcfMediaType.
    const LONG nextNumbers[] = {values.nNextPhotoNumber, values.nNextVideoNumber, values.nNextGpsNumber};
    DatedFolderState state{static_cast<DWORD>(values.dwDatedFolderDate), values.nDatedFolderCount,
                           values.nDatedFolderCount2};
    m_strSaveFolder =
        MakeDatedFolder(m_strSaveFolder, nextNumbers[CurrentMediaType()], CurrentProfile().Has(PROPERTY_STILL), state);
    values.dwDatedFolderDate = static_cast<LONG>(state.dwDate);
    values.nDatedFolderCount = state.nStillCounter;
    values.nDatedFolderCount2 = state.nVideoCounter;
}

bool CVqCameraApp::AwaitStorageListChange() {
    constexpr int kLooks = 20;
    constexpr DWORD kPauseMs = 100;
    const int known = m_StorageList.GetCount();
    for (int look = 0; look < kLooks; ++look) {
        m_StorageList.Enumerate();
        if (m_StorageList.GetCount() != known) {
            return true;
        }
        Sleep(kPauseMs);
    }
    return false;
}

void CVqCameraApp::WaitStorageAndSuggest() {
    DWORD type = 0;
    const bool suggests =
        AwaitStorageListChange() && m_StorageList.GetCount() > 1 && ReadRegDword(kStorageSuggestionPath, type);
    m_Preferences.Put(pref::kStorageIndex, suggests ? StorageTypeToIndex(type) : kMainMemoryStorage);
}

int CVqCameraApp::StorageTypeToIndex(DWORD type) {
    if (type > STORAGE_SECOND_CARD) {
        return kMainMemoryStorage;
    }
    const StorageFolders folders;
    // By StorageType.
    const std::u16string_view names[] = {folders.card, folders.card, folders.sim, folders.hardDisk, folders.secondCard};
    m_StorageList.Enumerate();
    int index = m_StorageList.IndexOf(names[type]);
    if (index == CStorageList::kNotFound && type == STORAGE_INNER_DISK) {
        index = m_StorageList.IndexOf(folders.flashDisk);
    }
    return index != CStorageList::kNotFound ? index : kMainMemoryStorage;
}

void CVqCameraApp::LeaveMissingStorage() {
    if (StorageIndex() != kMainMemoryStorage && !PathExists(u"\\" + m_strStorageName)) {
        m_Preferences.Put(pref::kStorageIndex, kMainMemoryStorage);
        OnCommand(IDC_CMD_STORAGE, kCheckStorageOnly);
    }
}
