#include "app/modes/file_namer.h"

#include "foundation/error.h"
#include "foundation/path_helpers.h"

namespace {

constexpr std::u16string_view kRootFolder = u"\\";

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    return Format(u"%s\\%s", folder == kRootFolder ? u"" : folder, name);
}

std::u16string PrefixOf(const FileNamer& namer) {
    const std::u16string prefix = namer.mediaType == DCF_GPS_IMAGE ? u"GPS" : FormatFileNameDate(namer.dateType);
    return prefix.empty() ? prefix : Format(u"%s_", prefix);
}

}  // namespace

NamedFile FileNamer::Next(DWORD format) {
    CDCFManager dcf;
    if (!requestedName.empty()) {
        if (requestedFolder.empty() && dcf.PrepareCurrentFolder(storage, mediaType) != DCF_OK) {
            ThrowError(IDS_ERR_FILE_SYSTEM);
        }
        const std::u16string folder = requestedFolder.empty() ? dcf.GetFolderPath() : requestedFolder;
        return {JoinPath(folder, std::exchange(requestedName, {})), folder};
    }

    std::u16string path;
    do {
        if (dcf.GetDCFSavePath(path, storage, mediaType, format, PrefixOf(*this)) != DCF_OK) {
            ThrowError(IDS_ERR_FILE_SYSTEM);
        }
        if (requestedFolder.empty()) {
            return {path, dcf.GetFolderPath()};
        }
        // The numbering knows nothing of the files in the requester's folder.
        path = JoinPath(requestedFolder, GetFileNameStr(path));
    } while (PathExists(path));
    return {path, {}};
}

NextFileNumbers ReadNextFileNumbers(int storage) {
    CDCFManager dcf;
    return {dcf.GetNextFileIndex(storage, DCF_IMAGE), dcf.GetNextFileIndex(storage, DCF_VIDEO),
            dcf.GetNextFileIndex(storage, DCF_GPS_IMAGE)};
}
