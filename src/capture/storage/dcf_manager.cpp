/*
 * Names captured files by the DCF scheme and keeps the numbering in a small index file in each
 * root. A call first turns storage and media type into a root path, then loads the index from that
 * root into m_index. Naming a file goes on to prepare the folder, find a free name, and write the
 * advanced index back before the path is handed out. When the index is missing, out of range or
 * names a file that exists, the folders are searched and m_index is rebuilt from them. Deleting a
 * file can step the index back by one number.
 */
#include "capture/storage/dcf_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "capture/storage/storage_list.h"
#include "foundation/disk_file.h"
#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "foundation/storage_cards.h"
#include "platform/core/bytes.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"
#include "platform/window/system_info.h"

namespace {

constexpr LONG kFirstFolder = 100;
constexpr LONG kLastFolder = 999;
constexpr LONG kFirstFile = 1;
constexpr LONG kLastFile = 9999;
// Numbers run on across folders: 1 to 500 lie in folder 100, 501 to 1000 in 101. A full run from
// folder 100 ends with 9999 in folder 119, and number 1 follows in folder 120.
constexpr LONG kFilesPerFolder = 500;

/// Where the numbering stays once the very last number is used.
constexpr DcfIndex kEndOfNumbering{kLastFolder, kLastFile + 1};

constexpr int kUnknownFileIndex = -1;
constexpr DWORD kDeleteRetryPauseMs = 100;
constexpr std::size_t kMaxFolderSettingLength = 20;

constexpr std::u16string_view kCardRoot = u"\\DCIM";
constexpr std::u16string_view kIndexFileName = u"\\OmbrixIndexInfo.ini";

/// The user-interface thread may look at the index while a series is being saved.
constexpr DWORD kIndexSharing = CDiskFile::kOthersMayReadAndWrite;

bool Exists(std::u16string_view path) {
    return GetFileAttributes(path).has_value();
}

// True for 501, 1001 and so on, the first number of each further block of 500. Number 1 is left
// out because IndexAfter or StartNewFolder has already moved the folder on by then.
constexpr bool OpensFolder(LONG file) {
    return file != kFirstFile && (file - kFirstFile) % kFilesPerFolder == 0;
}

// The end mark must be accepted by itself, since its number 10000 is out of range; otherwise a
// full root would be searched again at every call.
constexpr bool IsValid(DcfIndex index) {
    return index == kEndOfNumbering || (index.nFolderIndex >= kFirstFolder && index.nFolderIndex <= kLastFolder &&
                                        index.nNextFile >= kFirstFile && index.nNextFile <= kLastFile);
}

// In folder 999 a number such as 501 also ends the numbering, because it would need a folder 1000.
constexpr bool IsExhausted(DcfIndex index) {
    return index.nFolderIndex == kLastFolder && (index.nNextFile > kLastFile || OpensFolder(index.nNextFile));
}

/// The index after a file of this number was saved in this folder.
constexpr DcfIndex IndexAfter(LONG folder, LONG file) {
    // File 12 in folder 100 gives 100/13, and file 9999 in folder 119 gives 120/1. After file 500
    // the folder stays 100 with next number 501; PrepareFolder makes that step later. File 9999 in
    // folder 999 gives the end mark.
    return file == kLastFile && folder != kLastFolder ? DcfIndex{folder + 1, kFirstFile} : DcfIndex{folder, file + 1};
}

/// The four characters before the extension, as in "IMAG0001.jpg"; 0 when they are no number.
LONG FileNumberOf(std::u16string_view name) {
    // Counting from the end lets this take a bare name or a full path, whatever the prefix. It
    // relies on a three-letter extension: "IMAG0123.jpg" has 12 characters, so the digits start at
    // 4 and give 123.
    constexpr std::size_t kDigits = 4;
    constexpr std::size_t kTail = std::u16string_view(u"0001.jpg").size();
    return name.size() < kTail ? 0 : ParseLeadingInt(name.substr(name.size() - kTail, kDigits)).value_or(0);
}

std::u16string FolderPathOf(std::u16string_view root, LONG folder) {
    return Format(u"%s\\%03dMEDIA", root, folder);
}

std::u16string_view SaveFolderSetting(DcfMediaType type) {
    switch (type) {
        case DCF_VIDEO:
            return u"SOFTWARE\\Ombrix\\Camera\\Video\\SaveFolder";
        case DCF_GPS_IMAGE:
            return u"SOFTWARE\\Ombrix\\Camera\\Image\\GpsSaveFolder";
        default:
            return u"SOFTWARE\\Ombrix\\Camera\\Image\\SaveFolder";
    }
}

/// The name of a media type's folder under My Documents, in the user's language.
std::u16string SaveFolderName(DcfMediaType type) {
    std::u16string name;
    // The setting's name ends in the language number as four hex digits, such as "_0409" for US
    // English. Callers must cope with an empty name.
    ReadRegString(Format(u"%s_%04x", SaveFolderSetting(type), GetUserDefaultUILanguage()), name,
                  kMaxFolderSettingLength);
    return name;
}

/// With its leading backslash. Empty for main memory, which also stands in for a card that has gone.
std::u16string CardFolderOf(int storage) {
    if (storage == kMainMemoryStorage) {
        return {};
    }
    // The list is built anew at each call, so a card that was pulled out since the last one is
    // noticed here.
    CStorageList storages;
    storages.Enumerate();
    return storages.IsCard(storage) ? u"\\" + storages.GetName(storage) : std::u16string();
}

/// GPS photos are not looked for, so their numbers are never given back.
std::optional<std::u16string> RootOfFile(std::u16string_view path) {
    // The roots are tried in this order, and the first one found in the path wins. "\Storage
    // Card\DCIM\100MEDIA\IMAG0001.jpg" holds "\DCIM" at 13, so the root is the first 18
    // characters, "\Storage Card\DCIM".
    const std::u16string roots[] = {std::u16string(kCardRoot), SaveFolderName(DCF_IMAGE), SaveFolderName(DCF_VIDEO)};
    for (const auto& root : roots) {
        // An empty folder name has to be passed over, since an empty string is found at position 0
        // of every path.
        if (const auto at = path.find(root); !root.empty() && at != path.npos) {
            return std::u16string(path.substr(0, at + root.size()));
        }
    }
    return std::nullopt;
}

/// An index that stays visible still counts, so a failure is only logged.
void HideIndexFile(CDiskFileStatus status) {
    if ((status.attributes & FILE_ATTRIBUTE_HIDDEN) != 0) {
        return;
    }
    status.attributes |= FILE_ATTRIBUTE_HIDDEN;
    if (CatchError([&] { CDiskFile::SetStatus(status.fullPath, status); })) {
        AppLog(u"Fail to hide DCF index file, error = %d", GetLastError());
    }
}

// Used both to create the index and to overwrite it; openFlags makes the difference. openFailure
// is a log format with one %d for the error number. The result tells whether the index was
// written, not whether the file could be hidden.
bool WriteIndexFile(std::u16string_view path, DcfIndex index, DWORD openFlags, std::u16string_view openFailure) {
    CDiskFile file;
    if (!file.Open(path, openFlags | kIndexSharing)) {
        AppLog(openFailure, GetLastError());
        return false;
    }
    CDiskFileStatus status;
    bool hasStatus = false;
    const auto error = CatchError([&] {
        file.Write(BytesOf(index));
        // The status is read while the file is open but applied only after Close, so the attribute
        // change does not meet our own open handle.
        hasStatus = file.GetStatus(status);
        file.Close();
    });
    if (error) {
        AppLog(u"Fail to write DCF index file, error = %d", error->GetErrorId());
    } else if (hasStatus) {
        HideIndexFile(std::move(status));
    }
    return !error;
}

constexpr DcfResult ResultOf(bool succeeded) {
    return succeeded ? DCF_OK : DCF_FAILED;
}

}  // namespace

