// The ids of the on-screen controls. A control that sends a command has that command's id, IDC_CMD_....
//
// Where a name stands for a row of controls it is the first one's id, and the others follow it. A name that ends in
// _BACK is the copy of a control in the second layer.
#pragma once

#include "foundation/command_ids.h"

// The preview
inline constexpr UINT IDC_OSD_BLANK_BAR = 5000;
inline constexpr UINT IDC_OSD_REMAIN = 6000;  ///< Pictures or time left; the elapsed time while recording.
inline constexpr UINT IDC_OSD_ZOOM = 6001;
inline constexpr UINT IDC_OSD_SHOT_COUNT = 6003;
inline constexpr UINT IDC_OSD_SUSPEND_MSG = 6004;
inline constexpr UINT IDC_OSD_SELFTIMER_COUNT = 6015;
inline constexpr UINT IDC_OSD_PROFILE_NAME = 6016;
inline constexpr UINT IDC_OSD_ZOOM_FRAME = 6032;
inline constexpr UINT IDC_OSD_ZOOM_LEVEL = 6033;
inline constexpr UINT IDC_OSD_BOTTOM_BAR = 6042;
inline constexpr UINT IDC_OSD_PROFILE_NAME_BACK = 6060;
inline constexpr UINT IDC_OSD_REC_INDICATOR = 7012;
inline constexpr UINT IDC_OSD_CAPTURE_MODE = 7013;
inline constexpr UINT IDC_OSD_GPS = 7018;
inline constexpr UINT IDC_OSD_ZOOM_IN_ARROW = 7023;
inline constexpr UINT IDC_OSD_ZOOM_OUT_ARROW = 7024;
inline constexpr UINT IDC_OSD_AF_FRAME = 7035;
inline constexpr UINT IDC_OSD_PROFILE_MARK = 7053;  ///< Says that clips are recorded without sound.
inline constexpr UINT IDC_OSD_REC_WARN_BAR = 7055;
inline constexpr UINT IDC_OSD_ALBUM_BACK = 7130;
inline constexpr UINT IDC_OSD_CAPTURE_MODE_BACK = 7131;
inline constexpr UINT IDC_OSD_PANEL_2_BACK = 7132;
inline constexpr UINT IDC_OSD_PANEL_1_BACK = 7133;
inline constexpr UINT IDC_OSD_UPLOAD = 7142;
inline constexpr UINT IDC_OSD_TOGGLE_OSD_2 = 7150;  ///< Hides the controls; IDC_CMD_TOGGLE_OSD shows them again.
inline constexpr UINT IDC_OSD_TOGGLE_OSD_3 = 7151;  ///< Its copy in the second layer.
inline constexpr UINT IDC_OSD_CLOSE_TEXT = 35048;

// The review
inline constexpr UINT IDC_OSD_REVIEW_INDEX = 6002;
inline constexpr UINT IDC_OSD_SIDE_BAR = 6059;
inline constexpr UINT IDC_OSD_DETAIL_VIEW_2 = 7148;  ///< Plays a clip.

// The control panels
inline constexpr UINT IDC_CPANEL_TITLE = 6043;
inline constexpr UINT IDC_CPANEL_LABEL = 6044;
inline constexpr UINT IDC_CPANEL_FRAME = 6056;
inline constexpr UINT IDC_CPANEL_SLOT = 7107;
inline constexpr UINT IDC_CPANEL_HEADER = 7129;
inline constexpr int kPanelSlotCount = 6;

// The brightness scale
inline constexpr UINT IDC_OSD_EV_TITLE = 6057;
inline constexpr UINT IDC_OSD_EV_VALUE = 6058;
inline constexpr UINT IDC_OSD_EV_TITLE_BACK = 6061;
inline constexpr UINT IDC_OSD_EV_VALUE_BACK = 6062;
inline constexpr UINT IDC_OSD_EV_STEP = 7123;
inline constexpr UINT IDC_OSD_EV_DOWN_BACK = 7134;
inline constexpr UINT IDC_OSD_EV_UP_BACK = 7135;
inline constexpr UINT IDC_OSD_EV_STEP_BACK = 7136;
inline constexpr int kEvStepCount = 5;

// The message box
inline constexpr UINT IDC_MSGBOX_TITLE = 19000;
inline constexpr UINT IDC_MSGBOX_TEXT = 19004;
inline constexpr UINT IDC_MSGBOX_ENTRY = 19005;  ///< Choices under a text.
inline constexpr UINT IDC_MSGBOX_ENTRY_MARK = 20009;
inline constexpr int kMsgBoxEntryCount = 4;
inline constexpr UINT IDC_MSGBOX_FRAME = 19017;
inline constexpr UINT IDC_MSGBOX_OPTION = 19018;  ///< Choices of a list.
inline constexpr UINT IDC_MSGBOX_OPTION_MARK = 20036;
inline constexpr UINT IDC_MSGBOX_ROW = 20024;
inline constexpr int kMsgBoxOptionCount = 5;
inline constexpr UINT IDC_MSGBOX_BAR = 19023;
inline constexpr UINT IDC_MSGBOX_LOWER_BAR = IDC_MSGBOX_BAR;
inline constexpr UINT IDC_MSGBOX_LINE = 19024;  ///< Three lines above the lower bar.
inline constexpr UINT IDC_MSGBOX_MIDDLE_BAR = 19027;
inline constexpr UINT IDC_MSGBOX_UPPER_BAR = 19028;
inline constexpr int kMsgBoxBarCount = 6;
inline constexpr UINT IDC_MSGBOX_BUTTON = 20000;  ///< A row of three, then a row of two.
inline constexpr UINT IDC_MSGBOX_BUTTON_LABEL = 20015;
inline constexpr int kMsgBoxButtonCount = 5;
inline constexpr UINT IDC_MSGBOX_DONT_SHOW = 20008;
inline constexpr UINT IDC_MSGBOX_ICON = 20029;  ///< The mark of IDC_MSGBOX_DONT_SHOW.
inline constexpr UINT IDC_MSGBOX_CHECK = 20030;
inline constexpr UINT IDC_MSGBOX_CHECK_MARK = 20033;
inline constexpr int kMsgBoxCheckCount = 3;

