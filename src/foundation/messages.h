// The main window's private messages. Their values are fixed: other programs and drivers use some of them.
#pragma once

#include "platform/window/message_ids.h"

// From other programs, drivers and the system.
inline constexpr UINT WM_NAVI_AF_RELEASE = WM_USER + 209;  ///< The low byte of wParam is not 0.
inline constexpr UINT VqM_CANCEL_REQUIRE = WM_USER + 300;  ///< The requester gives up its capture request.
inline constexpr UINT WM_RECORD_FRAME = WM_USER + 303;
inline constexpr UINT WM_LAUNCH_TASK_MANAGER = WM_USER + 305;
inline constexpr UINT WM_CLAMSHELL_OPEN = WM_USER + 306;
inline constexpr UINT WM_CLAMSHELL_CLOSE = WM_USER + 307;  ///< The result is the current profile's index.
inline constexpr UINT WM_CHECK_LOW_BATTERY = WM_USER + 310;
inline constexpr UINT WM_SET_FOREGROUND_WINDOW = WM_USER + 313;
inline constexpr UINT WM_SWALLOWED_FIRST = WM_USER + 500;  ///< Answered with 0, without default processing.
inline constexpr UINT WM_SWALLOWED_LAST = WM_USER + 501;
inline constexpr UINT WM_NAVI_AF_START = WM_USER + 840;

// From the notifications that the program asked for.
inline constexpr UINT SLIDE_KEY = WM_USER + 316;
inline constexpr UINT WM_VIDEOSHARE_STATUS = WM_USER + 319;
inline constexpr UINT WM_UPLOAD_PROGRESS = WM_USER + 320;
inline constexpr UINT WM_UPLOAD_ERROR = WM_USER + 321;
inline constexpr UINT Camera_DISABLE_KEY = WM_USER + 322;  ///< The policy that disables the camera has changed.

// From the program's own windows and threads.
inline constexpr UINT CAPTURE_COMMAND = WM_USER + 205;      ///< Runs the command that WM_COPYDATA left pending.
inline constexpr UINT VqM_RECEIVE_REQUIRE = WM_USER + 301;  ///< Applies the stored capture request.
inline constexpr UINT WM_ACTIONSCREEN = WM_USER + 308;
inline constexpr UINT WM_BURST_FINISHED = WM_USER + 309;  ///< wParam: whether the save location exists.
inline constexpr UINT WM_CONTACT_CHOOSER_FAIL = WM_USER + 311;
inline constexpr UINT WM_BACKLIGHT_CONTROL =
    WM_USER + 312;  ///< wParam: 1 keeps the backlight on, all else releases it.
inline constexpr UINT WM_REFRESH_PREVIEW = WM_USER + 314;
inline constexpr UINT WM_REVIEW_IMAGE_READY = WM_USER + 315;  ///< wParam: the review picture.
inline constexpr UINT WM_SUSPEND_TIMER_CONTROL =
    WM_USER + 317;  ///< wParam: 1 arms ENTER_SUSPEND_EVENT, all else kills it.
inline constexpr UINT WM_GSENSOR_ORIENTATION = WM_USER + 318;  ///< wParam: the new orientation.
inline constexpr UINT WM_FINISH_LOAD_RC = WM_USER + 324;
/// From the uploader agent's thread.
inline constexpr UINT WM_REFRESH_UPLOAD_ICONS = WM_USER + 340;
/// From the G-sensor's thread while the phone moves: hides the auto-focus animation unless an animation is playing.
inline constexpr UINT WM_HIDE_FOCUS_ANIMATION = WM_USER + 341;
inline constexpr UINT WM_DSHOW_CAM_FINISH_SAVE_IMAGE = WM_USER + 2001;
inline constexpr UINT WM_COALESCED_PAINT = 0x103FF;

// What WM_COPYDATA to the main window carries. Any other number is a capture type.
inline constexpr DWORD COPYDATA_COMMAND_LINE = 204;
inline constexpr DWORD COPYDATA_REVIEW_FRAME = 205;
inline constexpr DWORD COPYDATA_ACT_AT_ONCE = 255;  ///< From a second start while the camera is in front.
