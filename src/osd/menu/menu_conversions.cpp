// Between the options of an item and the values of its setting.

#include <algorithm>
#include <bit>
#include <span>

#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "osd/menu/menu_settings.h"

namespace {

using enum ProfileType;
using enum CameraModule;

/// The values for which the options of an item stand, by option.
struct Choices {
    std::vector<int> values;
    std::optional<int> otherValue;  ///< of any other option; without it, the option itself
    int otherOption = 0;            ///< of any other value
    UINT firstText = 0;             ///< 0 where setting a value leaves the range alone
    UINT lastText = 0;

    int ValueOf(int option) const {
        return option >= 0 && option < std::ssize(values) ? values[option] : otherValue.value_or(option);
    }
    int OptionOf(int value) const {
        const auto found = std::ranges::find(values, value);
        return found != values.end() ? static_cast<int>(found - values.begin()) : otherOption;
    }
};

/// An item whose options depend on what a profile supports.
struct ProfileItem {
    MenuItem item;
    ProfileType type;
    CameraModule camera = Main;
};

constexpr ProfileItem kSizeItems[] = {
    {ITEM_PHOTO_SIZE, Photo},       {ITEM_PHOTO_SIZE_2ND, Photo, Second},
    {ITEM_VIDEO_SIZE, Video},       {ITEM_VIDEO_SIZE_2ND, Video, Second},
    {ITEM_MMS_SIZE, MmsVideo},      {ITEM_MMS_SIZE_2ND, MmsVideo, Second},
    {ITEM_CONTACT_SIZE, Contact},   {ITEM_CONTACT_SIZE_2ND, Contact, Second},
    {ITEM_SHARE_SIZE, VideoShare},  {ITEM_SHARE_SIZE_2ND, VideoShare, Second},
    {ITEM_PANORAMA_SIZE, Panorama}, {ITEM_SPORT_SIZE, Sport},
    {ITEM_BURST_SIZE, Burst},       {ITEM_GPS_SIZE, GpsPhoto},
};

constexpr ProfileItem kFormatItems[] = {
    {ITEM_PHOTO_FORMAT, Photo},      {ITEM_VIDEO_FORMAT, Video}, {ITEM_MMS_FORMAT, MmsVideo},
    {ITEM_CONTACT_FORMAT, Contact},  {ITEM_THEME_FORMAT, Theme}, {ITEM_PANORAMA_FORMAT, Panorama},
    {ITEM_SPORT_FORMAT, Sport},      {ITEM_BURST_FORMAT, Burst}, {ITEM_GPS_FORMAT, GpsPhoto},
    {ITEM_SHARE_FORMAT, VideoShare},
};

/// Option 0 is on.
constexpr MenuItem kSwitches[] = {
    ITEM_DATE_STAMP,      ITEM_SHUTTER_SOUND, ITEM_GRID,
    ITEM_KEEP_BACKLIGHT,  ITEM_RECORD_AUDIO,  ITEM_AUTO_STITCH,
    ITEM_FLASH_2,         ITEM_ORIENTATION,   ITEM_FOCUS_SOUND,
    ITEM_ZOOM_KEYS,       ITEM_SAVE_COPY,     ITEM_QUICK_SEND_CONTACT,
    ITEM_UPLOAD_OPERATOR, ITEM_WIDE_SCREEN,   ITEM_UPLOAD_REMINDER,
    ITEM_TOUCH_FOCUS,     ITEM_STEADY_FOCUS,  ITEM_LITE_UPLOAD_REMINDER,
};

constexpr ProfileType kModesByOption[] = {Photo,    Video, MmsVideo, Contact,  Theme,
                                          Panorama, Sport, Burst,    GpsPhoto, VideoShare};

/// Two of the still sizes have two texts each.
enum SpecialStillOption : int {
    OPTION_1M_LARGEST = 4,
    OPTION_1M = 5,
    OPTION_8M = 9,  ///< only ever shown
    OPTION_5M_CUSTOM = 10,
};

const ProfileItem* FindIn(std::span<const ProfileItem> table, MenuItem item) {
    const auto found = std::ranges::find(table, item, &ProfileItem::item);
    return found != table.end() ? &*found : nullptr;
}

bool IsSwitch(MenuItem item) {
    return std::ranges::count(kSwitches, item) != 0;
}

/// How far the value of a numbered item lies above its option.
int ValueOffset(MenuItem item) {
    constexpr int kFewestPanoramaShots = 3;
    return item == ITEM_PANORAMA_SHOTS ? kFewestPanoramaShots : item == ITEM_CAMERA || item == ITEM_BRIGHTNESS ? 1 : 0;
}

Choices StillSizes() {
    return {{SIZE_160x120, SIZE_320x240, SIZE_640x480, SIZE_352x288, SIZE_1280x960, SIZE_1280x960, SIZE_1600x1200,
             SIZE_2048x1536, SIZE_2592x1944, OPTION_8M, SIZE_2592x1944},
            std::nullopt};
}

Choices VideoSizes() {
    return {{SIZE_128x96, SIZE_176x144, SIZE_320x240, SIZE_352x288, SIZE_VIDEO_640x480},
            std::nullopt,
            0,
            IDS_VIDEO_SIZE_SQCIF,
            IDS_VIDEO_SIZE_VGA};
}

Choices Formats(ProfileType type) {
    constexpr int kMp4Option = 2;
    if (IsRecordingType(type)) {
        return {{FORMAT_3GP, FORMAT_3G2, FORMAT_MP4, FORMAT_AVI, FORMAT_MESSAGING},
                std::nullopt,
                kMp4Option,
                IDS_FORMAT_3GP,
                IDS_FORMAT_H264};
    }
    return {{FORMAT_JPEG, FORMAT_BMP}, FORMAT_BMP, 0, IDS_FORMAT_JPEG, IDS_FORMAT_BMP};
}

/// In milliseconds, as the registry has them now.
Choices Intervals() {
    constexpr int kFastOption = 2;
    const auto read = [](std::u16string_view speed, DWORD otherwise) {
        const auto path = std::u16string(u"SOFTWARE\\Ombrix\\Camera\\Captparam\\SportSpeed").append(speed);
        return static_cast<int>(ReadRegDwordOr(path, otherwise));
    };
    const int fast = read(u"Fast", 400);
    return {{read(u"Slow", 900), read(u"Medium", 600), fast}, fast, kFastOption};
}

/// Nothing for an item whose options are only counted.
std::optional<Choices> ChoicesOf(MenuItem item) {
    constexpr int kMinute = 60000;

    if (const ProfileItem* size = FindIn(kSizeItems, item)) {
        return IsRecordingType(size->type) ? VideoSizes() : StillSizes();
    }
    if (const ProfileItem* format = FindIn(kFormatItems, item)) {
        return Formats(format->type);
    }
    switch (item) {
        case ITEM_WHITE_BALANCE:
            return Choices{{1, 2, 16, 4, 8}, 1, 0, IDS_WHITE_BALANCE_AUTO, IDS_WHITE_BALANCE_FLUORESCENT};
        case ITEM_EFFECT:
            return Choices{{1, 2, 4, 8, 16}, 1, 0, IDS_EFFECT_NONE, IDS_EFFECT_SOLARISE};
        case ITEM_QUALITY:
            return Choices{{QUALITY_BASIC, QUALITY_NORMAL, QUALITY_FINE, QUALITY_SUPER_FINE},
                           std::nullopt,
                           0,
                           IDS_QUALITY_BASIC,
                           IDS_QUALITY_SUPER_FINE};
        case ITEM_FLICKER:
            return Choices{{1, 2, 4}, 1, 0, IDS_FLICKER_AUTO, IDS_FLICKER_60HZ};
        case ITEM_SPORT_INTERVAL:
        case ITEM_BURST_INTERVAL:
            return Intervals();
        case ITEM_SPORT_SHOTS:
            return Choices{{3, 5, 7, 10}, 3, 0, IDS_SPORT_3_SHOTS, IDS_SPORT_10_SHOTS};
        case ITEM_METERING:
            return Choices{{0, 1, 2}, 0, 0, IDS_METERING_CENTRE, IDS_METERING_AVERAGE};
        case ITEM_POSITION_AGE:
            return Choices{{0, 5 * kMinute, 10 * kMinute, 30 * kMinute},
                           10 * kMinute,
                           2,
                           IDS_POSITION_AGE_NONE,
                           IDS_POSITION_AGE_30MIN};
        default:
            return std::nullopt;
    }
}

/// The options whose values, which are single bits, are among `offered`.
DWORD MaskOfOffered(const Choices& choices, DWORD offered) {
    DWORD mask = 0;
    for (std::size_t option = 0; option < choices.values.size(); ++option) {
        mask |= (offered & choices.values[option]) != 0 ? DWORD{1} << option : 0;
    }
    return mask;
}

}  // namespace

