/*
 * Adjusts descriptor sets in place, so it has to run before controls are made, because controls
 * copy their positions then. A rotation picks the coordinate set, the move command and the
 * direction that counts as down; the main layout uses these to work out where the zoom text, zoom
 * frame and recording controls stand. Separate passes write font sizes and key colours from the
 * registry into the same descriptors. No state is kept here: results go into the sets or the
 * returned OsdLayout.
 */
#include "app/screen/osd_layout.h"

#include "app/app_state.h"
#include "app/registry_paths.h"
#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "osd/control_ids.h"

namespace {

constexpr COLORREF kOsdColor = kWhite;

/// How far down, as the user sees it, the zoom text stands beside a zoom bar.
constexpr LONG kZoomTextDrop = 124;

struct Placement {
    OsdCoordinates coordinates;
    OsdCommand moveCommand;
    POINT down;
};

// The three results belong together: coordinates chosen for one rotation only fit the move command
// and the down vector of the same case. Any rotation other than None and Clockwise270 is treated
// as portrait.
constexpr Placement PlacementFor(Rotation rotation) {
    switch (rotation) {
        case Rotation::None:
            return {OsdCoordinates::Landscape, OSDCMD_SET_POS1, {0, 1}};
        case Rotation::Clockwise270:
            return {OsdCoordinates::UpsideDown, OSDCMD_SET_POS2, {1, 0}};
        default:
            return {OsdCoordinates::Portrait, OSDCMD_SET_POS0, {-1, 0}};
    }
}

/// `count` consecutive texts, and the setting that names the colour under them.
struct KeyColorRule {
    // Several rules may name the same setting, so one registry value can recolour titles, options
    // and check texts alike; `otherwise` applies when it cannot be read.
    std::u16string_view setting;
    COLORREF otherwise;
    UINT firstId;
    int count = 1;
};

constexpr KeyColorRule kMainKeyColors[] = {
    {u"KCLRControlPanelTitle", 0x424242, IDC_CPANEL_TITLE},
    {u"KCLRControlPanelTxt", 0xDEDEDE, IDC_CPANEL_LABEL, kPanelSlotCount},
    {u"KCLRMsgBoxTitle", 0x313431, IDC_MSGBOX_TITLE},
    {u"KCLRMsgBoxTxt", 0xEFEFEF, IDC_MSGBOX_TEXT},
    {u"KCLRMsgBoxTxt", 0xEFEFEF, IDC_MSGBOX_OPTION, kMsgBoxOptionCount},
    {u"KCLRMsgBoxTxt", 0xEFEFEF, IDC_MSGBOX_DONT_SHOW},
    {u"KCLRMsgBoxTxt", 0xEFEFEF, IDC_MSGBOX_CHECK, kMsgBoxCheckCount},
    {u"KCLRMsgBoxComboTxt", 0xDEDEDE, IDC_COMBO_VALUE},
    {u"KCLRMsgBoxComboTxt", 0xDEDEDE, IDC_COMBO_ROW, kComboRowCount},
    {u"KCLRMsgBoxButton", 0xE9E9E9, IDC_MSGBOX_BUTTON_LABEL, kMsgBoxButtonCount},
};

constexpr KeyColorRule kMenuKeyColors[] = {
    {u"KCLRMenuTitle", 0x313431, IDC_MENU_TITLE},
    {u"KCLRMenuTxt", 0xF7F7F7, IDC_MENU_ITEM, kMenuRowCount},
    {u"KCLRMenuTxt", 0xF7F7F7, IDC_MENU_VALUE, kMenuRowCount},
    {u"KCLRMenuTxt", 0xF7F7F7, IDC_MENU_OPTION, kMenuRowCount},
    {u"KCLRMenuLowerBarTxt", 0x414141, IDC_MENU_PAGE},
    {u"KCLRMenuLowerBarTxt", 0x414141, IDC_MENU_VALUE + kMenuRowCount},
    {u"KCLRMenuButton", 0xE9E9E9, IDC_MENU_OK_LABEL},
    {u"KCLRMenuButton", 0xE9E9E9, IDC_MENU_CANCEL_LABEL},
    {u"KCLRMenuButton", 0xE9E9E9, IDC_MENU_BACK_LABEL},
    {u"KCLRMenuButton", 0xE9E9E9, IDC_MENU_DONE_LABEL},
    {u"KCLRMenuButton", 0xE9E9E9, IDC_MENU_CANCEL_2_LABEL},
};

// Reads the setting once per rule and writes it to the ids firstId to firstId + count - 1. Each of
// those ids must exist in the set, as the result of Find is used unchecked. With a count of 3, the
// ids firstId, firstId + 1 and firstId + 2 are coloured.
void ApplyKeyColors(OsdDescriptorSet& set, std::span<const KeyColorRule> rules) {
    for (const KeyColorRule& rule : rules) {
        const COLORREF color = ReadOsdColor(rule.setting, rule.otherwise);
        for (int offset = 0; offset < rule.count; ++offset) {
            set.Find(rule.firstId + offset)->transparentColor = color;
        }
    }
}

void LayoutSet(OsdDescriptorSet& set, Rotation rotation) {
    for (OsdTextDesc& text : set.texts) {
        // Only texts and icons that already have a replacement colour take part; the
        // kNoReplacement marker must survive, or pictures meant to keep their colours would be
        // tinted.
        if (text.colorToReplace != kNoReplacement) {
            text.textColor = kOsdColor;
        }
    }
    for (OsdIconDesc& icon : set.icons) {
        if (icon.replacementColor != kNoReplacement) {
            icon.replacementColor = kOsdColor;
        }
    }
    if (rotation != Rotation::Clockwise270) {
        return;
    }
    for (OsdControlDesc& control : set.controls) {
        // Upside-down positions are derived by turning the portrait rectangle half round the
        // screen. A control of 100 by 40 at portrait (10, 20) covers 40 by 100, ending at (50,
        // 120), so its new corner is (kOsdSize.cx - 50, kOsdSize.cy - 120).
        const RECT upright = RECT::At(control.position.portrait, control.size.Exchanged());
        control.position.upsideDown = {kOsdSize.cx - upright.right, kOsdSize.cy - upright.bottom};
    }
}

PlacedControl Place(OsdDescriptorSet& set, UINT id, Rotation rotation) {
    const OsdControlDesc* control = set.Find(id);
    // The index is the distance from the start of the controls array, so it holds only while the
    // set keeps its order. The id must be in the set.
    return {static_cast<std::size_t>(control - set.controls.data()),
            RECT::At(control->position[PlacementFor(rotation).coordinates], TurnedSize(control->size, rotation))};
}

}  // namespace

