#include "app/modes/file_namer.h"

#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"

namespace {

constexpr std::u16string_view kRootFolder = u"\\";
/// Read by the encoders, ours and the driver's.
constexpr std::u16string_view kExifFileNamePath = u"SOFTWARE\\Ombrix\\CAMERA\\Captparam\\ExifInfo\\NEXTFILENAME";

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

void FileNamer::AnnounceNextPicture() const {
    CDCFManager dcf;
    const int number = dcf.GetNextFileIndex(storage, mediaType);
    AnnouncePicture(dcf.PrepareCurrentFolder(storage, mediaType) == DCF_OK ? dcf.GetFolderPath() : std::u16string(),
                    number);
}

void FileNamer::AnnouncePicture(std::u16string_view folder, int number) const {
    const MediaNameRule rule{.prefix = picturePrefix, .dateType = dateType, .format = FORMAT_JPEG, .plain = dcfLayout};
    const std::u16string name = GetNextFreeMediaName(folder, rule, number);
    if (!WriteRegString(kExifFileNamePath, name.substr(0, name.find(u'.')))) {
        AppLog(u" : The next picture's EXIF name could not be written");
    }
}

LONG NextFileNumbers::Of(DcfMediaType type) const {
    switch (type) {
        case DCF_VIDEO:
            return video;
        case DCF_GPS_IMAGE:
            return gps;
        default:
            return photo;
    }
}

NextFileNumbers ReadNextFileNumbers(int storage) {
    CDCFManager dcf;
    return {dcf.GetNextFileIndex(storage, DCF_IMAGE), dcf.GetNextFileIndex(storage, DCF_VIDEO),
            dcf.GetNextFileIndex(storage, DCF_GPS_IMAGE)};
}