int CMenuSettings::GetValue(MenuItem item) const {
    const int option = m_items[item].nValue;
    if (m_withoutOption[item]) {
        return *m_withoutOption[item];
    }
    if (IsSwitch(item)) {
        return option == 0;
    }
    const std::optional<Choices> choices = ChoicesOf(item);
    return choices ? choices->ValueOf(option) : option + ValueOffset(item);
}

void CMenuSettings::SetValue(MenuItem item, int value, DWORD mask) {
    const ProfileItem* size = FindIn(kSizeItems, item);
    if (const ProfileItem* format = FindIn(kFormatItems, item); mask == kMenuAuto && (size || format)) {
        mask = size ? SizeOptionMask(size->camera, size->type) : FormatOptionMask(format->type);
    }

    m_withoutOption[item].reset();
    int& option = m_items[item].nValue;
    if (size != nullptr && !IsRecordingType(size->type)) {
        SetStillSize(item, size->camera, value, mask);
    } else if (const std::optional<Choices> choices = ChoicesOf(item)) {
        option = choices->OptionOf(value);
        if (choices->firstText != 0) {
            SetItemRange(item, choices->firstText, choices->lastText, option,
                         item == ITEM_SPORT_SHOTS ? kMenuAuto : mask);
        }
    } else if (IsSwitch(item)) {
        option = value == kNoMenuValue ? kNoMenuValue : value == 0;
    } else if (item == ITEM_CAPTURE_MODE) {
        option = ModeOptionIndex(static_cast<ProfileType>(value));
        OfferModesOfCamera();
    } else if (item == ITEM_CAMERA) {
        option = value >= MENU_CAMERA_MAIN && value <= MENU_CAMERA_MIRRORED ? value - ValueOffset(item) : 0;
    } else if (item == ITEM_BRIGHTNESS) {
        SetItemRange(item, IDS_BRIGHTNESS_MINUS_20, IDS_BRIGHTNESS_PLUS_20, value - ValueOffset(item), mask);
    } else {
        option = item == ITEM_TEMPLATE && value >= kMaxMenuOptions ? 0 : value - ValueOffset(item);
    }

    if ((size != nullptr || item == ITEM_TEMPLATE) && value != 0 && GetValue(item) != value) {
        m_withoutOption[item] = value;
    }
}

