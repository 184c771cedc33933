/*
 * Keeps the item order of the menu for each mode and camera as a table of fourteen entries, built
 * once by the constructor from the functions below. Select finds the entry that fits and hands out
 * a reference to the stored list, so what a caller takes out of it stays out for later calls.
 * RemoveItem does the same to the whole table at once. Pages are not stored: they follow from the
 * position in the list, so inserting or removing one item shifts the page limits behind it.
 */
#include "osd/menu/menu_layouts.h"

#include <algorithm>

namespace {

// Stays empty on purpose. An entry without a camera fits both, because Select puts the requested
// camera in the place of the missing one.
constexpr std::optional<CameraModule> kEitherCamera;

// A line is a page.
// clang-format off
OsdMenuPageLayout MainPhotoLayout() {
    // Twenty items fill five pages exactly. ITEM_STORAGE is not among them, while the second
    // camera's list has it.
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_PHOTO_SIZE, ITEM_WIDE_SCREEN, ITEM_TOUCH_FOCUS,
        ITEM_REVIEW, ITEM_QUALITY, ITEM_PHOTO_FORMAT, ITEM_DATE_STAMP,
        ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS,
        ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME, ITEM_PHOTO_COUNTER,
        ITEM_FLICKER, ITEM_GRID, ITEM_HELP, ITEM_ABOUT,
    };
}

// Without ITEM_TOUCH_FOCUS but with ITEM_STORAGE, so this list also has twenty items, though the
// rows between those two places differ from the main camera's.
OsdMenuPageLayout SecondPhotoLayout() {
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_PHOTO_SIZE_2ND, ITEM_WIDE_SCREEN, ITEM_REVIEW,
        ITEM_QUALITY, ITEM_PHOTO_FORMAT, ITEM_DATE_STAMP, ITEM_STORAGE,
        ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS,
        ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME, ITEM_PHOTO_COUNTER,
        ITEM_FLICKER, ITEM_GRID, ITEM_HELP, ITEM_ABOUT,
    };
}

// Sixteen items fill four pages, so one more item would open a fifth.
OsdMenuPageLayout MainVideoLayout() {
    return {
        ITEM_VIDEO_SIZE, ITEM_REVIEW, ITEM_VIDEO_FORMAT, ITEM_RECORD_LIMIT,
        ITEM_KEEP_BACKLIGHT, ITEM_RECORD_AUDIO, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION,
        ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME,
        ITEM_VIDEO_COUNTER, ITEM_FLICKER, ITEM_HELP, ITEM_ABOUT,
    };
}

// ITEM_STORAGE makes this seventeen items, which leaves ITEM_ABOUT alone on a fifth page. When a
// request takes ITEM_HELP out, ITEM_ABOUT moves up and four pages remain.
OsdMenuPageLayout SecondVideoLayout() {
    return {
        ITEM_VIDEO_SIZE_2ND, ITEM_REVIEW, ITEM_VIDEO_FORMAT, ITEM_RECORD_LIMIT,
        ITEM_STORAGE, ITEM_KEEP_BACKLIGHT, ITEM_RECORD_AUDIO, ITEM_SHUTTER_SOUND,
        ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_METERING,
        ITEM_FILE_NAME, ITEM_VIDEO_COUNTER, ITEM_FLICKER, ITEM_HELP,
        ITEM_ABOUT,
    };
}

OsdMenuPageLayout MainMmsVideoLayout() {
    return {
        ITEM_MMS_SIZE, ITEM_REVIEW, ITEM_MMS_FORMAT, ITEM_KEEP_BACKLIGHT,
        ITEM_RECORD_AUDIO, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS,
        ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME, ITEM_VIDEO_COUNTER,
        ITEM_FLICKER, ITEM_HELP, ITEM_ABOUT,
    };
}

