// Where the controls of the settings menu stand: {x, y, width, height} on the landscape screen.
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/descriptors/set_builder.h"
#include "osd/picture_ids.h"

namespace {

constexpr DWORD kButton = OSDS_ICON_PRESS_LOOK;
constexpr DWORD kSolidBar = OSDS_DIRECT | OSDS_BAR_SOLID;
constexpr DWORD kGradientBar = OSDS_DIRECT | OSDS_BAR_GRADIENT;
constexpr DWORD kTapText = OSDS_TEXT_BORDER | OSDS_CLICKABLE;

constexpr Font kRowFont{30};
constexpr Font kValueFont{26};

/// An empty text draws nothing, not even its background.
constexpr std::u16string_view kBlank = u" ";

// The four rows fill the body of the sheet exactly: 4 * 80 = 320.
constexpr int kRowHeight = 80;

/// Where the options' marks begin, and the room that everything before them leaves.
constexpr LONG kMarkLeft = 720;
constexpr LONG kGapBeforeMark = 24;

/// A part of a row. The controls beyond the four rows, which the menu never shows, start again at the top.
constexpr Place InRow(int row, LONG x, LONG width, LONG height = kRowHeight) {
    // A part lower than the row is centred in it. For row 5 and height 48, 5 % 4 gives row 1, so y
    // is 60 + 80 + (80 - 48) / 2 = 156.
    return {x, kSheetBody.y + row % kMenuRowCount * kRowHeight + (kRowHeight - height) / 2, width, height};
}

void AddBackground(SetBuilder& set) {
    constexpr int kOptionBarHeight = 48;

    set.Bar(IDC_MENU_BLANK_BAR, OSDS_BAR_BLANK, {0, 0, 310, 120});
    // The ids run against the landscape screen: IDC_MENU_BACK_BOTTOM is the title bar at y 0, and
    // IDC_MENU_BACK_TOP the lower bar at y 380.
    set.Bar(IDC_MENU_BACK_BOTTOM, kSolidBar, kSheetTitleBar);
    set.Bar(IDC_MENU_BACK_MIDDLE, kSolidBar, kSheetBody);
    set.Bar(IDC_MENU_BACK_TOP, kSolidBar, kSheetLowerBar);
    for (int row = 0; row < kMenuRowCount; ++row) {
        set.Bar(IDC_MENU_ROW_BAR + row, kGradientBar, InRow(row, 0, 800));
        // Lies over the row's own bar and leaves 16 pixels of it free above and below: 76 to 124
        // within 60 to 140 for row 0.
        set.Bar(IDC_MENU_OPTION_BAR + row, kGradientBar, InRow(row, 0, 800, kOptionBarHeight));
    }
    // Starts at 1 because lines stand only between rows. Row 1 gets the first separator id, at y
    // 140.
    for (int row = 1; row < kMenuRowCount; ++row) {
        // Only y is taken from InRow. The blank text makes the background draw, and at a height of
        // 1 that is the line.
        set.Text(IDC_MENU_SEPARATOR + row - 1, 0, {24, InRow(row, 0, 0).y, 752, 1}, kValueFont, kBlank);
    }
    // The options move this far to the right to make room for it, and it fills all of that room.
    constexpr LONG kPreviewWidth = 260;
    set.Text(IDC_MENU_PREVIEW_AREA, 0, {kSheetBody.x, kSheetBody.y, kPreviewWidth, kSheetBody.height}, kValueFont,
             kBlank);
    set.Text(IDC_MENU_TITLE, OSDS_TEXT_CENTER, kSheetTitle, {36, kLightWeight});
}

void AddRows(SetBuilder& set) {
    constexpr int kOptionControlCount = 8;
    constexpr DWORD kValue = OSDS_TEXT_ELLIPSIS | OSDS_CLICKABLE | OSDS_TEXT_RIGHT;
    constexpr DWORD kOption = OSDS_TEXT_LEAD_2 | OSDS_TEXT_MARQUEE | OSDS_TEXT_ELLIPSIS | OSDS_CLICKABLE;

    for (int row = 0; row < kMenuRowCount; ++row) {
        // Item and value meet at x 400 and leave a margin of 10 pixels at both edges of the
        // screen.
        set.Text(IDC_MENU_ITEM + row, kTapText, InRow(row, 10, 390), kRowFont);
        set.Text(IDC_MENU_VALUE + row, kValue, InRow(row, 400, 390), kValueFont);
    }
    // A scrolling option stops short of its mark.
    for (int row = 0; row < kOptionControlCount; ++row) {
        // The text is 720 - 24 = 696 pixels wide. Options 4 to 7 fall on the places of options 0
        // to 3.
        set.Text(IDC_MENU_OPTION + row, kOption, InRow(row, 0, kMarkLeft - kGapBeforeMark), kRowFont);
        set.Icon(IDC_MENU_OPTION_MARK + row, OSDS_CLICKABLE, InRow(row, kMarkLeft, 34, 34), IDP_MENU_OPTION_MARK, 2);
    }
}

void AddLowerBar(SetBuilder& set) {
    constexpr Place kPrevious{0, 380, 164, 100};
    constexpr Place kCounter{164, 380, 60, 100};
    constexpr Place kNext{228, 380, 164, 100};
    constexpr Place kBesideNext{392, 380, 70, 100};

    set.Icon(IDC_MENU_ITEMS_PREV, kButton, kPrevious, IDP_MENU_PREVIOUS_PAGE, 2);
    set.Icon(IDC_MENU_ITEMS_NEXT, kButton, kNext, IDP_MENU_NEXT_PAGE, 2);
    // The item and value ids go on past the rows: numbers 4 and 5 stand in the lower bar. Code
    // that walks these ids must not expect every one of them to lie in a row.
    set.Text(IDC_MENU_ITEM + kMenuRowCount, kTapText, kBesideNext, kRowFont);
    set.Text(IDC_MENU_VALUE + kMenuRowCount, kTapText | OSDS_TEXT_RIGHT, kCounter, kValueFont);
    // Follows its neighbours without a gap, at x 462 and 532, and the value ends at 602, before
    // the close button at 630.
    set.Text(IDC_MENU_ITEM + kMenuRowCount + 1, kTapText, kBesideNext.Moved(70, 0), kRowFont);
    set.Text(IDC_MENU_VALUE + kMenuRowCount + 1, kTapText | OSDS_TEXT_RIGHT, kBesideNext.Moved(140, 0), kValueFont);
    set.Button(IDC_CMD_CLOSE_MENU, IDC_MENU_BACK_LABEL, SheetButton(0));

    // From here on the controls of the option pages take the places of those above, so the two
    // groups must not be visible together.
    set.Icon(IDC_MENU_OPTIONS_PREV, kButton, kPrevious, IDP_MENU_PREVIOUS_PAGE, 2);
    set.Icon(IDC_MENU_OPTIONS_NEXT, kButton, kNext, IDP_MENU_NEXT_PAGE, 2);
    // Moved by 2 to stand in the middle of the 64 pixels between the arrows: 166 to 226 within 164
    // to 228.
    set.Text(IDC_MENU_PAGE, OSDS_TEXT_CENTER, kCounter.Moved(2, 0), kValueFont);
    set.Button(IDC_MENU_DONE, IDC_MENU_DONE_LABEL, SheetButton(1));
    set.Button(IDC_MENU_CANCEL_2, IDC_MENU_CANCEL_2_LABEL, SheetButton(0));
}

void AddAdjustmentPage(SetBuilder& set) {
    constexpr LONG kLevelWidth = 80;
    for (int row = 0; row < kMenuRowCount; ++row) {
        // Ends at x 696 like the option texts, which keeps the same gap before the mark, and is as
        // high as the option bar behind it.
        set.Text(IDC_MENU_ADJ_LABEL + row, OSDS_TEXT_CENTER,
                 InRow(row, kMarkLeft - kGapBeforeMark - kLevelWidth, kLevelWidth, 48), kRowFont);
    }
    // Minus, value and plus join without gaps from x 300 to 540, in the last row.
    set.Text(IDC_MENU_ADJ_MINUS, kTapText | OSDS_TEXT_CENTER, InRow(3, 300, 80), kRowFont, u"-");
    set.Text(IDC_MENU_ADJ_VALUE, OSDS_TEXT_CENTER, InRow(3, 380, 80), kRowFont);
    set.Text(IDC_MENU_ADJ_PLUS, kTapText | OSDS_TEXT_CENTER, InRow(3, 460, 80), kRowFont, u"+");
    set.Icon(IDC_MENU_PICTURE_ARROW_2, kButton, {8, 380, 128, 100}, IDP_MENU_STEP_DOWN, 2);
    set.Icon(IDC_MENU_PICTURE_ARROW_1, kButton, {136, 380, 128, 100}, IDP_MENU_STEP_UP, 2);
    set.Icon(IDC_MENU_PICTURE, kButton, {300, 380, 128, 100}, IDP_MENU_RESET, 2);
    set.Button(IDC_MENU_OK, IDC_MENU_OK_LABEL, SheetButton(1));
    set.Button(IDC_MENU_CANCEL, IDC_MENU_CANCEL_LABEL, SheetButton(0));
}

/// The logo is painted between the name and the other lines, from a third of the screen's height down.
void AddAboutPage(SetBuilder& set) {
    // Three lines at y 362, 392 and 422. They reach into the area of the lower bar, which begins
    // at 380.
    constexpr Place kDetail{100, 362, 600, 30};
    constexpr Font kDetailFont{20};

    set.Icon(IDC_MENU_SIDE_BUTTON, kButton, {720, 0, 80, 128}, IDP_MENU_CLOSE_ABOUT, 2);
    // Ends at y 136, while the next line starts at 282. The logo needs the space between them,
    // from 480 / 3 = 160 down.
    set.Text(IDC_MENU_ABOUT_LINE, OSDS_TEXT_CENTER, {100, 76, 600, 60}, {42, kLightWeight}, u"Camera");
    set.Text(IDC_MENU_ABOUT_LINE + 1, OSDS_TEXT_CENTER, {100, 282, 600, 36}, kValueFont, u"For Pocket PC");
    set.Text(IDC_MENU_ABOUT_LINE + 2, OSDS_TEXT_CENTER, {100, 318, 600, 36}, kValueFont, u"Version 4.0");
    for (int line = 0; line < 3; ++line) {
        set.Text(IDC_MENU_ABOUT_DETAIL + line, OSDS_TEXT_CENTER, kDetail.Moved(0, line * kDetail.height), kDetailFont);
    }
}

}  // namespace

// The background has to come first, since later controls lie on top of earlier ones. The key
// colour is the menu's own, not the one of the main set.
OsdDescriptorSet MakeMenuDescriptors() {
    SetBuilder set(kMenuKeyColor);
    AddBackground(set);
    AddRows(set);
    AddLowerBar(set);
    AddAdjustmentPage(set);
    AddAboutPage(set);
    return set.Take();
}