DcfResult CDCFManager::GetDCFSavePath(std::u16string& path, int storage, DcfMediaType type, DWORD format,
                                      std::u16string_view prefix) {
    const TickLogScope scope(u"+GetDCFSavePath TickCount : %d", u"-GetDCFSavePath TickCount : %d");
    if (!OpenNumbering(storage, type) || !PrepareFreeName(type == DCF_VIDEO, format, prefix)) {
        return DCF_FAILED;
    }
    // The number is used up before the caller has written anything, so a capture that fails later
    // leaves a gap rather than a number handed out twice.
    m_index = IndexAfter(m_index.nFolderIndex, m_index.nNextFile);
    if (!SetIndexInfo()) {
        return DCF_FAILED;
    }
    // Set last, so that each failure above leaves the caller's path alone.
    path = m_strFolderPath + m_strFileName;
    return DCF_OK;
}

// PrepareFolder may step the folder in m_index, but that step is not saved. With 100/501 in the
// index file, 101MEDIA is made and the file keeps 100/501, so the next save takes the same step
// again.
DcfResult CDCFManager::PrepareCurrentFolder(int storage, DcfMediaType type) {
    return ResultOf(OpenNumbering(storage, type) && PrepareFolder());
}

bool CDCFManager::OpenNumbering(int storage, DcfMediaType type) {
    PrepareRootPath(storage, type);
    // A root that does not exist has no folders to search, so its numbering simply starts at
    // 100/1.
    return Exists(m_strRootPath) ? GetValidIndexInfo() : StartNumbering();
}

