// A smaller copy of a photo that is too large for an MMS.

#include "app/sharing/smaller_copy.h"

#include <algorithm>

#include "app/camera_app.h"
#include "foundation/path_helpers.h"
#include "foundation/utility_library.h"

namespace {

constexpr SIZE kLargeCopy{640, 480};
constexpr SIZE kSmallCopy{320, 240};

LONG RoundToBlock(LONG length) {
    constexpr LONG kJpegBlock = 8;
    return (length + kJpegBlock / 2) / kJpegBlock * kJpegBlock;
}

}  // namespace

SIZE SmallerCopySize(SIZE photo) {
    const SIZE landscape{std::max(photo.cx, photo.cy), std::min(photo.cx, photo.cy)};
    const SIZE fitted = FitSizeToBox(landscape.cx > kLargeCopy.cx ? kLargeCopy : kSmallCopy, landscape, false);
    return {std::min(RoundToBlock(fitted.cx), landscape.cx), std::min(RoundToBlock(fitted.cy), landscape.cy)};
}

void CVqCameraApp::SendSmallerCopy() {
    if (MakeSmallerCopy()) {
        SendAndLeaveReview(SEND_MMS);
    } else {
        m_bMmsWarningPending = false;
        ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_RESIZE, ButtonSet::Done);
    }
}

bool CVqCameraApp::MakeSmallerCopy() {
    FinishSeriesSaving();
    const std::u16string photo = m_strLastCapture;
    const SIZE size = CurrentType() == ProfileType::Panorama ? SIZE{m_sizePanoramaBuf.cx / 2, m_sizePanoramaBuf.cy / 2}
                                                             : SmallerCopySize(GetImageCaptureSize());
    if (ReencodeJpegFile(photo, size) != 0) {
        return false;
    }
    // The new file has taken a number, which it gives back.
    const std::u16string numbered = std::exchange(m_strLastCapture, photo);
    const std::u16string copy = Format(u"%s%s_Resize.jpg", GetFolderStr(photo, false), GetFileTitleStr(photo));
    const bool copied = CopyFile(numbered, copy, IfExists::Replace);
    RemoveCaptureFile(numbered);
    RefreshFileNumbers();
    if (copied) {
        m_strLastCapture = m_strResizedCopy = copy;
    }
    return copied;
}
