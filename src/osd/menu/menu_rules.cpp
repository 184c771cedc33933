// The rules by which the value of one item limits, forces or greys another.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "osd/menu/menu_settings.h"
#include "platform/core/text.h"

namespace {

// Goes with FORMAT_JPEG in both places where the photo format is forced.
constexpr DWORD kJpegOnly = 0x1;
constexpr DWORD kEnabledList = MENU_ITEM_LIST | MENU_ITEM_COMMON;
constexpr DWORD kSensorHasSecondCamera = 0x1000;

enum FileNameOption : int { FILE_NAME_PLAIN = 0, FILE_NAME_WITH_DATE = 1 };

/// 0 when none is offered.
int FirstOffered(DWORD offered, std::initializer_list<DWORD> sizes) {
    // The order of the sizes is the order of preference. A size of 0 shares no bit with the offer
    // and is passed over.
    const auto* found = std::ranges::find_if(sizes, [offered](DWORD size) { return (offered & size) != 0; });
    return found != sizes.end() ? static_cast<int>(*found) : 0;
}

}  // namespace

// The order matters: the request flag selects which flag word the grey rules use, and the user's
// file name type must be kept before ForceFileNameType overwrites it. The caller gets a reference
// to the stored layout, and EndEditing closes the session.
const OsdMenuPageLayout& CMenuSettings::BeginEditing(bool forRequest, CameraModule camera) {
    m_bForRequest = forRequest;
    m_nUserFileNameType = m_items[ITEM_FILE_NAME].nValue;
    ForceFileNameType();
    ApplyTouchFocusRule();
    RefreshAvailability();
    return SelectLayout(camera);
}

void CMenuSettings::EndEditing() {
    // Ends a forced file name type. A type that the user committed meanwhile is in
    // m_nUserFileNameType too, so it survives.
    PickOption(ITEM_FILE_NAME, m_nUserFileNameType);
}

// Shortens the stored layout itself. Calling it again is harmless, as an item already gone is
// simply not found.
const OsdMenuPageLayout& CMenuSettings::SelectLayout(CameraModule camera) {
    OsdMenuPageLayout& layout = m_layouts.Select(ModeOfOption(m_items[ITEM_CAPTURE_MODE].nValue), camera);
    if (m_bForRequest) {
        RemoveFromLayout(ITEM_QUICK_SEND_CONTACT, layout);
        RemoveFromLayout(ITEM_HELP, layout);
    }
    if (m_bForcedSound) {
        RemoveFromLayout(ITEM_SHUTTER_SOUND, layout);
    }
    if ((ReadRegDwordOr(u"Drivers\\BuiltIn\\Camera\\SensorType", 0) & kSensorHasSecondCamera) == 0) {
        RemoveFromLayout(ITEM_CAMERA, layout);
    }
    return layout;
}

// Brings the limits and grey flags in line with the present values, storages and host. It runs
// when editing begins and again before a row is chosen.
void CMenuSettings::RefreshAvailability() {
    LimitPhotoFormat();
    ApplyEffectRule();
    ApplyVideoSizesRule();
    ApplyShareSizesRule(ShareSizes::All);
    ApplyUploadRule();
    // With fewer than two storages there is nothing to choose.
    SetGrey(ITEM_STORAGE, m_storages.size() < 2);
    if (FindProfileOfType(ProfileType::Theme) != nullptr) {
        // The theme size follows from the chosen template, so its row just informs.
        SetGrey(ITEM_THEME_SIZE, true);
    }
}

void CMenuSettings::ApplyOptionRules() {
    const int size = GetValue(ITEM_PHOTO_SIZE);
    // BMP is kept for these three sizes alone. With 1280x960 chosen, for example, the format
    // changes to JPEG.
    const bool fitsBitmap = size == SIZE_160x120 || size == SIZE_320x240 || size == SIZE_640x480;
    if (FindProfileOfType(ProfileType::Photo) != nullptr && GetValue(ITEM_PHOTO_FORMAT) == FORMAT_BMP && !fitsBitmap) {
        SetValue(ITEM_PHOTO_FORMAT, FORMAT_JPEG, kJpegOnly);
    }
    ApplyVideoSizesRule();
    ApplyShareSizesRule(ShareSizes::OnlyForbidden);
    SetGrey(ITEM_WHITE_BALANCE, HasEffectChosen());
    OfferModesOfCamera();
}

