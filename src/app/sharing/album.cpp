// Starting the album, the picture viewer or a video player.

#include "app/camera_app.h"
#include "capture/storage/file_formats.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/errors.h"
#include "platform/core/process.h"
#include "platform/devices/companion_programs.h"
#include "platform/window/message_box.h"

namespace {

constexpr std::u16string_view kAlbumPictures = u"-mode:camera -type:image ";
constexpr std::u16string_view kAlbumClips = u"-mode:camera -type:video ";

bool IsAlbumInstalled() {
    RegValue value;
    return RegQueryValueEx(OpenRegKey(u"SOFTWARE\\Ombrix\\OmbrixAlbum"), u"OmbrixAlbum", value) == ERROR_SUCCESS;
}

bool Start(std::u16string_view program, std::u16string_view commandLine = {}) {
    return static_cast<bool>(CreateProcess(program, commandLine));
}

std::u16string Quoted(std::u16string_view path) {
    return Format(u"\"%s\"", path);
}

bool PlayClip(std::u16string_view path) {
    // The player takes all that follows the quote as the path.
    if (Start(kVideoPlayer, Format(u"-F \"%s", path))) {
        return true;
    }
    AppLog(u"OmbrixVideoPlayer create fail! Try WMP.");
    return Start(kMediaPlayer, Quoted(path));
}

}  // namespace

void CVqCameraApp::LaunchAlbum(bool lastCapture) {
    if (InMode(MODE_IPC)) {
        MessageBeep(MB_OKCANCEL);
        return;
    }
    ExitCameraView();
    const bool installed = IsAlbumInstalled();
    m_bLaunchedOther =
        lastCapture && PathExists(m_strLastCapture) ? OpenLastCapture(installed) : OpenSaveFolder(installed);
    if (!m_bLaunchedOther) {
        ShowCaptureFailure(IDS_ERR_ALBUM);
    }
    AutoTestLog();
}

bool CVqCameraApp::OpenLastCapture(bool albumInstalled) {
    if (!IsVideoFileName(m_strLastCapture)) {
        return albumInstalled ? Start(kAlbum, kAlbumPictures) : Start(kPictureViewer, Quoted(m_strLastCapture));
    }
    // The review goes on when the player has gone.
    const bool playing = PlayClip(m_strLastCapture);
    m_dwCurrentMode.Assign(MODE_REVIEW, playing);
    return playing;
}

bool CVqCameraApp::OpenSaveFolder(bool albumInstalled) {
    if (albumInstalled) {
        return Start(kAlbum, IsRecordingType(CurrentType()) ? kAlbumClips : kAlbumPictures);
    }
    // The viewer heeds a folder only once it runs.
    return Start(kPictureViewer) && Start(kPictureViewer, u"-directory:" + m_strSaveFolder);
}