bool CDCFManager::CheckDCFSaveFileInfo(int storage, DcfMediaType type) {
    const TickLogScope scope(u"+CheckDCFSaveFileInfo TickCount : %d", u"-CheckDCFSaveFileInfo TickCount : %d");
    PrepareRootPath(storage, type);
    // A missing root or an index that cannot be read counts as not exhausted; the save itself then
    // reports the trouble.
    return Exists(m_strRootPath) && GetValidIndexInfo() && IsExhausted(m_index);
}

int CDCFManager::GetNextFileIndex(int storage, DcfMediaType type) {
    PrepareRootPath(storage, type);
    // Must be asked before the root is created, as the answer decides the fallback below. The root
    // in turn must exist before GetIndexInfo, which may create the index file in it.
    const bool isNewRoot = !Exists(m_strRootPath);
    if (isNewRoot && !CamGFunc::CreateFolderPath(m_strRootPath)) {
        AppLog(u" : ASSERT save path : %s", m_strRootPath);
    }
    if (GetIndexInfo()) {
        return m_index.nNextFile;
    }
    return isNewRoot ? kFirstFile : kUnknownFileIndex;
}

// Only the index moves, for example from 104/37 to 105/1; the folder itself is made by the next
// PrepareFolder.
DcfResult CDCFManager::StartNewFolder(int storage, DcfMediaType type) {
    PrepareRootPath(storage, type);
    // Without a root the next save starts in a new folder anyway.
    if (!Exists(m_strRootPath)) {
        return DCF_OK;
    }
    if (!GetValidIndexInfo()) {
        return DCF_FAILED;
    }
    if (m_index.nNextFile == kFirstFile) {
        return DCF_OK;
    }
    if (m_index.nFolderIndex == kLastFolder) {
        return DCF_FAILED;
    }
    m_index = {m_index.nFolderIndex + 1, kFirstFile};
    return ResultOf(SetIndexInfo());
}

DcfResult CDCFManager::RemoveFile(std::u16string_view path, int tries) {
    const LogScope scope(u"[DeleteFile] +RemoveFile.", u"[DeleteFile] -RemoveFile.");
    // Deleting comes before the index is looked at. If the index file is missing, GetIndexInfo
    // rebuilds it from the files that are left, so the deleted number is already free and
    // GiveBackNumber finds nothing to match.
    const bool deleted = DeleteFileWithRetry(path, tries);
    if (auto root = RootOfFile(path)) {
        SetRoot(std::move(*root));
        GiveBackNumber(FileNumberOf(path));
    } else {
        AppLog(u"[DeleteFile] No corresponding DCF folder.");
    }
    // Tells of the delete alone; trouble with the index is only logged.
    return ResultOf(deleted);
}