// Call it after the new value is stored, since the rules read it back from the items. Items
// without a case affect no others here.
void CMenuSettings::OnValueCommitted(MenuItem item) {
    switch (item) {
        case ITEM_EFFECT:
            ApplyEffectRule();
            break;
        case ITEM_TOUCH_FOCUS:
            ApplyTouchFocusRule();
            break;
        case ITEM_VIDEO_FORMAT:
            ApplyVideoSizesRule();
            break;
        case ITEM_SHARE_FORMAT:
            ApplyShareSizesRule(ShareSizes::OnlyForbidden);
            break;
        case ITEM_WIDE_SCREEN:
            ApplyWideScreenRule();
            break;
        case ITEM_FILE_NAME:
            // Forced types go through PickOption and do not come by here, so this remains the
            // user's own choice.
            m_nUserFileNameType = m_items[item].nValue;
            break;
        case ITEM_STORAGE:
            // File numbers belong to a storage, and the storage's name may also force the file
            // name type, so both are renewed.
            m_host.LoadFileNumbers(GetValue(item));
            ForceFileNameType();
            break;
        case ITEM_TEMPLATE_SOURCE:
            // Changing the source can shorten the list: if it drops from eight templates to three,
            // template 5 is no longer listed and the first one takes its place.
            if (m_items[ITEM_TEMPLATE].nValue >= ListedTemplateCount()) {
                PickOption(ITEM_TEMPLATE, 0);
            }
            break;
        default:
            break;
    }
}

void CMenuSettings::OfferModesOfCamera() {
    SetItemRange(ITEM_CAPTURE_MODE, IDS_MODE_PHOTO, IDS_MODE_VIDEO_SHARE, kMenuAuto,
                 GetValue(ITEM_CAMERA) == MENU_CAMERA_MAIN ? m_dwModeMask : m_dwModeMask2nd);
}

void CMenuSettings::LimitPhotoFormat() {
    if (FindProfileOfType(ProfileType::Photo) == nullptr) {
        return;
    }
    // These two sizes leave no choice but JPEG. With other sizes the present format is written
    // back without that mask.
    if (const int size = GetValue(ITEM_PHOTO_SIZE); size == SIZE_1280x960 || size == SIZE_1600x1200) {
        SetValue(ITEM_PHOTO_FORMAT, FORMAT_JPEG, kJpegOnly);
    } else {
        SetValue(ITEM_PHOTO_FORMAT, GetValue(ITEM_PHOTO_FORMAT));
    }
}

bool CMenuSettings::HasEffectChosen() const {
    return m_items[ITEM_EFFECT].nValue != 0;
}

// A chosen effect greys both items, and going back to effect 0 frees them again.
void CMenuSettings::ApplyEffectRule() {
    SetGrey(ITEM_WHITE_BALANCE, HasEffectChosen());
    SetGrey(ITEM_ADJUSTMENTS, HasEffectChosen());
}

void CMenuSettings::ApplyVideoSizesRule() {
    const auto profile = std::ranges::find(m_profiles, ProfileType::Video, &MenuProfileInfo::CaptureType);
    if (profile == m_profiles.end()) {
        return;
    }
    OfferedSizes& sizes = profile->SupportCaptSize;
    // The host's answer for the present format is written into the profile and replaces the sizes
    // read from the registry. Without an answer the earlier sizes stay.
    sizes = m_host.GetRecordableSizes(GetValue(ITEM_VIDEO_FORMAT)).value_or(sizes);
    for (const auto& [item, offered] : {std::pair{ITEM_VIDEO_SIZE, sizes.main}, {ITEM_VIDEO_SIZE_2ND, sizes.second}}) {
        const auto current = static_cast<DWORD>(GetValue(item));
        const int size =
            FirstOffered(offered, {current, SIZE_VIDEO_640x480, SIZE_352x288, SIZE_320x240, SIZE_176x144, SIZE_128x96});
        SetValue(item, size, VideoSizeMask(offered));
    }
}

