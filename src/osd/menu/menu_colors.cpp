/*
 * Reads the menu's colours by name, each with a fallback. Some fall back to a colour read earlier,
 * so the order of the lines matters.
 */
#include "osd/menu/menu_colors.h"

#include "osd/colors.h"

MenuColors MenuColors::Read() {
    // A COLORREF holds blue in the high byte: blue 0xAE, green 0x4F, red 0x05.
    constexpr COLORREF kBlue = 0xAE4F05;

    MenuColors colors{};
    colors.title = ReadOsdColor(u"MenuTxtTile", kWhite);
    colors.upperBar = ReadOsdColor(u"MenuBKUpperBar", 0x313431);
    colors.middleBar = ReadOsdColor(u"MenuBKMiddleBar", 0xF7F7F7);
    colors.lowerBar = ReadOsdColor(u"MenuBKLowerBar", 0x414141);
    colors.line = ReadOsdColor(u"MenuLine", kBlack);
    colors.softKey = ReadOsdColor(u"MsgBoxButtonTxt", kBlue);

    colors.rowText = ReadOsdColor(u"MenuTxtUnfocus", kWhite);
    colors.focusedRowText = ReadOsdColor(u"MenuTxtFocus", 0xE4BB9B);
    // Follows the row text, so setting only that one recolours the values too.
    colors.valueText = ReadOsdColor(u"MenuValueTxtUnfocus", colors.rowText);
    colors.focusedValueText = ReadOsdColor(u"MenuValueTxtFocus", colors.focusedRowText);
    colors.greyText = ReadOsdColor(u"MenuTxtGray", 0xB2B2B2);
    colors.focusedRowKey = ReadOsdColor(u"KCLRMenuTxtFocus", 0x9A52);

    colors.optionText = ReadOsdColor(u"OptionTxtUnfocus", kBlue);
    colors.optionFrame = ReadOsdColor(u"OptionTxtUnfocusFrame", kNoColor);
    colors.focusedOptionText = ReadOsdColor(u"OptionTxtFocus", kWhite);
    colors.focusedOptionKey = ReadOsdColor(u"KCLRMenuOptionTxtFocus", colors.focusedRowKey);
    colors.highlight = ReadOsdColor(u"OptionTxtFocusBK", kBlue);
    // Without an entry of its own it equals the start colour, which gives an even highlight.
    colors.highlightEnd = ReadOsdColor(u"OptionTxtFocusBK_2nd", colors.highlight);
    return colors;
}