void CMenuSettings::SetItemRange(int item, UINT firstId, UINT lastId, int option, DWORD mask) {
    constexpr DWORD kOptionBits = (DWORD{1} << kMaxMenuOptions) - 1;

    if (item < 0 || item >= MENU_ITEM_COUNT || lastId < firstId) {
        return;
    }
    OsdMenuItem& entry = m_items[item];
    entry.nFirstOptionId = firstId;
    entry.nLastOptionId = lastId;
    entry.dwOptionMask = mask != kMenuAuto ? mask : (DWORD{2} << std::min<UINT>(lastId - firstId, 31)) - 1;
    if (option != kMenuAuto) {
        PickOption(static_cast<MenuItem>(item), option);
    }
    if ((entry.dwFlags & MENU_ITEM_LIST) == 0 || std::popcount(entry.dwOptionMask & kOptionBits) < 2) {
        entry.dwFlags |= MENU_ITEM_GREY;
        entry.dwIpcFlags |= MENU_ITEM_GREY;
    }
}

void CMenuSettings::SetStillSize(MenuItem item, CameraModule camera, int size, DWORD mask) {
    const UINT first = FirstStillSizeText(item);
    SetItemRange(item, first, first + OPTION_5M_CUSTOM, StillSizeOption(camera, size), mask);
}

