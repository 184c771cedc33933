// The adjustment page and the About page.

#include <algorithm>

#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "imaging/dib_buffer.h"
#include "osd/control_ids.h"
#include "osd/menu/menu_control.h"
#include "osd/osd_manager.h"
#include "platform/core/format.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr int kTopLevel = 4;
constexpr SIZE kBarLabelSize{400, 80};
constexpr COLORREF kAboutBackground = 0x1E1E1E;
constexpr UINT kAboutVersionLine = IDC_MENU_ABOUT_LINE + 2;

AdjustmentLevels Clamped(AdjustmentLevels levels) {
    for (int& level : levels) {
        level = std::clamp(level, 0, kTopLevel);
    }
    return levels;
}

}  // namespace

void COsdMenuControl::SetAdjustValues(const AdjustmentLevels& levels) {
    m_levels = Clamped(levels);
    m_savedLevels = m_levels;
}

void COsdMenuControl::SetAdjustDefaults(const AdjustmentLevels& levels) {
    m_defaultLevels = Clamped(levels);
}

void COsdMenuControl::OpenAdjustments() {
    m_view = View::Adjustments;
    ShowPreviewBesideOptions();
    for (int row = 0; row < kMenuRowCount; ++row) {
        m_osd.SetSize(IDC_MENU_OPTION + row, kBarLabelSize);
    }
    ShowSoftKey(IDC_MENU_OK, IDC_MENU_OK_LABEL, IDS_OK);
    ShowSoftKey(IDC_MENU_CANCEL, IDC_MENU_CANCEL_LABEL, IDS_CANCEL);
    m_osd.Show({IDC_MENU_PICTURE, IDC_MENU_PICTURE_ARROW_1, IDC_MENU_PICTURE_ARROW_2});
    DrawOptionPage(0);
    ShowLevels();
}

void COsdMenuControl::ShowLevels() {
    for (std::size_t bar = 0; bar < m_levels.size(); ++bar) {
        const UINT label = IDC_MENU_ADJ_LABEL + static_cast<UINT>(bar);
        m_osd.SetTextColor(label, m_colors.title);
        m_osd.SetBkColor(label, kBlack);
        m_osd.SetText(label, Format(u"+%d", m_levels[bar] + 1));
        m_osd.Show(label);
    }
}

MenuResult COsdMenuControl::OnAdjustmentCommand(UINT id) {
    switch (id) {
        case IDC_MENU_PICTURE_ARROW_1:
        case IDC_MENU_ADJ_PLUS:
            return AdjustStep(+1);
        case IDC_MENU_PICTURE_ARROW_2:
        case IDC_MENU_ADJ_MINUS:
            return AdjustStep(-1);
        case IDC_MENU_PICTURE:
            m_levels = m_defaultLevels;
            FocusOption(0, true);
            ShowLevels();
            return MenuResult::LevelsReset;
        case IDC_MENU_OK:
            FinishOptions(Ending::Commit);
            return MenuResult::Handled;
        case IDC_MENU_CANCEL:
            m_levels = m_savedLevels;
            FinishOptions(Ending::Cancel);
            return MenuResult::LevelsCancelled;
        default:
            return MenuResult::Handled;
    }
}

MenuResult COsdMenuControl::AdjustStep(int step) {
    m_levels.at(m_list.focusedRow) = std::clamp(GetFocusedLevel() + step, 0, kTopLevel);
    ShowLevels();
    return MenuResult::LevelChanged;
}

void COsdMenuControl::OpenAbout() {
    m_view = View::About;
    ShowBackground(false);
    const std::u16string name = LoadText(IDS_ABOUT_NAME);
    m_osd.SetText(IDC_MENU_ABOUT_LINE, name.empty() ? LoadText(IDS_APP_TITLE) : name);
    m_osd.SetText(kAboutVersionLine, Format(u"Version %d.%d", m_about.versionMajor, m_about.versionMinor));
    m_osd.SetText(IDC_MENU_ABOUT_DETAIL, Format(u"Build %d.%d", m_about.buildDate, m_about.buildTime));
    m_osd.Show({IDC_MENU_ABOUT_LINE, kAboutVersionLine, IDC_MENU_ABOUT_DETAIL, IDC_MENU_SIDE_BUTTON});
}

void COsdMenuControl::PaintBackground(HDC dc) const {
    constexpr int kDepthWithAlpha = 32;
    constexpr BYTE kOpaque = 255;

    if (!IsAboutOpen()) {
        return;
    }
    if (RGBBitcountPerPixelInDC(dc) == kDepthWithAlpha) {
        CamGFunc::GradientFillAlpha(dc, m_rcAbout, kAboutBackground, kOpaque);
    } else {
        FillRect(dc, m_rcAbout, kAboutBackground);
    }
}