// ITEM_STORAGE is the sixteenth item here and fills the row that stays empty on the main camera's
// last page.
OsdMenuPageLayout SecondMmsVideoLayout() {
    return {
        ITEM_MMS_SIZE_2ND, ITEM_REVIEW, ITEM_MMS_FORMAT, ITEM_STORAGE,
        ITEM_KEEP_BACKLIGHT, ITEM_RECORD_AUDIO, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION,
        ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME,
        ITEM_VIDEO_COUNTER, ITEM_FLICKER, ITEM_HELP, ITEM_ABOUT,
    };
}

// A request removes ITEM_QUICK_SEND_CONTACT and ITEM_HELP, which cuts fifteen items to thirteen
// and leaves ITEM_ABOUT alone on the fourth page.
OsdMenuPageLayout MainContactLayout() {
    return {
        ITEM_TOUCH_FOCUS, ITEM_REVIEW, ITEM_CONTACT_FORMAT, ITEM_KEEP_BACKLIGHT,
        ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS, ITEM_EFFECT,
        ITEM_METERING, ITEM_FILE_NAME, ITEM_PHOTO_COUNTER, ITEM_FLICKER,
        ITEM_QUICK_SEND_CONTACT, ITEM_HELP, ITEM_ABOUT,
    };
}

OsdMenuPageLayout SecondContactLayout() {
    return {
        ITEM_CONTACT_SIZE_2ND, ITEM_REVIEW, ITEM_CONTACT_FORMAT, ITEM_STORAGE,
        ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS,
        ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME, ITEM_PHOTO_COUNTER,
        ITEM_FLICKER, ITEM_QUICK_SEND_CONTACT, ITEM_HELP, ITEM_ABOUT,
    };
}

// ITEM_THEME_SIZE shows the size of the template picked in ITEM_TEMPLATE. ITEM_TEMPLATE_SOURCE,
// far behind it, decides how many templates that row offers.
OsdMenuPageLayout ThemeLayout() {
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_THEME_SIZE, ITEM_REVIEW, ITEM_TEMPLATE,
        ITEM_QUALITY, ITEM_THEME_FORMAT, ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND,
        ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_METERING,
        ITEM_FILE_NAME, ITEM_PHOTO_COUNTER, ITEM_FLICKER, ITEM_TEMPLATE_SOURCE,
        ITEM_HELP, ITEM_ABOUT,
    };
}

OsdMenuPageLayout PanoramaLayout() {
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_PANORAMA_SIZE, ITEM_REVIEW, ITEM_QUALITY,
        ITEM_PANORAMA_FORMAT, ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION,
        ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_METERING, ITEM_FILE_NAME,
        ITEM_PHOTO_COUNTER, ITEM_FLICKER, ITEM_PANORAMA_DIRECTION, ITEM_PANORAMA_SHOTS,
        ITEM_HELP, ITEM_ABOUT,
    };
}

// The order differs from the other still modes: ITEM_EFFECT and ITEM_METERING stand early and
// ITEM_ADJUSTMENTS comes last before help. An item's place therefore has to be looked up per list,
// not assumed.
OsdMenuPageLayout SportLayout() {
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_REVIEW, ITEM_EFFECT, ITEM_DATE_STAMP,
        ITEM_SPORT_INTERVAL, ITEM_SPORT_SHOTS, ITEM_QUALITY, ITEM_METERING,
        ITEM_STORAGE, ITEM_SPORT_FORMAT, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION,
        ITEM_KEEP_BACKLIGHT, ITEM_FLICKER, ITEM_FILE_NAME, ITEM_PHOTO_COUNTER,
        ITEM_ADJUSTMENTS, ITEM_HELP, ITEM_ABOUT,
    };
}

OsdMenuPageLayout BurstLayout() {
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_REVIEW, ITEM_QUALITY, ITEM_BURST_FORMAT,
        ITEM_BURST_INTERVAL, ITEM_DATE_STAMP, ITEM_STORAGE, ITEM_KEEP_BACKLIGHT,
        ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS, ITEM_EFFECT,
        ITEM_METERING, ITEM_FILE_NAME, ITEM_PHOTO_COUNTER, ITEM_FLICKER,
        ITEM_HELP, ITEM_ABOUT,
    };
}