OsdLayout LayoutMainOsd(OsdDescriptorSet& set, Rotation rotation) {
    // Has to come before the Place calls: for Clockwise270 they read the upside-down positions
    // that this call fills in.
    LayoutSet(set, rotation);
    const Placement placement = PlacementFor(rotation);
    const RECT zoomText = Place(set, IDC_OSD_ZOOM, rotation).rect;
    return {
        .moveZoomText = placement.moveCommand,
        .zoomTextWithoutBar = zoomText.TopLeft(),
        .zoomTextWithBar =
            zoomText.Offset(placement.down.x * kZoomTextDrop, placement.down.y * kZoomTextDrop).TopLeft(),
        .zoomFrame = Place(set, IDC_OSD_ZOOM_FRAME, rotation).rect.TopLeft(),
        .recordDot = Place(set, IDC_OSD_REC_INDICATOR, rotation),
        .recordTime = Place(set, IDC_OSD_REMAIN, rotation),
        .recordBar = Place(set, IDC_OSD_REC_WARN_BAR, rotation),
    };
}

void LayoutStartupOsd(OsdDescriptorSet& set, Rotation rotation) {
    for (OsdControlDesc& control : set.controls) {
        control.transparentColor = kKeyColor;
    }
    LayoutSet(set, rotation);
}

void fnFineTuneFontSize(OsdDescriptorSet& main) {
    AppLog(u" +fnFineTuneFontSize()");
    const auto height = static_cast<LONG>(ReadRegDwordOr(MakerPath(u"OSDMenu\\FontHControlPanel"), 0));
    const auto weight = static_cast<LONG>(ReadRegDwordOr(MakerPath(u"OSDMenu\\FontWControlPanel"), 0));
    // A missing value reads as 0, and one above 0x7FFFFFFF turns negative in the cast. Either way
    // both descriptor values stay untouched, so height and weight are replaced together or not at
    // all.
    if (height <= 0 || weight <= 0) {
        return;
    }
    for (int slot = 0; slot < kPanelSlotCount; ++slot) {
        OsdTextDesc* label = main.FindText(IDC_CPANEL_LABEL + slot);
        label->fontHeight = height;
        label->weight = weight;
    }
}

void ApplyDefaultKeyColors(OsdDescriptorSet& main, OsdDescriptorSet& menu) {
    const LogScope scope(u" + Set default KeyColor for Txt", u" - Set default KeyColor for Txt");
    ApplyKeyColors(main, kMainKeyColors);
    ApplyKeyColors(menu, kMenuKeyColors);
}