void CMenuSettings::ApplyShareSizesRule(ShareSizes which) {
    constexpr DWORD kSizesOf3gp = SIZE_128x96 | SIZE_176x144 | SIZE_352x288;

    if (FindProfileOfType(ProfileType::VideoShare) == nullptr) {
        return;
    }
    // 3GP admits three sizes, and other formats add 320x240. Say 3GP is chosen while the size is
    // 320x240 and the camera offers 320x240 and 176x144: the size is forbidden, 352x288 is not
    // offered, so 176x144 is taken.
    const bool is3gp = GetValue(ITEM_SHARE_FORMAT) == FORMAT_3GP;
    const DWORD allowed = is3gp ? kSizesOf3gp : kSizesOf3gp | SIZE_320x240;
    const OfferedSizes sizes = SupportedSizes(ProfileType::VideoShare);
    for (const auto& [item, offered] : {std::pair{ITEM_SHARE_SIZE, sizes.main}, {ITEM_SHARE_SIZE_2ND, sizes.second}}) {
        const int current = GetValue(item);
        const bool forbidden = is3gp && (current & kSizesOf3gp) == 0;
        // With All, a permitted size is written back as well, which renews the list of sizes on
        // offer. OnlyForbidden leaves such an item untouched.
        if (forbidden || which == ShareSizes::All) {
            const int size = forbidden ? FirstOffered(offered, {SIZE_352x288, SIZE_176x144, SIZE_128x96}) : current;
            SetValue(item, size, VideoSizeMask(offered & allowed));
        }
    }
}

/// What is uploaded at once is neither reviewed nor asked about.
void CMenuSettings::ApplyUploadRule() {
    const bool uploadsAtOnce = m_host.IsUploadModeAllowed() && GetValue(ITEM_UPLOAD_OPERATOR) != 0;
    for (const MenuItem item : {ITEM_UPLOAD_REMINDER, ITEM_REVIEW}) {
        // Both flag words change, whereas SetGrey changes just the one in use. The rule thus holds
        // for requests and normal editing alike.
        for (DWORD* flags : {&m_items[item].dwFlags, &m_items[item].dwIpcFlags}) {
            *flags = uploadsAtOnce ? *flags | MENU_ITEM_GREY : *flags & ~DWORD{MENU_ITEM_GREY};
        }
    }
}

/// With touch focus the camera meters where it focuses.
void CMenuSettings::ApplyTouchFocusRule() {
    if (GetValue(ITEM_TOUCH_FOCUS) != 0) {
        // The range begins and ends with the same text, so metering has no other text to show
        // while touch focus is on.
        SetItemRange(ITEM_METERING, IDS_METERING_TOUCH, IDS_METERING_TOUCH, 0, kMenuAuto);
    } else {
        SetValue(ITEM_METERING, GetValue(ITEM_METERING));
        // The flags are assigned whole instead of being changed bit by bit, so nothing set on the
        // item earlier remains.
        m_items[ITEM_METERING].dwFlags = kEnabledList;
    }
}

/// The sizes stay, but take the texts of the other shape.
void CMenuSettings::ApplyWideScreenRule() {
    constexpr DWORD kSecondCameraSizes = SIZE_320x240 | SIZE_640x480;

    const bool gps = ModeOfOption(m_items[ITEM_CAPTURE_MODE].nValue) == ProfileType::GpsPhoto;
    const OfferedSizes sizes = SupportedSizes(gps ? ProfileType::GpsPhoto : ProfileType::Photo);
    const MenuItem item = gps ? ITEM_GPS_SIZE : ITEM_PHOTO_SIZE;
    // The value is passed back as it is; the mask is what gets rebuilt, without 352x288 for the
    // main camera.
    SetValue(item, GetValue(item), StillSizeMask(CameraModule::Main, sizes.main & ~DWORD{SIZE_352x288}));
    if (!gps) {
        SetValue(ITEM_PHOTO_SIZE_2ND, GetValue(ITEM_PHOTO_SIZE_2ND),
                 StillSizeMask(CameraModule::Second, sizes.second & kSecondCameraSizes));
    }
}

// Needs the mode, the storage list and the chosen storage to be up to date, as it compares the
// storage by its displayed name. Video share comes first and wins over the card.
void CMenuSettings::ForceFileNameType() {
    const std::u16string storage = OptionValueText(ITEM_STORAGE);
    std::optional<int> forced;
    if (ModeOfOption(m_items[ITEM_CAPTURE_MODE].nValue) == ProfileType::VideoShare) {
        forced = FILE_NAME_WITH_DATE;
    } else if (m_dcimCard && (EqualsNoCase(storage, *m_dcimCard) || EqualsNoCase(storage, *m_dcimCard + u"2"))) {
        forced = FILE_NAME_PLAIN;
    }
    PickOption(ITEM_FILE_NAME, forced.value_or(m_nUserFileNameType));
    // Tests whether a type is forced, not which one: FILE_NAME_PLAIN is 0 and still greys the
    // item.
    m_items[ITEM_FILE_NAME].dwFlags = forced ? DWORD{MENU_ITEM_GREY} : kEnabledList;
}