// The drop-down list
inline constexpr UINT IDC_COMBO_VALUE = 19010;
inline constexpr UINT IDC_COMBO_ROW = 19011;
inline constexpr int kComboRowCount = 5;
inline constexpr UINT IDC_COMBO_DROP = 19016;
inline constexpr UINT IDC_COMBO_PART = 7156;  ///< The backgrounds of the rows.
inline constexpr int kComboPartCount = 5;
inline constexpr UINT IDC_COMBO_SCROLL = 7161;
inline constexpr UINT IDC_COMBO_SCROLL_DOWN = IDC_COMBO_SCROLL;
inline constexpr UINT IDC_COMBO_SCROLL_DOWN_OFF = 7162;
inline constexpr UINT IDC_COMBO_SCROLL_UP = 7163;
inline constexpr UINT IDC_COMBO_SCROLL_UP_OFF = 7164;
inline constexpr int kComboScrollCount = 4;
inline constexpr UINT IDC_COMBO_ROW_BACK = 7166;  ///< The highlight of the last row.
inline constexpr UINT IDC_COMBO_TOP = 7167;       ///< The highlight of the first row.
inline constexpr UINT IDC_COMBO_BOTTOM = 7168;    ///< The highlight of the second row.

// The settings menu
inline constexpr UINT IDC_MENU_BLANK_BAR = 12001;
inline constexpr UINT IDC_MENU_OPTION_MARK = 14004;  ///< Eight; four are used.
inline constexpr UINT IDC_MENU_ITEMS_PREV = 14014;
inline constexpr UINT IDC_MENU_ITEMS_NEXT = 14015;
inline constexpr UINT IDC_MENU_OPTIONS_PREV = 14016;
inline constexpr UINT IDC_MENU_OPTIONS_NEXT = 14017;
inline constexpr UINT IDC_MENU_PICTURE = 14019;          ///< Resets the adjustments.
inline constexpr UINT IDC_MENU_SIDE_BUTTON = 14060;      ///< Closes the About page.
inline constexpr UINT IDC_MENU_PICTURE_ARROW_1 = 14064;  ///< An adjustment up.
inline constexpr UINT IDC_MENU_PICTURE_ARROW_2 = 14065;  ///< An adjustment down.
inline constexpr UINT IDC_MENU_OK = 14066;
inline constexpr UINT IDC_MENU_CANCEL = 14067;
inline constexpr UINT IDC_MENU_OK_LABEL = 14068;
inline constexpr UINT IDC_MENU_CANCEL_LABEL = 14069;
inline constexpr UINT IDC_MENU_BACK_LABEL = 14071;  ///< The label of IDC_CMD_CLOSE_MENU.
inline constexpr UINT IDC_MENU_DONE = 14072;
inline constexpr UINT IDC_MENU_CANCEL_2 = 14073;
inline constexpr UINT IDC_MENU_DONE_LABEL = 14074;
inline constexpr UINT IDC_MENU_CANCEL_2_LABEL = 14075;
inline constexpr UINT IDC_MENU_ROW_BAR = 14076;     ///< Four.
inline constexpr UINT IDC_MENU_OPTION_BAR = 14080;  ///< Four.
inline constexpr UINT IDC_MENU_PREVIEW_AREA = 14084;
inline constexpr UINT IDC_MENU_SEPARATOR = 14085;  ///< Three.
inline constexpr UINT IDC_MENU_PAGE = 15000;
inline constexpr UINT IDC_MENU_ABOUT_LINE = 15005;    ///< Three lines: the name, the edition and the version.
inline constexpr UINT IDC_MENU_ABOUT_DETAIL = 15009;  ///< Three smaller lines below them.
inline constexpr UINT IDC_MENU_TITLE = 15012;
inline constexpr UINT IDC_MENU_ITEM = 15013;    ///< Six; the fifth is the page-turn row.
inline constexpr UINT IDC_MENU_VALUE = 15019;   ///< Six; the fifth counts the pages and the sixth turns one.
inline constexpr UINT IDC_MENU_OPTION = 15034;  ///< Eight; four are used.
inline constexpr UINT IDC_MENU_ADJ_VALUE = 15042;
inline constexpr UINT IDC_MENU_ADJ_PLUS = 15043;
inline constexpr UINT IDC_MENU_ADJ_MINUS = 15044;
inline constexpr UINT IDC_MENU_ADJ_LABEL = 15045;  ///< Four.
inline constexpr UINT IDC_MENU_BACK_TOP = 15049;   ///< The lower bar, as the landscape screen is seen.
inline constexpr UINT IDC_MENU_BACK_MIDDLE = 15050;
inline constexpr UINT IDC_MENU_BACK_BOTTOM = 15051;  ///< The title bar, as the landscape screen is seen.
inline constexpr int kMenuRowCount = 4;
