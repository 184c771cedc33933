// A picture theme takes one shot for each window of its template. The camera composes them and writes the file.

#include "app/camera_app.h"
#include "foundation/error.h"
#include "foundation/path_helpers.h"
#include "foundation/utility_library.h"
#include "imaging/display/key_color.h"
#include "imaging/pixels/rgb_pixels.h"

namespace {

constexpr int kNoLayer = -1;

void RequireMemory(bool succeeded) {
    if (!succeeded) {
        ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
}

void RequireTemplateFile(std::u16string_view path) {
    if (!PathExists(path)) {
        ThrowError(path == kDefaultTemplatePath ? IDS_ERR_DEFAULT_TEMPLATE : IDS_ERR_FILE_SYSTEM);
    }
}

bool HasShapeOf(SIZE size, SIZE other) {
    return size.cx * other.cy == size.cy * other.cx;
}

}  // namespace

bool CVqCameraApp::EnterThemeCapture() {
    if (m_pSaveBuf.empty()) {
        return false;
    }
    StopTemplateSearch();
    ResetThemeState();
    ResolveTemplate();
    return TryTemplateStep([this] { LoadTemplate(); }, u": Low memory and can't capture composition image.");
}

void CVqCameraApp::ResolveTemplate() {
    LocateChosenTemplate();
    const bool changed = std::exchange(m_Theme.bTemplateChanged, false);
    const std::u16string defaultName = LoadText(IDS_DEFAULT_TEMPLATE);
    const auto entry = m_Templates.GetAt(m_Theme.nTemplateIndex);
    if (const auto rules = CurrentTemplateRules(); entry && rules && m_Theme.strFrameFile != defaultName) {
        const std::u16string path = Format(u"%s\\%s", entry->strFolder, entry->strFileName);
        const auto geometry = changed || !PathExists(path) ? ValidateTemplate(path, *rules) : entry->geometry;
        if (geometry && geometry->dwSizeClass <= rules->dwSupportedSizes) {
            m_Theme.strLoadedPath = path;
            m_Theme.nSizeClass = static_cast<int>(geometry->dwSizeClass);
            return;
        }
    }
    m_Theme.strFrameFile = defaultName;
    m_Theme.nTemplateIndex = 0;
    m_Theme.strLoadedPath = kDefaultTemplatePath;
    m_Theme.nSizeClass = SIZE_640x480;
}

void CVqCameraApp::LoadTemplate() {
    RequireTemplateFile(m_Theme.strLoadedPath);
    RequireMemory(m_ThemeTemplate.CreateThemeResource(m_Theme.strLoadedPath, ThemeFormat::Rgb888));
    m_Preferences.bWideScreenTheme = HasShapeOf(m_ThemeTemplate.GetSize(), GetOrientedSize(kOsdSize));
    UpdatePreviewLayout();
    ChangeUILayout();
    SendFocusMechanism();

    m_Theme.nPhotos = m_ThemeTemplate.GetLayerCount();
    RequireMemory(m_ThemePreview.CreateThemeResource(m_ThemeTemplate, m_pSaveBuf, GetOrientedSize(m_rcPreview.Size()),
                                                     ThemeFormat::Rgb565));
    RewindThemeLayer();
    m_Theme.bReady = true;
}

bool CVqCameraApp::TryTemplateStep(const std::function<void()>& load, std::u16string_view lowMemoryLine) {
    const auto error = CatchError(load);
    if (!error) {
        return true;
    }
    LeaveCurrentMode();
    ResetThemeState();
    m_Preferences.Put(pref::kProfileIndex, 0);
    m_dwViewState.Put(kShownType, CurrentType());
    m_Theme.strFrameFile = LoadText(IDS_DEFAULT_TEMPLATE);
    m_Theme.nTemplateIndex = 0;
    m_nErrorCode = ErrorCode::Template;
    // The first view enters the theme while it plans its buffers, before it sets up the screen that holds the box.
    if ((m_dwOsdSetsBuilt & OSD_SET_MAIN) == 0 && !SetUpMainScreen()) {
        return false;
    }
    if (error->GetErrorId() == IDS_ERR_OUT_OF_MEMORY) {
        AppLogText(lowMemoryLine);
        ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_STORAGE_FULL, ButtonSet::YesNo, MsgBoxKind::StorageFull);
    } else {
        ShowOsdMessageBox(IDS_APP_TITLE, {IDS_ERR_TEMPLATE, error->GetErrorId()}, ButtonSet::Done);
    }
    return false;
}

