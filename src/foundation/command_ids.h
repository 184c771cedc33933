// The ids of WM_COMMAND: the low word of wParam. Its high word is a code, where a command takes one.
// A control on the screen sends its own id, so the controls' ids continue this list.
#pragma once

#include "platform/core/types.h"

// Capturing.
inline constexpr UINT IDC_CMD_CAPTURE = 4021;
inline constexpr UINT IDC_CMD_STOPCAPTURE = 4022;  ///< Code 1: the file could not be written.
inline constexpr UINT IDC_CMD_BACKTOPREVIEW = 4023;
inline constexpr UINT IDC_CMD_CANCEL_SELFTIMER = 4024;
inline constexpr UINT IDC_CMD_AUTOFOCUS = 4033;
inline constexpr UINT IDC_CMD_FORCE_STOP_CAPTURE = 7026;  ///< Ends a panorama or picture theme.
inline constexpr UINT IDC_CMD_SHUTTER = 7144;

// Capture modes.
inline constexpr UINT IDC_CMD_NEXT_CAPTURE_MODE = 4007;    ///< The code is the direction.
inline constexpr UINT IDC_CMD_SELECT_MODE_BY_TYPE = 4008;  ///< Plus a capture type.
inline constexpr UINT IDC_CMD_SELECT_MODE_BY_TYPE_LAST = 4017;
inline constexpr UINT IDC_CMD_SELECT_MODE_BY_INDEX = 4043;  ///< Plus a profile's index.
inline constexpr UINT IDC_CMD_TEMPLATE_FIRST = 4070;        ///< Plus a template's index.
inline constexpr UINT IDC_CMD_NEXT_TEMPLATE = 7025;

// Settings that are chosen directly.
inline constexpr UINT IDC_CMD_SELFTIMER_OFF = 4025;
inline constexpr UINT IDC_CMD_SELFTIMER_2S = 4026;
inline constexpr UINT IDC_CMD_SELFTIMER_10S = 4027;
inline constexpr UINT IDC_CMD_ZOOM_STEP_0 = 4028;
inline constexpr UINT IDC_CMD_ZOOM_STEP_5 = 4030;
inline constexpr UINT IDC_CMD_ZOOM_STEP_10 = 4031;
inline constexpr UINT IDC_CMD_ZOOM_STEP_15 = 4032;
inline constexpr UINT IDC_CMD_REVIEW_OFF = 4040;
inline constexpr UINT IDC_CMD_REVIEW_SHORT = 4041;
inline constexpr UINT IDC_CMD_REVIEW_LONG = 4042;
inline constexpr UINT IDC_CMD_REVIEW_NO_TIMEOUT = 4060;

// Settings of the profile whose index is the code.
inline constexpr UINT IDC_CMD_MMS_LIMIT_OFF = 4061;
inline constexpr UINT IDC_CMD_MMS_LIMIT_FIRST = 4062;  ///< Plus an index into the list of limits.
inline constexpr UINT IDC_CMD_VIDEO_FORMAT_8 = 4123;
inline constexpr UINT IDC_CMD_VIDEO_FORMAT_16 = 4124;
inline constexpr UINT IDC_CMD_VIDEO_FORMAT_32 = 4125;
inline constexpr UINT IDC_CMD_VIDEO_FORMAT_4096 = 4126;
inline constexpr UINT IDC_CMD_VIDEO_FORMAT_8192 = 4160;

// Settings that step to their next value.
inline constexpr UINT IDC_CMD_WHITE_BALANCE = 7001;
inline constexpr UINT IDC_CMD_RESOLUTION = 7008;
inline constexpr UINT IDC_CMD_FLASH = 7009;
inline constexpr UINT IDC_CMD_SELFTIMER = 7010;
inline constexpr UINT IDC_CMD_SELFTIMER_ALT = 7038;
inline constexpr UINT IDC_CMD_STORAGE = 7011;  ///< Code 1 only checks the storage again.
inline constexpr UINT IDC_CMD_SWITCH_CAMERA = 7014;
inline constexpr UINT IDC_CMD_SWITCH_CAMERA_ALT = 7037;
inline constexpr UINT IDC_CMD_EXPOSURE = 7128;  ///< Opens the brightness scale.
inline constexpr UINT IDC_CMD_EV_UP = 7015;
inline constexpr UINT IDC_CMD_EV_DOWN = 7016;
inline constexpr UINT IDC_CMD_ZOOM_IN = 7021;  ///< From press to release.
inline constexpr UINT IDC_CMD_ZOOM_OUT = 7022;
inline constexpr UINT IDC_CMD_ISO = 7153;

// Review and the action screen.
inline constexpr UINT IDC_CMD_AS_BACK = 7003;
inline constexpr UINT IDC_CMD_AS_DELETE = 7004;
inline constexpr UINT IDC_CMD_AS_SEND = 7005;
inline constexpr UINT IDC_CMD_AS_DETAIL_VIEW = 7006;
inline constexpr UINT IDC_CMD_AS_PREV = 7027;
inline constexpr UINT IDC_CMD_AS_NEXT = 7028;
inline constexpr UINT IDC_CMD_REVIEW_PREV = 7029;
inline constexpr UINT IDC_CMD_REVIEW_NEXT = 7030;
inline constexpr UINT IDC_CMD_AS_IPC_ACCEPT = 7031;
inline constexpr UINT IDC_CMD_AS_IPC_RETAKE = 7032;
inline constexpr UINT IDC_CMD_AS_IPC_CANCEL = 7033;

// The menu, the control panels and the controls themselves.
inline constexpr UINT IDC_CMD_MENU = 7002;
inline constexpr UINT IDC_CMD_MENU_TEXT = 6018;
inline constexpr UINT IDC_CMD_CLOSE_MENU = 14000;
inline constexpr UINT IDC_CMD_ARROW_RIGHT = 7019;
inline constexpr UINT IDC_CMD_ARROW_LEFT = 7020;
inline constexpr UINT IDC_CMD_CLOSE_CONTROL_PANEL = 7039;
inline constexpr UINT IDC_CMD_OPEN_CONTROL_PANEL = 7040;
inline constexpr UINT IDC_CMD_CONTROL_PANEL_1 = 7121;
inline constexpr UINT IDC_CMD_CONTROL_PANEL_2 = 7122;
inline constexpr UINT IDC_CMD_PANEL_NOTICE = 7143;
inline constexpr UINT IDC_CMD_TOGGLE_OSD = 7149;

// Leaving the camera.
inline constexpr UINT IDC_CMD_EXIT = 7000;
inline constexpr UINT IDC_CMD_ALBUM = 7007;
inline constexpr UINT IDC_CMD_ALBUM_TEXT = 6017;
inline constexpr UINT IDC_CMD_VIDEO_SHARE = 7141;
inline constexpr UINT IDC_CMD_HELP = 15550;

// The codes of a control that reports both its press and its release.
inline constexpr UINT kCommandCodePress = 0;
inline constexpr UINT kCommandCodeRelease = 7;

inline constexpr UINT kCommandCodeWriteFailed = 1;  ///< For IDC_CMD_STOPCAPTURE.
inline constexpr UINT kCheckStorageOnly = 1;        ///< For IDC_CMD_STORAGE.