int CMenuSettings::StillSizeOption(CameraModule camera, DWORD size) const {
    if (size == SIZE_1280x960) {
        return (SupportedSizes(Photo).Of(camera) & SIZE_1600x1200) != 0 ? OPTION_1M : OPTION_1M_LARGEST;
    }
    if (size == SIZE_2592x1944 &&
        ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\Common\\Custom5M_Resolution_For_4_3", 0) != 0) {
        return OPTION_5M_CUSTOM;
    }
    return size == SIZE_3264x2448 ? OPTION_8M : StillSizes().OptionOf(static_cast<int>(size));
}

UINT CMenuSettings::FirstStillSizeText(MenuItem item) const {
    if (m_bPortrait || item == ITEM_CONTACT_SIZE || item == ITEM_CONTACT_SIZE_2ND) {
        return IDS_PORTRAIT_SIZE_QQVGA;
    }
    const ProfileType mode = ModeOfOption(m_items[ITEM_CAPTURE_MODE].nValue);
    const bool wide = GetValue(ITEM_WIDE_SCREEN) != 0 && (mode == Photo || mode == GpsPhoto);
    return wide ? IDS_WIDE_SIZE_QQVGA : IDS_SIZE_QQVGA;
}

OfferedSizes CMenuSettings::SupportedSizes(ProfileType type) const {
    const MenuProfileInfo* profile = type <= Last ? FindProfileOfType(type) : nullptr;
    return profile != nullptr ? profile->SupportCaptSize : OfferedSizes{};
}

DWORD CMenuSettings::VideoSizeMask(DWORD sizes) {
    return MaskOfOffered(VideoSizes(), sizes);
}

DWORD CMenuSettings::StillSizeMask(CameraModule camera, DWORD sizes) const {
    DWORD mask = 0;
    for (const DWORD size : {SIZE_160x120, SIZE_320x240, SIZE_352x288, SIZE_640x480, SIZE_1280x960, SIZE_1600x1200,
                             SIZE_2048x1536, SIZE_2592x1944}) {
        mask |= (sizes & size) != 0 ? DWORD{1} << StillSizeOption(camera, size) : 0;
    }
    return mask;
}

DWORD CMenuSettings::SizeOptionMask(CameraModule camera, ProfileType type) const {
    const DWORD sizes = SupportedSizes(type).Of(camera);
    return IsRecordingType(type) ? VideoSizeMask(sizes) : StillSizeMask(camera, sizes);
}

DWORD CMenuSettings::FormatOptionMask(ProfileType type) const {
    constexpr DWORD kAlwaysOffered = 0x1;
    const MenuProfileInfo* profile = type <= Last ? FindProfileOfType(type) : nullptr;
    return kAlwaysOffered | (profile != nullptr ? MaskOfOffered(Formats(type), profile->EncodeFormat) : 0);
}

int CMenuSettings::ModeOptionIndex(ProfileType type) {
    return type <= Last ? static_cast<int>(std::ranges::find(kModesByOption, type) - kModesByOption) : 0;
}

ProfileType CMenuSettings::ModeOfOption(int option) {
    return option >= 0 && option < std::ssize(kModesByOption) ? kModesByOption[option] : Photo;
}
