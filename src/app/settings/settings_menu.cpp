// Opening and closing the settings menu, and carrying out what it reports.

#include "app/camera_app.h"
#include "app/screen/about_page.h"
#include "platform/core/clock.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"

namespace {

constexpr UINT kMarqueePeriodMs = 150;

struct BarSetting {
    Adjustment adjustment;
    CameraPropertyId property;
};

/// By AdjustmentBar.
constexpr std::array<BarSetting, 3> kBars{{
    {ADJUST_CONTRAST, CAMERA_CONTRAST},
    {ADJUST_SATURATION, CAMERA_SATURATION},
    {ADJUST_SHARPNESS, CAMERA_SHARPNESS},
}};

AdjustmentLevels BarLevelsOf(const std::array<LONG, ADJUSTMENT_COUNT>& levels) {
    AdjustmentLevels bars{};
    std::ranges::transform(kBars, bars.begin(), [&](BarSetting bar) { return levels[bar.adjustment] - 1; });
    return bars;
}

}  // namespace

bool CVqCameraApp::CreateSettingsMenu() {
    AppLog(u"+ new COsdMenuControl:%d", GetTickCount());
    try {
        m_pOsdMenu = std::make_unique<COsdMenuControl>(static_cast<IMenuHost&>(*this), m_OsdMgrMenu);
    } catch (const std::bad_alloc&) {
        AppLog(u"Failed to create OSD/Menu");
        return false;
    }
    AppLog(u"- new COsdMenuControl:%d", GetTickCount());
    m_pOsdMenu->SetKeyRepeatInterval(m_Maker.ContinueKeyInterval2);
    m_pOsdMenu->SetMarquee(
        {static_cast<int>(m_Maker.TextAnimationSpeed), m_Maker.LeftToRight, MENU_MARQUEE_EVENT, kMarqueePeriodMs});
    return true;
}

void CVqCameraApp::OpenSettingsMenu() {
    if (InMode(MODE_MSGBOX) || !InMode(MODE_PREVIEW)) {
        MessageBeep(MB_OKCANCEL);
        return;
    }
    if (InMode(MODE_MENU)) {
        return;
    }
    CloseControlPanel(false);
    if (InMode(MODE_SELFTIMER)) {
        OnCommand(IDC_CMD_CANCEL_SELFTIMER);
    }
    StopTemplateSearch();
    if (!m_bTemplateSearchDone) {
        SearchTemplates();
    }

    m_dwCurrentMode.Set(MODE_MENU);
    SetOkButtonStyle(true);
    {
        const OsdUpdateBatch batch(*this);
        m_pOsdMenu->SetEncodePortrait(m_Maker.EnableEncodePortrait);
        FillMenuFromSettings();
        PruneMenuItems();
        m_pOsdMgr = &m_OsdMgrMenu;
        m_pOsdMenu->Open(InMode(MODE_IPC), ActiveCamera());
    }
    UpdateOsdScreen();
    SetCameraProperty(CAMERA_PREVIEW_WINDOW, POINT{});
    m_PrimarySurface.FillSolidRect(std::nullopt, kBlack, false);
    m_DisplayLayer.DestroyLayerSurface();
}

void CVqCameraApp::CloseSettingsMenu() {
    SetCameraProperty(CAMERA_PREVIEW_WINDOW);
    SetOkButtonStyle(false);
    {
        const OsdUpdateBatch batch(*this);
        m_pOsdMenu->Close();
        m_pOsdMgr = &m_OsdMgrMain;
    }
    m_dwCurrentMode.Clear(MODE_MENU);
    m_DisplayLayer.CreateLayerSurface(m_hWnd, true);
    if (IsCameraView()) {
        // Closing has cancelled an open list, and with it an effect that was only marked.
        ApplyMenuColorEffect();
        ApplyMenuOnClose();
    }
}

bool CVqCameraApp::OfferToMenu(const std::function<MenuResult(COsdMenuControl&)>& input) {
    if (!m_pOsdMenu || !m_pOsdMenu->IsOpen()) {
        return false;
    }
    MenuResult result{};
    {
        const OsdUpdateBatch batch(*this);
        result = input(*m_pOsdMenu);
    }
    if (result != MenuResult::NotHandled && result != MenuResult::CloseWanted) {
        Repaint();
    }
    OnMenuResult(result);
    return result != MenuResult::NotHandled;
}

