// The picture strips of the resource library, and what their frames mean. resources/artwork draws them.
//
// The strip of a button holds its states and then the same states pressed.
#pragma once

#include <string_view>

#include "foundation/capture_codes.h"

inline constexpr std::u16string_view kOsdPictureType = u"OSDGIFSRC";
inline constexpr std::u16string_view kOsdLibraryName = u"CameraRes.dll";
inline constexpr std::u16string_view kStartupLibraryName = u"CameraStartup.dll";

// The preview
inline constexpr UINT IDP_EXIT = 1200;
inline constexpr UINT IDP_SELFTIMER_STATUS = 1202;  ///< SelfTimerFrame.
inline constexpr UINT IDP_ALBUM = 1205;
inline constexpr UINT IDP_REC_INDICATOR = 1209;
inline constexpr UINT IDP_FLASH = 1211;          ///< FlashFrame.
inline constexpr UINT IDP_CAMERA_STATUS = 1212;  ///< CameraFrame.
inline constexpr UINT IDP_CAPTURE_MODE = 1214;   ///< ModeFrame.
inline constexpr UINT IDP_ZOOM_IN = 1217;
inline constexpr UINT IDP_ZOOM_OUT = 1218;
inline constexpr UINT IDP_NEXT_TEMPLATE = 1222;
inline constexpr UINT IDP_STOP_SERIES = 1223;
inline constexpr UINT IDP_GPS = 1248;       ///< GpsFrame.
inline constexpr UINT IDP_AF_FRAME = 1504;  ///< FocusFrame.
inline constexpr UINT IDP_NO_SOUND = 1514;
inline constexpr UINT IDP_REC_BAR = 1529;
inline constexpr UINT IDP_MODE_PANEL = 1533;  ///< ModeFrame.
inline constexpr UINT IDP_SETTINGS_PANEL = 1534;
inline constexpr UINT IDP_VIDEO_SHARE = 1552;
inline constexpr UINT IDP_UPLOAD_STATUS = 1558;  ///< UploadFrame.
inline constexpr UINT IDP_CANCEL_UPLOADS = 1559;
inline constexpr UINT IDP_SHUTTER = 1560;
inline constexpr UINT IDP_SHOW_CONTROLS = 1585;
inline constexpr UINT IDP_HIDE_CONTROLS = 1586;

// The review
inline constexpr UINT IDP_DELETE = 1203;
inline constexpr UINT IDP_VIEW = 1204;
inline constexpr UINT IDP_SEND = 1206;
inline constexpr UINT IDP_RETAKE = 1213;
inline constexpr UINT IDP_PREVIOUS = 1219;
inline constexpr UINT IDP_NEXT = 1220;
inline constexpr UINT IDP_ASSIGN_CONTACT = 1224;
inline constexpr UINT IDP_KEEP = 1228;
inline constexpr UINT IDP_SHARE_CLIP = 1554;
inline constexpr UINT IDP_SHARE_CLIP_UNAVAILABLE = 1555;
inline constexpr UINT IDP_PLAY = 1584;

// The control panels
inline constexpr UINT IDP_PANEL_WHITE_BALANCE = 1201;  ///< WhiteBalanceFrame.
inline constexpr UINT IDP_PANEL_MENU = 1207;
inline constexpr UINT IDP_PANEL_STORAGE = 1208;    ///< StorageFrame.
inline constexpr UINT IDP_PANEL_SELFTIMER = 1251;  ///< SelfTimerFrame.
inline constexpr UINT IDP_PANEL_BRIGHTNESS = 1292;
inline constexpr UINT IDP_PANEL_PHOTO = 1535;
inline constexpr UINT IDP_PANEL_VIDEO = 1536;
inline constexpr UINT IDP_PANEL_MMS_VIDEO = 1537;
inline constexpr UINT IDP_PANEL_CONTACT = 1538;
inline constexpr UINT IDP_PANEL_THEME = 1539;
inline constexpr UINT IDP_PANEL_PANORAMA = 1540;
inline constexpr UINT IDP_PANEL_SPORT = 1541;
inline constexpr UINT IDP_PANEL_BURST = 1542;
inline constexpr UINT IDP_PANEL_GPS_PHOTO = 1543;
inline constexpr UINT IDP_PANEL_VIDEO_SHARE = 1544;
inline constexpr UINT IDP_PANEL_NEXT_PAGE = 1545;
inline constexpr UINT IDP_PANEL_PREVIOUS_PAGE = 1546;
inline constexpr UINT IDP_PANEL_HEADER = 1547;
inline constexpr UINT IDP_PANEL_ISO = 1588;  ///< Automatic, then ISO 100 to 1600.
inline constexpr UINT IDP_EV_UP = 1229;
inline constexpr UINT IDP_EV_DOWN = 1230;
inline constexpr UINT IDP_EV_STEP = 1293;  ///< EvStepFrame.

