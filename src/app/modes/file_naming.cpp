// The names of the files that captures go to.

#include "app/camera_app.h"
#include "platform/core/text.h"

DcfMediaType CVqCameraApp::CurrentMediaType() const {
    if (CurrentProfile().Has(PROPERTY_VIDEO)) {
        return DCF_VIDEO;
    }
    return CurrentType() == ProfileType::GpsPhoto ? DCF_GPS_IMAGE : DCF_IMAGE;
}

FileNamer CVqCameraApp::CurrentNamer(bool mayUseRequestedName) const {
    const bool requested = InMode(MODE_IPC);
    return {.storage = StorageIndex(),
            .mediaType = CurrentMediaType(),
            .dateType = m_bDcfLayout ? FILE_NAME_NO_DATE : m_Preferences.Get(pref::kFilenameType),
            .requestedFolder = requested ? m_strRequireFolder : u"",
            .requestedName = std::u16string(requested && mayUseRequestedName ? TextIn(m_Require.szFilename) : u""),
            .picturePrefix = m_Maker.ImagePrefix,
            .dcfLayout = m_bDcfLayout};
}

std::u16string CVqCameraApp::NameNextFile(DWORD format, bool mayUseRequestedName) {
    const ScopeExit refresh([this] { RefreshFileNumbers(); });
    const NamedFile file = CurrentNamer(mayUseRequestedName).Next(format);
    if (!file.saveFolder.empty()) {
        m_strSaveFolder = file.saveFolder;
    }
    return file.path;
}

void CVqCameraApp::AdoptFileNumbers(const NextFileNumbers& numbers) {
    m_Preferences.nNextPhotoNumber = numbers.photo;
    m_Preferences.nNextVideoNumber = numbers.video;
    m_Preferences.nNextGpsNumber = numbers.gps;
}

void CVqCameraApp::RefreshFileNumbers() {
    AdoptFileNumbers(ReadNextFileNumbers(StorageIndex()));
}

void CVqCameraApp::SaveNextExifFileName() const {
    CurrentNamer().AnnounceNextPicture();
}
