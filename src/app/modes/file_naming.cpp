// The names of the files that captures go to.

#include "app/camera_app.h"
#include "capture/storage/dcf_manager.h"
#include "capture/storage/media_names.h"
#include "foundation/error.h"
#include "foundation/error_ids.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/text.h"

namespace {

constexpr std::u16string_view kRootFolder = u"\\";

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    return Format(u"%s\\%s", folder == kRootFolder ? u"" : folder, name);
}

}  // namespace

DcfMediaType CVqCameraApp::CurrentMediaType() const {
    if (CurrentProfile().Has(PROPERTY_VIDEO)) {
        return DCF_VIDEO;
    }
    return CurrentType() == ProfileType::GpsPhoto ? DCF_GPS_IMAGE : DCF_IMAGE;
}

std::u16string CVqCameraApp::FileNamePrefix() const {
    if (CurrentType() == ProfileType::GpsPhoto) {
        return Format(u"%s_", u"GPS");
    }
    const std::u16string date = m_bDcfLayout ? u"" : FormatFileNameDate(m_Preferences.Get(pref::kFilenameType));
    return date.empty() ? date : date + u'_';
}

std::u16string CVqCameraApp::NameNextFile(DWORD format, bool mayUseRequestedName) {
    const ScopeExit refresh([this] { RefreshFileNumbers(); });
    const std::u16string_view requestedFolder = InMode(MODE_IPC) ? std::u16string_view(m_strRequireFolder) : u"";
    const std::u16string_view requestedName =
        InMode(MODE_IPC) && mayUseRequestedName ? TextIn(m_Require.szFilename) : u"";

    CDCFManager dcf;
    if (!requestedName.empty()) {
        if (requestedFolder.empty() && dcf.PrepareCurrentFolder(StorageIndex(), CurrentMediaType()) != DCF_OK) {
            ThrowError(IDS_ERR_FILE_SYSTEM);
        }
        m_strSaveFolder = requestedFolder.empty() ? dcf.GetFolderPath() : requestedFolder;
        return JoinPath(m_strSaveFolder, requestedName);
    }

    std::u16string path;
    do {
        if (dcf.GetDCFSavePath(path, StorageIndex(), CurrentMediaType(), format, FileNamePrefix()) != DCF_OK) {
            ThrowError(IDS_ERR_FILE_SYSTEM);
        }
        if (requestedFolder.empty()) {
            m_strSaveFolder = dcf.GetFolderPath();
            return path;
        }
        // The numbering knows nothing of the files in the requester's folder.
        path = JoinPath(requestedFolder, GetFileNameStr(path));
    } while (PathExists(path));
    return path;
}

void CVqCameraApp::RefreshFileNumbers() {
    CDCFManager dcf;
    m_Preferences.nNextPhotoNumber = dcf.GetNextFileIndex(StorageIndex(), DCF_IMAGE);
    m_Preferences.nNextVideoNumber = dcf.GetNextFileIndex(StorageIndex(), DCF_VIDEO);
    m_Preferences.nNextGpsNumber = dcf.GetNextFileIndex(StorageIndex(), DCF_GPS_IMAGE);
}

void CVqCameraApp::SaveNextExifFileName() const {
    const MediaNameRule rule{.prefix = m_Maker.ImagePrefix,
                             .dateType = m_Preferences.Get(pref::kFilenameType),
                             .format = FORMAT_JPEG,
                             .plain = m_bDcfLayout};
    int counter = m_Preferences.nNextPhotoNumber;
    const std::u16string name = GetNextFreeMediaName(m_strSaveFolder, rule, counter);
    WriteRegString(u"SOFTWARE\\Ombrix\\CAMERA\\Captparam\\ExifInfo\\NEXTFILENAME", name.substr(0, name.find(u'.')));
}
