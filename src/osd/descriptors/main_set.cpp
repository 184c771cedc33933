// Where the controls of the camera's own screens stand: {x, y, width, height} on the landscape screen.
//
// The picture comes first. Zoom has the left edge, the shutter and what belongs to a shot the right one, the states
// the top and the ways out the bottom; nothing that takes a tap lies in the focus area between them.
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/descriptors/set_builder.h"
#include "osd/picture_ids.h"

namespace {

// No style bits at all, so a control with this style takes no taps.
constexpr DWORD kPlain = 0;
constexpr DWORD kButton = OSDS_ICON_PRESS_LOOK;
constexpr DWORD kSolidBar = OSDS_DIRECT | OSDS_BAR_SOLID;
constexpr DWORD kCounter = OSDS_TEXT_SHADOW | OSDS_TEXT_CENTER;
constexpr DWORD kSoftKey = kCounter | OSDS_TEXT_SOFT_KEY;
constexpr DWORD kChoice = OSDS_TEXT_FRAME | OSDS_CLICKABLE;
constexpr DWORD kCheck = OSDS_TEXT_BORDER | OSDS_TEXT_CHECK_BOX | OSDS_CLICKABLE;

constexpr Font kModeNameFont{40, FW_BOLD};
constexpr Font kSoftKeyFont{10};
constexpr Font kMessageFont{32};

/// An empty text draws nothing, not even its frame or background.
constexpr std::u16string_view kBlank = u" ";

// Both the main and the startup set call this, so a change here reaches both.
void AddShutter(SetBuilder& set) {
    // The place gives the portrait position. LandscapeAt then replaces only the landscape one,
    // which ends up 17 pixels further left and 6 higher than the place says.
    set.Icon(IDC_CMD_SHUTTER, OSDS_ICON_PRESS_RELEASE, {672, 200, 128, 80}, IDP_SHUTTER, 2)
        .LandscapeAt({655, 194})
        .Visible()
        .LoadedAtCreation();
}

void AddRightColumn(SetBuilder& set) {
    set.Icon(IDC_CMD_EXIT, kButton, {702, 0, 98, 120}, IDP_EXIT, 2);
    set.Icon(IDC_CMD_FLASH, kButton, {672, 120, 128, 60}, IDP_FLASH, 8);
    AddShutter(set);

    // Only one of these shows at a time.
    set.Icon(IDC_CMD_NEXT_TEMPLATE, kButton, {672, 297, 128, 60}, IDP_NEXT_TEMPLATE, 2);
    // The four differ in size but share the centre (736, 327): 704 + 64 / 2 and 295 + 64 / 2 here,
    // 694 + 84 / 2 and 292 + 70 / 2 for the next. Keep that centre when a picture changes size.
    set.Icon(IDC_CMD_FORCE_STOP_CAPTURE, kButton, {704, 295, 64, 64}, IDP_STOP_SERIES, 2);
    set.Icon(IDC_CMD_VIDEO_SHARE, kButton, {694, 292, 84, 70}, IDP_VIDEO_SHARE, 2);
    set.Icon(IDC_CMD_PANEL_NOTICE, kButton, {694, 289, 84, 76}, IDP_CANCEL_UPLOADS, 2);
}

void AddZoom(SetBuilder& set) {
    // Each button takes half of the edge, and draws only at its end of the frame.
    set.Icon(IDC_CMD_ZOOM_IN, OSDS_ICON_PRESS_RELEASE, {0, 0, 125, 184}, IDP_ZOOM_IN, 2);
    set.Icon(IDC_CMD_ZOOM_OUT, OSDS_ICON_PRESS_RELEASE, {0, 184, 125, 184}, IDP_ZOOM_OUT, 2);
    // The arrows line up with the ends of the frame, which runs from y 84 to 284: this one starts
    // at 84, the other ends at 256 + 28 = 284.
    set.Icon(IDC_OSD_ZOOM_IN_ARROW, kButton, {8, 84, 32, 28}, IDP_PREVIOUS, 2);
    set.Icon(IDC_OSD_ZOOM_OUT_ARROW, kButton, {8, 256, 32, 28}, IDP_NEXT, 2);
    set.Text(IDC_OSD_ZOOM_FRAME, OSDS_TEXT_BORDER, {47, 84, 30, 200}, kSoftKeyFont, kBlank);
    // Lies 3 pixels inside the frame on every side: 47 + 3, 84 + 3, 30 - 6 and 200 - 6. The blank
    // text is what makes it draw at all.
    set.Text(IDC_OSD_ZOOM_LEVEL, kPlain, {50, 87, 24, 194}, kSoftKeyFont, kBlank).SecondLayer();
    set.Text(IDC_OSD_ZOOM, kCounter, {84, 46, 76, 28}, {20, FW_BOLD}).InOsdColor();
}

void AddStates(SetBuilder& set) {
    // The icons of this row follow each other at 58 pixels, 50 for the icon and 8 for the gap:
    // 136, 194, 252.
    set.Icon(IDC_CMD_SELFTIMER, OSDS_CLICKABLE, {136, 7, 50, 36}, IDP_SELFTIMER_STATUS, 3);
    set.Icon(IDC_CMD_SWITCH_CAMERA, OSDS_CLICKABLE, {194, 7, 50, 36}, IDP_CAMERA_STATUS, 3);

    // These are a pixel higher than the band above the focus area. The first two belong to different modes.
    set.Icon(IDC_OSD_GPS, OSDS_CLICKABLE, {252, -1, 51, 51}, IDP_GPS, 2).InOsdColor();
    set.Icon(IDC_OSD_PROFILE_MARK, OSDS_CLICKABLE, {252, -1, 51, 51}, IDP_NO_SOUND, 1);
    set.Icon(IDC_OSD_UPLOAD, OSDS_CLICKABLE, {378, -1, 51, 51}, IDP_UPLOAD_STATUS, 2);
    // The modes that count their shots have neither of those two, and a picture whose middle is here.
    set.Text(IDC_OSD_SHOT_COUNT, kCounter, {270, 11, 100, 38}, {30, FW_MEDIUM});
    // Aligned to the right, so a longer text grows leftwards from x 703, where the exit button
    // begins.
    set.Text(IDC_OSD_REMAIN, OSDS_TEXT_SHADOW | OSDS_TEXT_RIGHT, {535, 14, 168, 32}, {30, FW_BOLD}).InOsdColor();

    // The recording timer draws these two by itself.
    set.Icon(IDC_OSD_REC_INDICATOR, OSDS_CLICKABLE, {484, 4, 51, 51}, IDP_REC_INDICATOR, 1).LoadedAtCreation();
    // Spans x 540 to 780 and so crosses the remaining count and the exit button. It is added after
    // both and lies on top of them.
    set.Icon(IDC_OSD_REC_WARN_BAR, OSDS_CLICKABLE, {540, 20, 240, 20}, IDP_REC_BAR, 1);
}

void AddCentre(SetBuilder& set) {
    // Centred on the 800 x 480 screen to within a pixel: 374 + 51 / 2 and 214 + 53 / 2.
    set.Icon(IDC_OSD_AF_FRAME, kPlain, {374, 214, 51, 53}, IDP_AF_FRAME, 3).LoadedAtCreation();
    set.Icon(IDC_OSD_CAPTURE_MODE, kPlain, {248, 53, 304, 247}, IDP_CAPTURE_MODE, 10)
        .TransparentColor(kBlack)
        .LoadedAtCreation();
    // The copy takes over the transparent colour and the loading at creation, because both were
    // set on the original before this call. A refinement made after it would reach only the copy.
    set.LayerCopy(IDC_OSD_CAPTURE_MODE_BACK, IDC_OSD_CAPTURE_MODE);
    // Starts at y 300, exactly where the capture mode picture ends (53 + 247).
    set.Text(IDC_OSD_PROFILE_NAME, OSDS_TEXT_CENTER, {200, 300, 400, 50}, kModeNameFont);
    set.LayerCopy(IDC_OSD_PROFILE_NAME_BACK, IDC_OSD_PROFILE_NAME);
    // Above the focus brackets, which rest around the middle while the count runs.
    set.Text(IDC_OSD_SELFTIMER_COUNT, kCounter, {300, 88, 200, 104}, {95, FW_MEDIUM});
    set.Text(IDC_OSD_SUSPEND_MSG, OSDS_TEXT_SHADOW | OSDS_TEXT_RAISED | OSDS_TEXT_MULTILINE, {165, 168, 470, 144}, {28},
             u"Suspned mode");
}

/// Whatever stands on the translucent bar has a copy in the second layer, which keeps it at full strength.
void AddBottomRow(SetBuilder& set) {
    // The lower right corner, shared by the three toggle icons. They overlap completely, so of
    // those shown together the one added last covers the others.
    constexpr Place kToggle{672, 366, 128, 114};

    // Added before the buttons, so that they lie on top of it.
    set.Bar(IDC_OSD_BOTTOM_BAR, kSolidBar, {0, 365, 800, 115}).SecondLayer();
    set.Icon(IDC_CMD_ALBUM, OSDS_CLICKABLE, {15, 375, 95, 95}, IDP_ALBUM, 2);
    set.LayerCopy(IDC_OSD_ALBUM_BACK, IDC_CMD_ALBUM);
    set.Icon(IDC_CMD_CONTROL_PANEL_1, OSDS_CLICKABLE, {240, 375, 95, 95}, IDP_MODE_PANEL, 20);
    set.LayerCopy(IDC_OSD_PANEL_1_BACK, IDC_CMD_CONTROL_PANEL_1);
    set.Icon(IDC_CMD_CONTROL_PANEL_2, OSDS_CLICKABLE, {464, 375, 95, 95}, IDP_SETTINGS_PANEL, 2);
    set.LayerCopy(IDC_OSD_PANEL_2_BACK, IDC_CMD_CONTROL_PANEL_2);

    set.Icon(IDC_CMD_TOGGLE_OSD, kButton, kToggle, IDP_SHOW_CONTROLS, 2);
    set.Icon(IDC_OSD_TOGGLE_OSD_2, kButton, kToggle, IDP_HIDE_CONTROLS, 2);
    // LayerCopy clears an icon's style, so the press look has to be given again. The mirror id
    // goes into the copy's own icon entry and leaves the original's alone.
    set.LayerCopy(IDC_OSD_TOGGLE_OSD_3, IDC_OSD_TOGGLE_OSD_2).Style(kButton).MirroredBy(IDC_OSD_TOGGLE_OSD_2);

    // The labels overlap the lowest part of the buttons (y 459 to 475, where a button ends at 470)
    // and come after them to stay readable. They are not clickable, which leaves the taps to the
    // button.
    set.Text(IDC_CMD_ALBUM_TEXT, kSoftKey, {15, 459, 95, 16}, kSoftKeyFont, u"Album");
    set.Text(IDC_CMD_MENU_TEXT, kSoftKey, {464, 459, 95, 16}, kSoftKeyFont, u"Menu");
    set.Text(IDC_OSD_CLOSE_TEXT, kSoftKey, {696, 459, 81, 16}, kSoftKeyFont, u"Close");
}

/// Takes the place of the bottom row's buttons.
void AddBrightnessScale(SetBuilder& set) {
    // The steps fill the gap between the two buttons, from 17 + 119 = 136 to 536. That is room for
    // 400 / 80 = 5 steps; a larger kEvStepCount would run over the up button.
    constexpr Place kFirstStep{136, 373, 80, 100};
    constexpr Font kFont{28, FW_BOLD};

    set.Icon(IDC_CMD_EV_DOWN, kButton, {17, 373, 119, 100}, IDP_EV_DOWN, 2);
    set.LayerCopy(IDC_OSD_EV_DOWN_BACK, IDC_CMD_EV_DOWN).Style(kButton);
    set.Icon(IDC_CMD_EV_UP, kButton, {536, 373, 119, 100}, IDP_EV_UP, 2);
    set.LayerCopy(IDC_OSD_EV_UP_BACK, IDC_CMD_EV_UP).Style(kButton);
    for (int step = 0; step < kEvStepCount; ++step) {
        // Step 2 stands at x 136 + 2 * 80 = 296. The ids are counted up from the first, so those
        // of the steps, and those of their copies, must be consecutive.
        set.Icon(IDC_OSD_EV_STEP + step, OSDS_CLICKABLE, kFirstStep.Moved(step * kFirstStep.width, 0), IDP_EV_STEP, 2);
        set.LayerCopy(IDC_OSD_EV_STEP_BACK + step, IDC_OSD_EV_STEP + step);
    }
    // Ends at x 368 and is aligned to the right, while the value starts at 382: the pair keeps a
    // gap of 14 pixels however long the title is. InOsdColor comes before LayerCopy, so that the
    // copy's colour can be replaced too.
    set.Text(IDC_OSD_EV_TITLE, OSDS_TEXT_RIGHT, {196, 366, 172, 42}, kFont).InOsdColor();
    set.LayerCopy(IDC_OSD_EV_TITLE_BACK, IDC_OSD_EV_TITLE);
    set.Text(IDC_OSD_EV_VALUE, kPlain, {382, 366, 80, 42}, kFont).InOsdColor();
    set.LayerCopy(IDC_OSD_EV_VALUE_BACK, IDC_OSD_EV_VALUE);
}

void AddReview(SetBuilder& set) {
    struct Action {
        UINT id;
        int row;
        UINT picture;
    };
    // Actions with the same row stand at the same place, for example IDC_CMD_AS_BACK and
    // IDC_CMD_AS_IPC_ACCEPT in row 0. If two of them were shown together, the later entry would
    // cover the earlier.
    constexpr Action kActions[] = {
        {IDC_CMD_AS_BACK, 0, IDP_KEEP},         {IDC_CMD_AS_DELETE, 1, IDP_DELETE},
        {IDC_CMD_AS_SEND, 2, IDP_SEND},         {IDC_CMD_AS_DETAIL_VIEW, 3, IDP_VIEW},
        {IDC_OSD_DETAIL_VIEW_2, 3, IDP_PLAY},   {IDC_CMD_AS_IPC_ACCEPT, 0, IDP_KEEP},
        {IDC_CMD_AS_IPC_RETAKE, 1, IDP_RETAKE}, {IDC_CMD_AS_IPC_CANCEL, 2, IDP_DELETE},
    };
    constexpr Place kFirstAction{648, 7, 145, 115};
    // A height of 115 and a gap of 2. Row 3 starts at 7 + 3 * 117 = 358 and ends at 473, so a
    // fifth row would not fit on the screen.
    constexpr int kActionPitch = 117;

    set.Bar(IDC_OSD_SIDE_BAR, kSolidBar, {640, 0, 160, 480});
    for (const Action& action : kActions) {
        set.Icon(action.id, kButton, kFirstAction.Moved(0, action.row * kActionPitch), action.picture, 2)
            .LoadedAtCreation();
    }
    // The arrows and the index are centred on x 320, the middle of what the side bar leaves free
    // (0 to 640), with 6 pixels between arrow and text.
    set.Icon(IDC_CMD_REVIEW_PREV, kButton, {232, 411, 32, 56}, IDP_PREVIOUS, 2).InOsdColor();
    set.Icon(IDC_CMD_REVIEW_NEXT, kButton, {376, 411, 32, 56}, IDP_NEXT, 2).InOsdColor();
    set.Text(IDC_OSD_REVIEW_INDEX, kCounter, {270, 414, 100, 50}, {28, FW_MEDIUM});
}

void AddControlPanel(SetBuilder& set) {
    // Three columns of 154 and two rows of 103 fill the frame, with 9 pixels left at each side and
    // 4 above and below. More than six slots would leave it.
    constexpr Place kFirstSlot{169, 144, 154, 103};
    constexpr Place kFirstLabel{179, 211, 134, 25};
    constexpr int kColumns = 3;

    set.Bar(IDC_CPANEL_FRAME, kSolidBar, {160, 140, 480, 214});
    set.Icon(IDC_CPANEL_HEADER, OSDS_CLICKABLE, {160, 80, 481, 60}, IDP_PANEL_HEADER, 1);
    set.Text(IDC_CPANEL_TITLE, OSDS_TEXT_CENTER, {246, 87, 308, 46}, {36, kLightWeight});
    for (int slot = 0; slot < kPanelSlotCount; ++slot) {
        // Slots run from left to right, then down. Slot 4 is in column 1 of row 1, so it moves by
        // 154 and 103 to {323, 247}; its label moves by the same amount.
        const LONG dx = slot % kColumns * kFirstSlot.width;
        const LONG dy = slot / kColumns * kFirstSlot.height;
        set.Icon(IDC_CPANEL_SLOT + slot, kButton, kFirstSlot.Moved(dx, dy), IDP_PANEL_MENU, 2);
        set.Text(IDC_CPANEL_LABEL + slot, OSDS_TEXT_CENTER, kFirstLabel.Moved(dx, dy), {14});
    }
}

void AddMessageBoxSheet(SetBuilder& set) {
    constexpr int kLineCount = 3;

    set.Bar(IDC_MSGBOX_UPPER_BAR, kSolidBar, kSheetTitleBar);
    set.Bar(IDC_MSGBOX_MIDDLE_BAR, kSolidBar, kSheetBody);
    set.Bar(IDC_MSGBOX_LOWER_BAR, kSolidBar, kSheetLowerBar);
    for (int line = 0; line < kLineCount; ++line) {
        // Lines one pixel high at y 380, 381 and 382, which together form the upper edge of the
        // lower bar.
        set.Bar(IDC_MSGBOX_LINE + line, kSolidBar, {0, kSheetLowerBar.y + line, 800, 1});
    }
    set.Icon(IDC_MSGBOX_FRAME, kButton, {205, 131, 389, 177}, IDP_MSGBOX_FRAME, 1);
    for (int row = 0; row < kMsgBoxOptionCount; ++row) {
        // Rows of 80 starting at the top of the body: four of them end at 60 + 320 = 380, where
        // the lower bar begins.
        set.Icon(IDC_MSGBOX_ROW + row, OSDS_ICON_PASSIVE, {17, 60 + row * 80, 766, 80}, IDP_MSGBOX_ROW, 1);
    }
    set.Text(IDC_MSGBOX_TITLE, OSDS_TEXT_LEAD_1 | OSDS_CLICKABLE | OSDS_TEXT_CENTER, kSheetTitle, {42, kLightWeight});
    set.Text(IDC_MSGBOX_TEXT, OSDS_TEXT_MULTILINE | OSDS_TEXT_VCENTER, {40, 64, 720, 240}, kMessageFont);

    // Places are counted from the right, so buttons 0, 1 and 2 stand from left to right at x 302,
    // 466 and 630. Buttons 3 and 4 reuse the places of 1 and 2, and must not be shown together
    // with them. An entry missing here would be 0, the rightmost place.
    constexpr int kButtonPlaces[kMsgBoxButtonCount] = {2, 1, 0, 1, 0};
    for (int button = 0; button < kMsgBoxButtonCount; ++button) {
        set.Button(IDC_MSGBOX_BUTTON + button, IDC_MSGBOX_BUTTON_LABEL + button, SheetButton(kButtonPlaces[button]));
    }
}

/// Each mark follows its text, so that it lies on the text's background.
void AddMessageBoxChoices(SetBuilder& set) {
    for (int entry = 0; entry < kMsgBoxEntryCount; ++entry) {
        // Two columns, filled row by row: entry 3 stands at x 40 + 220 = 260 and y 256 + 32 = 288.
        const POINT at{40 + entry % 2 * 220, 256 + entry / 2 * 32};
        set.Text(IDC_MSGBOX_ENTRY + entry, kChoice, {at.x, at.y, 200, 20}, {12});
        // The mark is centred in the height of its text: 3 + 14 + 3 = 20. The options below do the
        // same with 3 + 34 + 3 = 40, the checks with 2 + 36 + 2.
        set.Icon(IDC_MSGBOX_ENTRY_MARK + entry, kPlain, {at.x + 1, at.y + 3, 14, 14}, IDP_RADIO_MARK, 2).InOsdColor();
    }
    for (int option = 0; option < kMsgBoxOptionCount; ++option) {
        const LONG y = 72 + option * 44;
        set.Text(IDC_MSGBOX_OPTION + option, kChoice, {40, y, 720, 40}, kMessageFont);
        set.Icon(IDC_MSGBOX_OPTION_MARK + option, kPlain, {43, y + 3, 34, 34}, IDP_RADIO_MARK, 2).InOsdColor();
    }
    for (int check = 0; check < kMsgBoxCheckCount; ++check) {
        const LONG y = 190 + check * 56;
        set.Text(IDC_MSGBOX_CHECK + check, kCheck, {34, y, 560, 40}, kMessageFont);
        set.Icon(IDC_MSGBOX_CHECK_MARK + check, kPlain, {35, y + 2, 42, 36}, IDP_CHECK_MARK, 4);
    }
    set.Text(IDC_MSGBOX_DONT_SHOW, kCheck | OSDS_TEXT_NO_BOX, {36, 326, 350, 40}, {26});
    set.Icon(IDC_MSGBOX_ICON, kPlain, {35, 328, 42, 36}, IDP_CHECK_MARK, 4);
}

/// The list places all of these itself, starting from the drop button. That moves 20 pixels down, and shows only
/// its middle 50: the rows then end just above the box's buttons.
void AddDropDownList(SetBuilder& set) {
    // Begins at the lower edge of the drop button, 146 + 90 = 236. The button keeps that edge when
    // the list has moved it by 20 and cut 20 from each end.
    constexpr Place kRow{17, 236, 766, 46};
    constexpr Place kArrow{17, 236, 766, 32};
    // One picture for each part, in the order of the ids. A larger kComboPartCount would give the
    // extra parts picture 0.
    constexpr UINT kRowPictures[kComboPartCount] = {IDP_COMBO_FIRST_ROW, IDP_COMBO_MIDDLE_ROW, IDP_COMBO_MIDDLE_ROW,
                                                    IDP_COMBO_MIDDLE_ROW, IDP_COMBO_LAST_ROW};

    set.Icon(IDC_COMBO_DROP, kButton, {17, 146, 766, 90}, IDP_COMBO_CLOSED, 4);
    // The drop button's label, which leaves the taps to the button under it.
    set.Text(IDC_COMBO_VALUE, OSDS_TEXT_FRAME, {27, 186, 389, 53}, kMessageFont);
    for (int part = 0; part < kComboPartCount; ++part) {
        set.Icon(IDC_COMBO_PART + part, kButton, kRow, kRowPictures[part], 2);
    }
    // The ids do not tell which picture goes where: IDC_COMBO_BOTTOM has the middle row's and
    // IDC_COMBO_ROW_BACK the last row's. All three come after the parts and lie over them.
    set.Icon(IDC_COMBO_TOP, OSDS_ICON_PASSIVE, kRow, IDP_COMBO_FIRST_PICKED, 1);
    set.Icon(IDC_COMBO_BOTTOM, OSDS_ICON_PASSIVE, kRow, IDP_COMBO_MIDDLE_PICKED, 1);
    set.Icon(IDC_COMBO_ROW_BACK, OSDS_ICON_PASSIVE, kRow, IDP_COMBO_LAST_PICKED, 1);
    set.Icon(IDC_COMBO_SCROLL_DOWN, kButton, kArrow, IDP_COMBO_DOWN, 2);
    set.Icon(IDC_COMBO_SCROLL_DOWN_OFF, kButton, kArrow, IDP_COMBO_DOWN_OFF, 1);
    set.Icon(IDC_COMBO_SCROLL_UP, kButton, kArrow, IDP_COMBO_UP, 2);
    set.Icon(IDC_COMBO_SCROLL_UP_OFF, kButton, kArrow, IDP_COMBO_UP_OFF, 1);
    for (int row = 0; row < kComboRowCount; ++row) {
        // Added last, so that the texts lie on top of the row pictures.
        set.Text(IDC_COMBO_ROW + row, kChoice, {17, 236, 389, 43}, kMessageFont);
    }
}

}  // namespace

// The order of the calls is the stacking order. The review and the control panel cover the
// camera's controls, the message box covers those, and its list covers the box. Moving a call
// changes what hides what.
OsdDescriptorSet MakeMainDescriptors() {
    SetBuilder set(kKeyColor);
    set.Bar(IDC_OSD_BLANK_BAR, OSDS_BAR_BLANK, {0, 0, 310, 120});
    AddBottomRow(set);
    AddBrightnessScale(set);
    AddZoom(set);
    AddRightColumn(set);
    AddStates(set);
    AddCentre(set);
    AddControlPanel(set);
    AddReview(set);
    AddMessageBoxSheet(set);
    AddMessageBoxChoices(set);
    AddDropDownList(set);
    return set.Take();
}

OsdDescriptorSet MakeStartupDescriptors() {
    SetBuilder set(kKeyColor);
    AddShutter(set);
    // The same id and font as in the main set but another place, centred on x 320 instead of 400.
    // Moving the name in AddCentre does not move it here.
    set.Text(IDC_OSD_PROFILE_NAME, OSDS_TEXT_CENTER, {120, 344, 400, 50}, kModeNameFont);
    return set.Take();
}