// There is no ITEM_FILE_NAME here, and ITEM_GPS_COUNTER takes the place of the photo counter.
OsdMenuPageLayout GpsPhotoLayout() {
    return {
        ITEM_LITE_UPLOAD_REMINDER, ITEM_GPS_SIZE, ITEM_WIDE_SCREEN, ITEM_TOUCH_FOCUS,
        ITEM_REVIEW, ITEM_POSITION_AGE, ITEM_QUALITY, ITEM_GPS_FORMAT,
        ITEM_DATE_STAMP, ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION,
        ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_METERING, ITEM_GPS_COUNTER,
        ITEM_FLICKER, ITEM_HELP, ITEM_ABOUT,
    };
}

// ITEM_FILE_NAME is missing, yet its value still matters: ForceFileNameType sets it to the dated
// form in this mode.
OsdMenuPageLayout VideoShareLayout() {
    return {
        ITEM_REVIEW, ITEM_SHARE_FORMAT, ITEM_RECORD_LIMIT, ITEM_KEEP_BACKLIGHT,
        ITEM_SHUTTER_SOUND, ITEM_NAVI_SHOOT_OPTION, ITEM_ADJUSTMENTS, ITEM_EFFECT,
        ITEM_METERING, ITEM_FLICKER, ITEM_HELP, ITEM_ABOUT,
    };
}
// clang-format on

}  // namespace

MenuLayouts::MenuLayouts() {
    // The main camera's photo entry must stay first, since Select falls back on the front of the
    // table. The order of the others is free as long as no two fit the same type and camera;
    // otherwise the earlier one wins.
    m_layouts = {
        {ProfileType::Photo, CameraModule::Main, MainPhotoLayout()},
        {ProfileType::Photo, CameraModule::Second, SecondPhotoLayout()},
        {ProfileType::Video, CameraModule::Main, MainVideoLayout()},
        {ProfileType::Video, CameraModule::Second, SecondVideoLayout()},
        {ProfileType::MmsVideo, CameraModule::Main, MainMmsVideoLayout()},
        {ProfileType::MmsVideo, CameraModule::Second, SecondMmsVideoLayout()},
        {ProfileType::Contact, CameraModule::Main, MainContactLayout()},
        {ProfileType::Contact, CameraModule::Second, SecondContactLayout()},
        {ProfileType::Theme, kEitherCamera, ThemeLayout()},
        {ProfileType::Panorama, kEitherCamera, PanoramaLayout()},
        {ProfileType::Sport, kEitherCamera, SportLayout()},
        {ProfileType::Burst, kEitherCamera, BurstLayout()},
        {ProfileType::GpsPhoto, kEitherCamera, GpsPhotoLayout()},
        {ProfileType::VideoShare, kEitherCamera, VideoShareLayout()},
    };
}

// An entry with a camera must match it, and one without matches both. Photo with Second skips the
// first entry and takes the next one; Theme with Second compares Second with itself and fits.
OsdMenuPageLayout& MenuLayouts::Select(ProfileType type, CameraModule camera) {
    const auto found = std::ranges::find_if(
        m_layouts, [&](const Entry& entry) { return entry.type == type && entry.camera.value_or(camera) == camera; });
    return found != m_layouts.end() ? found->items : m_layouts.front().items;
}

// The result of RemoveFromLayout is ignored because an item may be missing from many lists:
// ITEM_GRID, for one, stands just in the two photo lists.
void MenuLayouts::RemoveItem(MenuItem item) {
    for (Entry& entry : m_layouts) {
        RemoveFromLayout(item, entry.items);
    }
}

// std::erase takes out every copy of the item and keeps the order of the rest. Removing an absent
// item changes nothing, so repeated calls do no harm.
bool RemoveFromLayout(MenuItem item, OsdMenuPageLayout& layout) {
    return std::erase(layout, item) != 0;
}
