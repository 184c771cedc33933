// The main window's timers.
#pragma once

#include "platform/core/types.h"

// Capturing and review.
inline constexpr UINT SELFTIMER_COUNTDOWN_EVENT = 120;
inline constexpr UINT RECORDING_TIME_EVENT = 133;
inline constexpr UINT REVIEW_DURATION_EVENT = 134;
inline constexpr UINT RESTART_PREVIEW_EVENT = 148;
inline constexpr UINT SMOOTH_ZOOM_IN_EVENT = 153;
inline constexpr UINT SMOOTH_ZOOM_OUT_EVENT = 154;
inline constexpr UINT DELAY_STOP_BURST_EVENT = 210;
inline constexpr UINT LONG_PRESS_EVENT = 215;
inline constexpr UINT TOUCH_CAPTURE_EVENT = 217;

// Focus.
inline constexpr UINT FOCUS_BLINK_EVENT = 155;
inline constexpr UINT AF_POLL_EVENT = 209;
inline constexpr UINT AF_TIMEOUT_EVENT = 211;
inline constexpr UINT AF_WAIT_TIMEOUT_EVENT = 212;
inline constexpr UINT FOCUS_ANI_STOP_EVENT = 216;
inline constexpr UINT GSENSOR_AF_TIMEOUT_EVENT = 218;

// The screen.
inline constexpr UINT DISPLAY_ERR_EVENT = 125;
inline constexpr UINT HIDE_UI_EVENT = 136;
inline constexpr UINT DETECT_START_MENU_EVENT = 138;
inline constexpr UINT FPS_EVENT = 140;
inline constexpr UINT CONTROL_PANEL_TIMEOUT_EVENT = 142;
inline constexpr UINT MENU_MARQUEE_EVENT = 147;
inline constexpr UINT FULL_SCREEN_CHECK_EVENT = 150;
inline constexpr UINT MSGBOX_TIMEOUT_EVENT = 213;

// Power, storage, position and sharing.
inline constexpr UINT IDLE_DETECT_EVENT = 121;
inline constexpr UINT ENTER_SUSPEND_EVENT = 137;
inline constexpr UINT STORAGE_CHECK_EVENT = 139;
inline constexpr UINT CONTACT_CHOOSER_DETECT_EVENT = 143;
inline constexpr UINT GPS_START_EVENT = 144;
inline constexpr UINT GPS_POSITION_EVENT = 145;
inline constexpr UINT UPLOAD_NOTICE_EVENT = 151;
inline constexpr UINT SENDEMAIL_BACKTOPREVIEW_EVENT = 219;

// Handled or killed, but never started by the program itself.
inline constexpr UINT START_MENU_REPAINT_EVENT = 126;
inline constexpr UINT DELAY_SWITCH_MODE_EVENT = 129;
inline constexpr UINT ISFOREGROUND_EVENT = 130;
inline constexpr UINT SELF_KILL_EVENT = 132;
inline constexpr UINT RESERVED_152_EVENT = 152;
inline constexpr UINT AUTO_CAPTURE_EVENT = 204;
inline constexpr UINT HIDE_UI_ALT_EVENT = 214;