void CVqCameraApp::OnMenuResult(MenuResult result) {
    switch (result) {
        case MenuResult::CloseWanted:
            CloseSettingsMenu();
            break;
        case MenuResult::ValueChanged:
            ApplyMenuLiveChanges();
            break;
        case MenuResult::AdjustmentsOpened:
            for (const Adjustment adjustment : {ADJUST_CONTRAST, ADJUST_SATURATION, ADJUST_HUE, ADJUST_SHARPNESS}) {
                m_Preferences.SavedLevel(adjustment) = m_Preferences.nLevel[adjustment];
            }
            break;
        case MenuResult::LevelChanged:
            ApplyMenuLevel();
            break;
        case MenuResult::LevelsReset:
            ResetAdjustmentLevels();
            break;
        case MenuResult::LevelsCancelled:
            ApplyImageAdjustments();
            break;
        case MenuResult::NotHandled:
        case MenuResult::Handled:
            break;
    }
}

void CVqCameraApp::ShowLevelsInMenu() {
    m_pOsdMenu->SetAdjustValues(BarLevelsOf(m_Preferences.nLevel));
    m_pOsdMenu->SetAdjustDefaults(BarLevelsOf(m_Preferences.nDefLevel));
}

void CVqCameraApp::ApplyMenuLevel() {
    const BarSetting& bar = kBars.at(static_cast<std::size_t>(m_pOsdMenu->GetFocusedBar()));
    const LONG level = m_pOsdMenu->GetFocusedLevel();
    if (GetCameraProperty(bar.property) == level) {
        MessageBeep(MB_OKCANCEL);
    } else {
        SetCameraProperty(bar.property, level);
    }
    m_Preferences.nLevel[bar.adjustment] = level + 1;
}

void CVqCameraApp::ResetAdjustmentLevels() {
    for (const auto& [adjustment, property] : kBars) {
        SetCameraProperty(property, m_Preferences.nDefLevel[adjustment] - 1);
        m_Preferences.nLevel[adjustment] = m_Preferences.nDefLevel[adjustment];
    }
    m_Preferences.nLevel[ADJUST_HUE] = m_Preferences.nDefLevel[ADJUST_HUE];
}

void CVqCameraApp::OnMenuPenUp() {
    if (m_pOsdMenu && m_pOsdMenu->TakeTouchedRow()) {
        PostKeyDown(VK_RETURN);
    }
}

void CVqCameraApp::RunMenuMarquee(bool run) {
    if (m_pOsdMenu) {
        m_pOsdMenu->MarqueeStart(run);
    }
}

void CVqCameraApp::OnMenuMarqueeTimer() {
    if (!m_pOsdMenu || !m_pOsdMenu->MarqueeStep()) {
        DisarmTimer(MENU_MARQUEE_EVENT);
    }
}

void CVqCameraApp::PaintMenuBackground(HDC dc) {
    m_pOsdMenu->PaintBackground(dc);
    if (m_pOsdMenu->IsAboutOpen()) {
        DrawAboutLogo(m_pOsdMenu->GetAboutArea(), dc, m_Orientation.OsdComponentRotation);
    }
}

void CVqCameraApp::LayoutMenuForOrientation(Rotation rotation) {
    m_pOsdMenu->LayoutForOrientation(kOsdSize, rotation, IsOsdRotated(rotation), m_MenuDescriptors);
}

std::optional<OfferedSizes> CVqCameraApp::GetRecordableSizes(DWORD format) const {
    const std::optional<EncodeMaskIndex> mask = MaskIndexOf(format);
    if (!mask) {
        return std::nullopt;
    }
    return OfferedSizes{m_Preferences.nEncodeFormat[*mask], m_Preferences.nEncodeFormat2nd[*mask]};
}

void CVqCameraApp::LoadFileNumbers(int storage) {
    AdoptFileNumbers(ReadNextFileNumbers(storage));
    ShowFileNumbersInMenu();
}

void CVqCameraApp::ShowFileNumbersInMenu() {
    if (m_pOsdMenu) {
        m_pOsdMenu->SetValue(ITEM_PHOTO_COUNTER, m_Preferences.nNextPhotoNumber);
        m_pOsdMenu->SetValue(ITEM_VIDEO_COUNTER, m_Preferences.nNextVideoNumber);
        m_pOsdMenu->SetValue(ITEM_GPS_COUNTER, m_Preferences.nNextGpsNumber);
    }
}

void CVqCameraApp::StartNewFolder(int storage, MenuItem counter) {
    const DcfMediaType type = counter == ITEM_VIDEO_COUNTER ? DCF_VIDEO
                              : counter == ITEM_GPS_COUNTER ? DCF_GPS_IMAGE
                                                            : DCF_IMAGE;
    CDCFManager().StartNewFolder(storage, type);
}