// The message box and its drop-down list
inline constexpr UINT IDP_RADIO_MARK = 1227;
inline constexpr UINT IDP_MSGBOX_FRAME = 1295;
inline constexpr UINT IDP_MSGBOX_ROW = 1297;
inline constexpr UINT IDP_BUTTON = 1527;      ///< ButtonFrame.
inline constexpr UINT IDP_CHECK_MARK = 1551;  ///< CheckFrame.
inline constexpr UINT IDP_COMBO_FIRST_ROW = 1596;
inline constexpr UINT IDP_COMBO_MIDDLE_ROW = 1597;
inline constexpr UINT IDP_COMBO_LAST_ROW = 1598;
inline constexpr UINT IDP_COMBO_DOWN = 1599;
inline constexpr UINT IDP_COMBO_DOWN_OFF = 1600;
inline constexpr UINT IDP_COMBO_UP = 1601;
inline constexpr UINT IDP_COMBO_UP_OFF = 1602;
inline constexpr UINT IDP_COMBO_LAST_PICKED = 1603;
inline constexpr UINT IDP_COMBO_FIRST_PICKED = 1604;
inline constexpr UINT IDP_COMBO_MIDDLE_PICKED = 1605;
inline constexpr UINT IDP_COMBO_CLOSED = 1606;  ///< DropButtonFrame.
inline constexpr UINT IDP_COMBO_OPEN = 1607;    ///< DropButtonFrame.

// The settings menu
inline constexpr UINT IDP_MENU_CLOSE_ABOUT = 1450;
inline constexpr UINT IDP_MENU_PREVIOUS_PAGE = 1459;
inline constexpr UINT IDP_MENU_NEXT_PAGE = 1460;
inline constexpr UINT IDP_MENU_OPTION_MARK = 1467;  ///< OptionMarkFrame.
inline constexpr UINT IDP_MENU_RESET = 1470;
inline constexpr UINT IDP_MENU_STEP_UP = 1525;
inline constexpr UINT IDP_MENU_STEP_DOWN = 1526;

enum class ModeFrame { Photo, Video, Contact, MmsVideo, Theme, Panorama, Sport, Burst, GpsPhoto, VideoShare };
enum class FlashFrame { Off, On, Auto, Unavailable };
enum class WhiteBalanceFrame { Auto, Daylight, Cloudy, Incandescent, Fluorescent };
enum class SelfTimerFrame { Off, TwoSeconds, TenSeconds };
enum class CameraFrame { Main, Second, SecondMirrored };
/// `Sole` stands for the main memory when there is no other storage, and for a second card.
enum class StorageFrame { MainMemory, Card, SimCard, InnerDisk, Sole };
enum class FocusFrame { Normal, Locked, Failed };
enum class GpsFrame { Searching, Fixed };
enum class UploadFrame { Uploading, Queued };
enum class EvStepFrame { Other, Current };
enum class ButtonFrame { Focused, Normal };
enum class DropButtonFrame { Normal, Focused };
enum class OptionMarkFrame { Marked, Unmarked };
enum class CheckFrame { Unchecked, Checked, UncheckedDisabled, CheckedDisabled };

constexpr ModeFrame ModeFrameOf(ProfileType type) {
    using enum ModeFrame;
    constexpr ModeFrame kByType[] = {Photo,    Video, Theme, Contact,  MmsVideo,
                                     Panorama, Burst, Sport, GpsPhoto, VideoShare};
    return type <= ProfileType::Last ? kByType[static_cast<DWORD>(type)] : Photo;
}
