// DCF names: <root>\100MEDIA\IMAG0001.jpg and onwards, 500 files a folder.
#pragma once

#include <string>
#include <string_view>

#include "capture/storage/file_formats.h"
#include "platform/core/types.h"

/// Each has a root of its own, except that images and clips on a card share one root and one number sequence.
enum DcfMediaType : int {
    DCF_IMAGE = 0,
    DCF_VIDEO = 1,
    DCF_GPS_IMAGE = 2,
};

/// Callers keep a failure in their error word, so success is zero.
enum DcfResult : int {
    DCF_OK = 0,
    DCF_FAILED = 1,
};

/// The contents of a root's hidden index file.
struct DcfIndex {
    LONG nFolderIndex = 100;
    LONG nNextFile = 1;

    friend constexpr bool operator==(DcfIndex, DcfIndex) = default;
};
static_assert(sizeof(DcfIndex) == 8);

/// Made on the stack for one operation, on any thread. The index file is the only lasting state; folders are searched
/// only when it is missing, damaged or stale, so naming takes no longer on a full storage.
///
/// `storage` is an index into a fresh CStorageList; one that names no card counts as main memory.
class CDCFManager {
public:
    /// Hands out the next number and sets `path` to the file's full path, whose folder then exists. Never names an
    /// existing file. A failure leaves `path` as it was.
    DcfResult GetDCFSavePath(std::u16string& path, int storage, DcfMediaType type, DWORD format,
                             std::u16string_view prefix = {});

    /// Makes the folder that the next file would go to, for GetFolderPath, without taking a number.
    DcfResult PrepareCurrentFolder(int storage, DcfMediaType type);

    /// True when the numbering is exhausted.
    bool CheckDCFSaveFileInfo(int storage, DcfMediaType type);

    /// The next file's number. Without a readable index: 1 for a new root, else -1.
    int GetNextFileIndex(int storage, DcfMediaType type);

    /// Goes on with number 1 in the next folder, unless the numbering stands at 1 already.
    DcfResult StartNewFolder(int storage, DcfMediaType type);

    /// Deletes the file and, when it had the last number, gives that number back. Fails when the file stays.
    DcfResult RemoveFile(std::u16string_view path, int tries);

    /// The folder of the last GetDCFSavePath; empty before.
    std::u16string GetFolderPath() const { return m_strFolderPath; }

private:
    void PrepareRootPath(int storage, DcfMediaType type);
    void SetRoot(std::u16string root);
    bool OpenNumbering(int storage, DcfMediaType type);
    bool StartNumbering();
    bool PrepareFolder();
    void MakeFileName(bool video, DWORD format, std::u16string_view prefix);
    bool PrepareFreeName(bool video, DWORD format, std::u16string_view prefix);
    void GiveBackNumber(LONG number);

    bool GetIndexInfo();
    bool GetValidIndexInfo();
    bool SetIndexInfo();
    bool CreateIndexFile();
    void SearchFolder();

    DcfIndex m_index;
    std::u16string m_strIndexPath;
    std::u16string m_strRootPath;
    std::u16string m_strFolderPath;
    std::u16string m_strFileName;
};

/// Tries up to `tries` times, 100 ms apart. True when the file was deleted.
bool DeleteFileWithRetry(std::u16string_view path, int tries);