void CDCFManager::GiveBackNumber(LONG number) {
    if (!GetIndexInfo()) {
        AppLog(u"[DeleteFile] Fail to get index info.");
        return;
    }
    const bool wrapped = m_index.nNextFile == kFirstFile;
    // Only the newest number can go back, since the index holds just one position. At next number
    // 1 the newest can only be 9999 of the folder before. A name without a number gives 0, which
    // never matches a valid index.
    if (!IsValid(m_index) || number != (wrapped ? kLastFile : m_index.nNextFile - 1)) {
        AppLog(u"[DeleteFile] File index didn't match.");
        return;
    }
    // Undoes the folder step as well. From 101/502, giving back 501 leads to 100/501, from where
    // PrepareFolder steps to 101 again; from 120/1, giving back 9999 leads to 119/9999.
    const bool leavesFolder = wrapped || OpensFolder(number);
    if (leavesFolder && m_index.nFolderIndex == kFirstFolder) {
        AppLog(u"[DeleteFile] Error!! nFolderIndex was wrong");
        return;
    }
    m_index = {m_index.nFolderIndex - (leavesFolder ? 1 : 0), number};
    if (!SetIndexInfo()) {
        AppLog(u"[DeleteFile] Fail to set index info.");
    }
}

void CDCFManager::PrepareRootPath(int storage, DcfMediaType type) {
    std::u16string root = CardFolderOf(storage);
    // GPS photos on a card do not go under DCIM: they get the My Documents path and their own
    // folder name, appended to the card's folder.
    if (!root.empty() && type != DCF_GPS_IMAGE) {
        root += kCardRoot;
    } else {
        root += SHGetSpecialFolderPath(CSIDL_PERSONAL);
        if (const auto folder = SaveFolderName(type); !folder.empty()) {
            root += u"\\" + folder;
        }
    }
    SetRoot(std::move(root));
}

// The only place where the two paths are set, so the index path always belongs to the current
// root.
void CDCFManager::SetRoot(std::u16string root) {
    m_strRootPath = std::move(root);
    m_strIndexPath = m_strRootPath + std::u16string(kIndexFileName);
}

bool CDCFManager::StartNumbering() {
    if (!CamGFunc::CreateFolderPath(m_strRootPath)) {
        AppLog(u"ASSERT root path : %s", m_strRootPath);
        return false;
    }
    m_index = {};
    const bool created = CreateIndexFile();
    if (!created) {
        AppLog(u"Fail to create index file.");
    }
    return created;
}

/// A name that is taken shows that the index is stale, which one search mends.
bool CDCFManager::PrepareFreeName(bool video, DWORD format, std::u16string_view prefix) {
    const auto isFree = [&] {
        // The name is made afresh at each check, because the search below changes the number.
        MakeFileName(video, format, prefix);
        return !Exists(m_strFolderPath + m_strFileName);
    };
    if (!PrepareFolder()) {
        return false;
    }
    if (isFree()) {
        return true;
    }
    // Replaces m_index as a whole, including any folder step from the first PrepareFolder, so the
    // second call cannot step twice for one number.
    SearchFolder();
    return PrepareFolder() && isFree();
}

// Turns the index into an existing folder. It may run only once for each loaded or rebuilt
// m_index: at 100/501 a second run would step on to 102.
bool CDCFManager::PrepareFolder() {
    if (IsExhausted(m_index)) {
        return false;
    }
    if (OpensFolder(m_index.nNextFile)) {
        // Cannot pass 999, as IsExhausted has already turned that case away.
        ++m_index.nFolderIndex;
    }
    m_strFolderPath = FolderPathOf(m_strRootPath, m_index.nFolderIndex);
    if (!Exists(m_strFolderPath) && !CreateDirectory(m_strFolderPath)) {
        AppLog(u"ASSERT folder path : %s", m_strFolderPath);
        return false;
    }
    return true;
}

