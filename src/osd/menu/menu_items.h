// The items of the settings menu.
#pragma once

#include <array>

#include "platform/core/types.h"

/// Indexes of the item table. Some items stand on no page: they only carry a setting through the menu, or are unused.
enum MenuItem : int {
    ITEM_SELF_TIMER,
    ITEM_FLASH,
    ITEM_WHITE_BALANCE,
    ITEM_EFFECT,
    ITEM_PHOTO_SIZE,
    ITEM_QUALITY,
    ITEM_DATE_STAMP,
    ITEM_STORAGE,
    ITEM_CAPTURE_MODE,
    ITEM_PHOTO_FORMAT,
    ITEM_SHUTTER_SOUND,
    ITEM_GRID,
    ITEM_KEEP_BACKLIGHT,
    ITEM_REVIEW,
    ITEM_FLICKER,
    ITEM_FILE_NAME,
    ITEM_PHOTO_COUNTER,
    ITEM_ADJUSTMENTS,
    ITEM_ABOUT,
    ITEM_VIDEO_SIZE,
    ITEM_VIDEO_FORMAT,
    ITEM_RECORD_AUDIO,
    ITEM_VIDEO_FILE_NAME,
    ITEM_VIDEO_COUNTER,
    ITEM_RECORD_LIMIT,
    ITEM_MMS_SIZE,
    ITEM_MMS_FORMAT,
    ITEM_CONTACT_SIZE,
    ITEM_CONTACT_FORMAT,
    ITEM_TEMPLATE,
    ITEM_THEME_SIZE,
    ITEM_THEME_FORMAT,
    ITEM_TEMPLATE_SOURCE,
    ITEM_PANORAMA_DIRECTION,
    ITEM_PANORAMA_SHOTS,
    ITEM_AUTO_STITCH,
    ITEM_PANORAMA_SIZE,
    ITEM_PANORAMA_FORMAT,
    ITEM_PAGE_TURN,
    ITEM_SPORT_SIZE,
    ITEM_SPORT_FORMAT,
    ITEM_BURST_SIZE,
    ITEM_BURST_FORMAT,
    ITEM_SPORT_INTERVAL,
    ITEM_BURST_INTERVAL,
    ITEM_SPORT_SHOTS,
    ITEM_FLASH_2,
    ITEM_HELP,
    ITEM_CAMERA,
    ITEM_PHOTO_SIZE_2ND,
    ITEM_VIDEO_SIZE_2ND,
    ITEM_MMS_SIZE_2ND,
    ITEM_CONTACT_SIZE_2ND,
    ITEM_OSD_SHOW_MODE,
    ITEM_METERING,
    ITEM_POSITION_AGE,
    ITEM_GPS_SIZE,
    ITEM_GPS_FORMAT,
    ITEM_GPS_COUNTER,
    ITEM_ORIENTATION,
    ITEM_FOCUS_SOUND,
    ITEM_QUICK_SEND_CONTACT,
    ITEM_SHOOT_OPTION,
    ITEM_FOCUS_MODE,
    ITEM_ZOOM_KEYS,
    ITEM_SAVE_COPY,
    ITEM_SHARE_SIZE,
    ITEM_SHARE_SIZE_2ND,
    ITEM_SHARE_FORMAT,
    ITEM_UPLOAD_OPERATOR,
    ITEM_UPLOAD_REMINDER,
    ITEM_NAVI_SHOOT_OPTION,
    ITEM_BRIGHTNESS,
    ITEM_UPLOAD_OPTION,
    ITEM_WIDE_SCREEN,
    ITEM_TOUCH_FOCUS,
    ITEM_STEADY_FOCUS,
    ITEM_FOCUS_TRACKING,
    ITEM_MANUAL_FOCUS,
    ITEM_ISO,
    ITEM_LITE_UPLOAD_REMINDER,
    MENU_ITEM_COUNT,
};

enum MenuItemFlag : DWORD {
    MENU_ITEM_LIST = 0x01,  ///< chooses one of its options
    MENU_ITEM_PAGE_TURN = 0x02,
    MENU_ITEM_SUBPAGE = 0x10,  ///< opens a page of its own
    MENU_ITEM_LAUNCH = 0x20,   ///< starts something, or only shows a value
    MENU_ITEM_GREY = 0x40,
    MENU_ITEM_COMMON = 0x80,  ///< nothing depends on it
};

/// As a value or an option: the item has none, and its row stays empty.
inline constexpr int kNoMenuValue = -1;

struct OsdMenuItem {
    UINT nCommandId = 0;
    DWORD dwFlags = 0;
    DWORD dwIpcFlags = 0;  ///< in place of dwFlags while another program's request is served
    UINT nTitleId = 0;
    UINT nFirstOptionId = 0;  ///< option k has the text nFirstOptionId + k
    UINT nLastOptionId = 0;
    DWORD dwOptionMask = 0;  ///< a bit for each option that may be chosen
    int nValue = 0;          ///< the chosen option; for a file counter, the next number
};

using MenuItemTable = std::array<OsdMenuItem, MENU_ITEM_COUNT>;

/// The table before any setting has been filled in.
const MenuItemTable& InitialMenuItems();

/// Whether the item is of one of these kinds. That never changes, whatever is written into its flag words.
inline bool IsMenuItemOfKind(MenuItem item, DWORD kinds) {
    return (InitialMenuItems()[item].dwFlags & kinds) != 0;
}

constexpr bool IsFileCounter(MenuItem item) {
    return item == ITEM_PHOTO_COUNTER || item == ITEM_VIDEO_COUNTER || item == ITEM_GPS_COUNTER;
}