bool CVqCameraApp::ReloadFrameTemplate() {
    // The template may have been deleted or replaced while it was in use.
    const bool stillChosen = m_Theme.strLoadedPath == kDefaultTemplatePath ||
                             m_Templates.IndexOf(GetFileNameStr(m_Theme.strLoadedPath)).has_value();
    if (!m_Theme.bReady || !stillChosen || m_Theme.bTemplateChanged) {
        return PrepareTheme();
    }
    m_Theme.nMarkedLayer = kNoLayer;
    const auto reload = [this] {
        RequireTemplateFile(m_Theme.strLoadedPath);
        RequireMemory(m_ThemeTemplate.ReloadThemeTemplate(m_Theme.strLoadedPath) &&
                      m_ThemePreview.ReloadThemeTemplate(m_ThemeTemplate, m_pSaveBuf));
    };
    return TryTemplateStep(reload, u": Low memory and can't reload frame template.");
}

void CVqCameraApp::RewindThemeLayer() {
    m_nCurLayer = m_Theme.nStartLayer = m_ThemeTemplate.GetFirstWindowLayer();
}

bool CVqCameraApp::IsFirstThemeShot() const {
    return m_ThemeTemplate.GetMaskIndex(m_nCurLayer) == 0;
}

void CVqCameraApp::CaptureCompositionImage() {
    const LogScope scope(u"  +CaptureCompositionImage()", u"  -CaptureStillImage()");
    if (const UINT error = TakeSnappedFrame(m_Maker.CaptureTimer); error != 0) {
        FailShot(error);
        return;
    }
    ReleaseFrameCallback();
    PlayShutterSound();
    if (!WaitDShowSaveImage()) {
        if (ReloadFrameTemplate()) {
            RewindThemeLayer();
        }
        return;
    }
    if (m_bSuspended) {
        m_bCaptureWhileSuspended = true;
        return;
    }

    m_ThemePreview.ReloadThemeTemplate(m_ThemeTemplate, m_pSaveBuf);
    ReplaceColorKeyPixels(m_ThemePreview.GetBits(), m_ThemePreview.GetSize(), kKeyPixel, KeyPixelType::Rgb565);
    if (++m_nCurLayer >= m_Theme.nPhotos || m_bForceStopCapture) {
        FinishComposition();
    } else {
        ReEnterPreview();
        UpdateShotCounter();
    }
}

void CVqCameraApp::FinishComposition() {
    const SIZE size = m_ThemePreview.GetSize();
    const Rotation turn = IsPortraitSetting() ? Rotation::None : m_Orientation.SensorSourceRotation;
    if (m_pColorConv->fnRotateRGB16(m_ThemePreview.GetBits(), m_pSaveBuf, size, TurnedSize(size, turn), turn)) {
        PlaceReviewPicture(RawPicture{m_pSaveBuf, TurnedSize(size, turn)});
    }
    if (InMode(MODE_IPC) && m_Require.nDataType == 0) {
        RewindThemeLayer();
    }
    if (ReviewsShots()) {
        ReviewNewCapture();
        PromptUploadAfterCapture(true, true);
        return;
    }

    LeaveCurrentMode();
    LeaveMissingStorage();
    PromptUploadAfterCapture(true, true);
    if (ReloadFrameTemplate()) {
        RewindThemeLayer();
        UpdateRemainingCapacity();
        Repaint();
        ReEnterPreview();
    }
}

void CVqCameraApp::ResetThemeState() {
    m_Theme.bReady = false;
    m_ThemeTemplate.DestroyThemeResource();
    m_ThemePreview.DestroyThemeResource();
    m_Theme.nMarkedLayer = kNoLayer;
    m_Theme.nSizeClass = 0;
    m_Theme.nPhotos = 0;
    m_Theme.nStartLayer = 0;
    m_nCurLayer = 0;
}