void CDCFManager::MakeFileName(bool video, DWORD format, std::u16string_view prefix) {
    // The leading backslash lets folder path and file name be joined as they are, as in
    // "\IMAG0012.jpg".
    m_strFileName = Format(video ? u"\\%sVIDEO%04d%s" : u"\\%sIMAG%04d%s", prefix, m_index.nNextFile,
                           GetFileFormatExtension(format));
}

/// Takes the file as it is: what a short one lacks reads as 0.
bool CDCFManager::GetIndexInfo() {
    if (!Exists(m_strIndexPath)) {
        // Rebuilding and creating here means that a lost index file repairs itself at the next
        // call that needs it.
        SearchFolder();
        const bool created = CreateIndexFile();
        if (!created) {
            AppLog(u"Fail to create index file after search folder.");
        }
        return created;
    }
    CDiskFile file;
    // Cleared to zeros rather than to the defaults: 100/1 would pass as valid, while a zero left
    // by a short file fails IsValid and leads to a search.
    m_index = {0, 0};
    if (!file.Open(m_strIndexPath, CDiskFile::kRead | kIndexSharing) ||
        CatchError([&] { file.Read(WritableBytesOf(m_index)); })) {
        AppLog(u"Fail to open DCF index file, error = %d", GetLastError());
        return false;
    }
    return true;
}

bool CDCFManager::GetValidIndexInfo() {
    const bool read = GetIndexInfo();
    if (read && !IsValid(m_index)) {
        // The rebuilt index is only in memory; it reaches the file when a caller goes on to
        // SetIndexInfo.
        SearchFolder();
    }
    return read;
}

bool CDCFManager::SetIndexInfo() {
    return WriteIndexFile(m_strIndexPath, m_index, CDiskFile::kWrite, u"Fail to open DCF index file, error = %d");
}

bool CDCFManager::CreateIndexFile() {
    return WriteIndexFile(m_strIndexPath, m_index, CDiskFile::kCreate | CDiskFile::kWrite,
                          u"Fail to create DCF index file, error = %d");
}

/// Rebuilds the index from the highest file of the highest folder.
void CDCFManager::SearchFolder() {
    LONG folder = 0;
    for (const auto& entry : FindFiles(m_strRootPath + u"\\???MEDIA")) {
        const LONG number = ParseLeadingInt(entry.cFileName).value_or(0);
        // Plain files and folders below 100, such as "099MEDIA", do not count.
        if (entry.IsDirectory() && number >= kFirstFolder) {
            folder = std::max(folder, number);
        }
    }
    if (folder == 0) {
        m_index = {};
        return;
    }
    LONG file = 0;
    for (const auto& entry : FindFiles(m_strRootPath + Format(u"\\%03dMEDIA\\*????????.???", folder))) {
        file = std::max(file, FileNumberOf(entry.cFileName));
    }
    // With folders 100 and 102, and 0731 the highest file in 102, the index becomes 102/732. An
    // empty folder gives file 0 and so number 1 in that same folder.
    m_index = IndexAfter(folder, file);
}

// The pause comes before each try but the first, so three tries wait at most 200 ms and none
// follows the last failure. With tries at 0 or less nothing is deleted and the result is false.
bool DeleteFileWithRetry(std::u16string_view path, int tries) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0) {
            Sleep(kDeleteRetryPauseMs);
        }
        if (DeleteFile(path)) {
            AppLog(u"[DeleteFile](%d) DeleteFile %s ok...", attempt, path);
            return true;
        }
        AppLog(u"[DeleteFile](%d) DeleteFile %s fail, GetLastError() = %d...", attempt, path, GetLastError());
    }
    return false;
}
