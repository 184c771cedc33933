// Moves the settings into the menu before it opens, and back while it is open and when it closes.

#include <algorithm>

#include "app/camera_app.h"
#include "app/screen/about_page.h"
#include "foundation/path_helpers.h"
#include "foundation/storage_cards.h"

namespace {

using enum ProfileType;

// The value of ITEM_RECORD_LIMIT that stands for no limit. Other values are positions in the
// record limit list, so ApplyMenuRecording tests for this one before it adds the value to
// IDC_CMD_MMS_LIMIT_FIRST.
constexpr int kNoLimitOption = 7;
// FLICKER_50_HZ | FLICKER_60_HZ, that is 2 | 4, which leaves out FLICKER_AUTO with its value of 1.
constexpr DWORD kFlickerWithoutAuto = 0x6;

/// The items that hold a profile's sizes and format.
struct ProfileItems {
    ProfileType type;
    // Empty for Theme, which therefore has only its format copied.
    std::optional<MenuItem> size;
    // Having an item here is not enough: ForEachSize also wants PROPERTY_SECOND_CAMERA on the
    // profile.
    std::optional<MenuItem> secondSize;
    MenuItem format;
};

// Drives both FillMenuProfiles and ApplyMenuProfiles, so a row added here is copied in both
// directions. A row whose type has no loaded profile is skipped by both.
constexpr ProfileItems kProfileItems[] = {
    {Photo, ITEM_PHOTO_SIZE, ITEM_PHOTO_SIZE_2ND, ITEM_PHOTO_FORMAT},
    {Video, ITEM_VIDEO_SIZE, ITEM_VIDEO_SIZE_2ND, ITEM_VIDEO_FORMAT},
    {MmsVideo, ITEM_MMS_SIZE, ITEM_MMS_SIZE_2ND, ITEM_MMS_FORMAT},
    {VideoShare, ITEM_SHARE_SIZE, ITEM_SHARE_SIZE_2ND, ITEM_SHARE_FORMAT},
    {Contact, ITEM_CONTACT_SIZE, ITEM_CONTACT_SIZE_2ND, ITEM_CONTACT_FORMAT},
    {Theme, std::nullopt, std::nullopt, ITEM_THEME_FORMAT},
    {Panorama, ITEM_PANORAMA_SIZE, std::nullopt, ITEM_PANORAMA_FORMAT},
    {Sport, ITEM_SPORT_SIZE, std::nullopt, ITEM_SPORT_FORMAT},
    {Burst, ITEM_BURST_SIZE, std::nullopt, ITEM_BURST_FORMAT},
    {GpsPhoto, ITEM_GPS_SIZE, std::nullopt, ITEM_GPS_FORMAT},
};

/// Calls `visit(item, size)` for each size of the profile that the menu holds.
template <typename Visitor>
void ForEachSize(const ProfileItems& items, CaptureProfile& profile, Visitor visit) {
    if (items.size) {
        // The visitor gets the profile's own element and not a copy. ApplyMenuProfiles takes it by
        // reference to write the chosen size, while FillMenuProfiles takes it by value.
        visit(*items.size, profile.CaptSize[CameraModule::Main]);
    }
    if (items.secondSize && profile.Has(PROPERTY_SECOND_CAMERA)) {
        visit(*items.secondSize, profile.CaptSize[CameraModule::Second]);
    }
}

/// Copies a setting into its item.
struct ToMenu {
    CMenuSettings& menu;
    PreferenceValues& values;

    // Two overloads let one list of copy calls mix whole members with bit fields: a member pointer
    // lands here, a Preference in the one below.
    template <typename T>
    void operator()(MenuItem item, T PreferenceValues::*member) const {
        menu.SetValue(item, static_cast<int>(values.*member));
    }
    template <typename T>
    void operator()(MenuItem item, Preference<T> field) const {
        menu.SetValue(item, static_cast<int>(values.Get(field)));
    }
};

/// Copies an item into its setting.
struct FromMenu {
    const CMenuSettings& menu;
    PreferenceValues& values;

    template <typename T>
    void operator()(MenuItem item, T PreferenceValues::*member) const {
        // The menu holds plain integers, so the cast brings the value back to the member's own
        // type. For a BYTE such as chJpegQuality it keeps only the low eight bits.
        values.*member = static_cast<T>(menu.GetValue(item));
    }
    template <typename T>
    void operator()(MenuItem item, Preference<T> field) const {
        values.Put(field, static_cast<T>(menu.GetValue(item)));
    }
};

/// The settings that are copied as they are, in either direction.
template <typename Copy>
void CopyCommonSettings(const Copy& copy) {
    // The direction lies in the functor alone: ToMenu fills the items and FromMenu reads them
    // back, so a line added here works both ways. White balance, effect, metering and backlight
    // stay out, because changing them also has to act on the device and is done by functions of
    // their own.
    copy(ITEM_QUALITY, &PreferenceValues::chJpegQuality);
    // Two items share nShootOption. The flag that picks one here is the same that makes
    // PruneMenuItems remove the other, so the copy deals with the item that is left in the menu.
    copy(copy.values.bNaviShootOption ? ITEM_NAVI_SHOOT_OPTION : ITEM_SHOOT_OPTION, &PreferenceValues::nShootOption);
    copy(ITEM_WIDE_SCREEN, &PreferenceValues::bWideScreen);
    copy(ITEM_TOUCH_FOCUS, &PreferenceValues::bSelectiveFocus);
    copy(ITEM_SHUTTER_SOUND, pref::kShutterSound);
    copy(ITEM_GRID, pref::kGrid);
    copy(ITEM_REVIEW, pref::kReviewTimer);
    copy(ITEM_FILE_NAME, pref::kFilenameType);
    copy(ITEM_PHOTO_COUNTER, &PreferenceValues::nNextPhotoNumber);
    copy(ITEM_VIDEO_COUNTER, &PreferenceValues::nNextVideoNumber);
    copy(ITEM_RECORD_AUDIO, pref::kRecordAudio);
    copy(ITEM_QUICK_SEND_CONTACT, &PreferenceValues::bQuickSendContact);
    copy(ITEM_UPLOAD_OPERATOR, &PreferenceValues::bUploadOperator);
    copy(ITEM_UPLOAD_REMINDER, &PreferenceValues::bUploadReminder);
    copy(ITEM_LITE_UPLOAD_REMINDER, &PreferenceValues::bUploadOperatorLiteReminder);
    copy(ITEM_ISO, &PreferenceValues::nIso);
}

/// The same for the settings that only one type of profile has.
template <typename Copy>
void CopySettingsOf(ProfileType type, const Copy& copy) {
    // The callers get here only after FindProfile has found the type, so items of a profile that
    // the phone lacks do not overwrite settings.
    switch (type) {
        case Theme:
            copy(ITEM_TEMPLATE_SOURCE, pref::kTemplateGroup);
            break;
        case Panorama:
            copy(ITEM_PANORAMA_DIRECTION, pref::kPanDirection);
            copy(ITEM_PANORAMA_SHOTS, pref::kPanoramaShots);
            copy(ITEM_AUTO_STITCH, pref::kAutoStitch);
            break;
        case Sport:
            copy(ITEM_SPORT_INTERVAL, &PreferenceValues::nSportInterval);
            copy(ITEM_SPORT_SHOTS, pref::kSportCount);
            break;
        case Burst:
            copy(ITEM_BURST_INTERVAL, &PreferenceValues::nBurstInterval);
            break;
        case GpsPhoto:
            copy(ITEM_GPS_COUNTER, &PreferenceValues::nNextGpsNumber);
            copy(ITEM_POSITION_AGE, &PreferenceValues::nPositionMaxAge);
            break;
        default:
            break;
    }
}

/// The format that a still profile takes when `chosen` is its item's value.
DWORD StillFormatFor(const CaptureProfile& profile, DWORD chosen) {
    // Size codes are tested as bits, so one AND tells whether the main camera's size is among
    // these five.
    constexpr DWORD kTooLargeForBitmap =
        SIZE_1280x960 | SIZE_1600x1200 | SIZE_2048x1536 | SIZE_2592x1944 | SIZE_3264x2448;
    const ProfileType type = profile.CaptureType;
    // Theme and GpsPhoto keep the chosen format at any size, Photo only below the listed sizes. A
    // Photo at SIZE_1600x1200 becomes FORMAT_JPEG whatever the item says, and so does a Panorama,
    // Sport or Burst profile at any size.
    const bool mayChoose = type == Theme || type == GpsPhoto ||
                           (type == Photo && (profile.CaptSize[CameraModule::Main] & kTooLargeForBitmap) == 0);
    return mayChoose ? chosen : FORMAT_JPEG;
}

/// Nothing for a format that the type cannot record.
std::optional<UINT> FormatCommandFor(ProfileType type, DWORD format) {
    constexpr std::pair<DWORD, UINT> kCommands[] = {
        {FORMAT_AVI, IDC_CMD_VIDEO_FORMAT_8},          {FORMAT_MP4, IDC_CMD_VIDEO_FORMAT_16},
        {FORMAT_3GP, IDC_CMD_VIDEO_FORMAT_32},         {FORMAT_3G2, IDC_CMD_VIDEO_FORMAT_4096},
        {FORMAT_MESSAGING, IDC_CMD_VIDEO_FORMAT_8192},
    };
    const auto* found = std::ranges::find(kCommands, format, &std::pair<DWORD, UINT>::first);
    // MmsVideo is refused AVI although the table has a command for it. With nothing returned,
    // ApplyMenuRecording sends no format command.
    if (found == std::end(kCommands) || (type == MmsVideo && format == FORMAT_AVI)) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

// ---- Into the menu

void CVqCameraApp::FillMenuFromSettings() {
    COsdMenuControl& menu = *m_pOsdMenu;
    const ToMenu copy{menu, m_Preferences};
    menu.SetValue(ITEM_SELF_TIMER, static_cast<int>(m_dwShootOptions.Get(kSelfTimer)));
    // The menu counts flash modes from 0, with off first. ApplyMenuCommonSettings adds
    // CAMERA_FLASH_OFF again, so the two must change together.
    menu.SetValue(ITEM_FLASH, m_nFlashMode - CAMERA_FLASH_OFF);
    menu.SetValue(ITEM_FLASH_2, m_nFlashMode - CAMERA_FLASH_OFF);
    // While the controls are shown for a time, ResumeHidingControls has replaced AutoHide by
    // Normal. The menu must still show the user's choice, which m_bUIShown gives away.
    menu.SetValue(ITEM_OSD_SHOW_MODE, static_cast<int>(m_bUIShown ? OsdShowMode::AutoHide : m_dwOsdShowMode));
    copy(ITEM_WHITE_BALANCE, &PreferenceValues::byWhiteBalance);
    copy(ITEM_EFFECT, &PreferenceValues::byEffect);
    copy(ITEM_METERING, pref::kMetering);
    copy(ITEM_KEEP_BACKLIGHT, &PreferenceValues::bKeepBacklight);
    CopyCommonSettings(copy);
    // Without the option the item gets kNoMenuValue, and ApplyMenuDateStamp checks the same flag
    // before it believes the item.
    menu.SetValue(ITEM_DATE_STAMP,
                  m_dwOptionFlags.Has(OPTION_DATE_STAMP) ? m_Preferences.Get(pref::kDateStamp) : kNoMenuValue);
    // The last argument depends on whether automatic flicker is allowed; if not, only the bits for
    // 50 and 60 Hz are passed.
    menu.SetValue(ITEM_FLICKER, m_Preferences.byFlicker,
                  m_Preferences.Get(pref::kAutoFlickerAllowed) ? DWORD{kMenuAuto} : kFlickerWithoutAuto);
    // The item runs opposite to the setting: 0 gives 1, and 1 would give 0.
    menu.SetValue(ITEM_UPLOAD_OPTION, 1 - m_Preferences.nAlwaysZero);
    menu.SetValue(ITEM_BRIGHTNESS, m_Preferences.nLevel[ADJUST_BRIGHTNESS]);
    // The modes depend on the camera, and the texts of the sizes on the mode.
    menu.SetValue(ITEM_CAMERA, MenuCameraInUse());
    menu.SetValue(ITEM_CAPTURE_MODE, static_cast<int>(CurrentType()));
    FillMenuProfiles();
    FillMenuStorages();
    ShowLevelsInMenu();
    menu.SetAboutInfo({kVersionMajor, kVersionMinor, GetBuildDateNumber(), GetBuildTimeNumber()});
}

// The mirror flag counts only while the second camera is active; with the main camera it is
// ignored, whatever its value.
MenuCamera CVqCameraApp::MenuCameraInUse() const {
    return IsMainCameraActive() ? MENU_CAMERA_MAIN : m_bSecondMirror ? MENU_CAMERA_MIRRORED : MENU_CAMERA_SECOND;
}

void CVqCameraApp::FillMenuStorages() {
    // Cards may have come or gone since the last time, so the list is read anew before names and
    // index are taken from it.
    m_StorageList.Enumerate();
    std::vector<std::u16string> names;
    for (int index = 0; index < std::min(m_StorageList.GetCount(), kMaxMenuStorages); ++index) {
        names.push_back(m_StorageList.GetName(index));
    }
    // This changes the setting itself, not just the menu. With two names the valid indices are 0
    // and 1, so a stored index of 2, perhaps of a removed card, falls back to the main memory.
    if (StorageIndex() >= std::ssize(names)) {
        m_Preferences.Put(pref::kStorageIndex, kMainMemoryStorage);
    }
    m_pOsdMenu->SetStorageList(std::move(names));
    m_pOsdMenu->SetValue(ITEM_STORAGE, StorageIndex());
}

void CVqCameraApp::FillMenuProfiles() {
    COsdMenuControl& menu = *m_pOsdMenu;
    for (const ProfileItems& items : kProfileItems) {
        // Items of a type without a profile are left as they are.
        if (CaptureProfile* profile = FindProfile(items.type)) {
            ForEachSize(items, *profile,
                        [&](MenuItem item, DWORD size) { menu.SetValue(item, static_cast<int>(size)); });
            menu.SetValue(items.format, static_cast<int>(profile->CaptureFormat));
            CopySettingsOf(items.type, ToMenu{menu, m_Preferences});
        }
    }
    if (const CaptureProfile* video = FindProfile(Video)) {
        // The list is loaded for the Video profile first, because m_RecordLimits.selected is read
        // right after and the current profile may be another one.
        LoadRecordLimitList(FindCaptureModeIndex(Video));
        menu.SetValue(ITEM_RECORD_LIMIT, video->dwRecLimit.enabled ? m_RecordLimits.selected : kNoLimitOption);
    }
    if (FindProfile(Theme) != nullptr) {
        FillMenuTemplates();
    }
}

void CVqCameraApp::FillMenuTemplates() {
    std::vector<MenuTemplate> templates;
    int inMainMemory = 0;
    // The entries keep their order, so an item's value is also an index into m_Templates.
    // ApplyMenuTemplate relies on this when it calls GetAt.
    for (const TemplateEntry& entry : m_Templates.GetEntries()) {
        templates.push_back({GetFileTitleStr(entry.strFileName), entry.geometry.dwSizeClass});
        inMainMemory += CamGFunc::IsOnStorageCard(entry.strFolder) ? 0 : 1;
    }
    m_pOsdMenu->SetTemplateList(std::move(templates), inMainMemory);
    // If the current frame file is not in the list, as can happen after the source was changed,
    // the first entry is selected.
    m_pOsdMenu->SetValue(ITEM_TEMPLATE, m_Templates.IndexOf(m_Theme.strFrameFile).value_or(0));
}

void CVqCameraApp::PruneMenuItems() {
    const bool liteUpload = m_Preferences.bUploadOperatorLite;
    // The ordinary upload items stay only when upload is on, no request is being served in
    // MODE_IPC, and the lite variant is off. The lite variant has a single reminder item of its
    // own, removed below when it is off.
    if (!m_Preferences.bUpload || InMode(MODE_IPC) || liteUpload) {
        for (const MenuItem item : {ITEM_UPLOAD_REMINDER, ITEM_UPLOAD_OPERATOR, ITEM_UPLOAD_OPTION}) {
            m_pOsdMenu->RemoveItem(item);
        }
    }
    if (!liteUpload) {
        m_pOsdMenu->RemoveItem(ITEM_LITE_UPLOAD_REMINDER);
    }
    m_pOsdMenu->RemoveItem(m_Preferences.bNaviShootOption ? ITEM_SHOOT_OPTION : ITEM_NAVI_SHOOT_OPTION);
}

// ---- While it is open

void CVqCameraApp::ApplyMenuLiveChanges() {
    const COsdMenuControl& menu = *m_pOsdMenu;
    // The items are compared with the settings, so an unchanged one causes no search and no camera
    // call. That matters because this runs while the menu is open.
    if (const DWORD group = menu.GetValue(ITEM_TEMPLATE_SOURCE); group != m_Preferences.Get(pref::kTemplateGroup)) {
        m_Preferences.Put(pref::kTemplatesOnCards, group != 0);
        // The search must follow the new setting and precede FillMenuTemplates, which builds the
        // menu's list from m_Templates.
        SearchTemplates();
        FillMenuTemplates();
    }
    if (const int balance = menu.GetValue(ITEM_WHITE_BALANCE); balance != m_Preferences.byWhiteBalance) {
        ChangeWhiteBalance(true, static_cast<BYTE>(balance));
    }
    ApplyMenuColorEffect();
    // Here the setting is written directly and then sent to the camera, whereas white balance and
    // metering leave both to the function they call.
    if (const int flicker = menu.GetValue(ITEM_FLICKER); flicker != m_Preferences.byFlicker) {
        m_Preferences.byFlicker = static_cast<BYTE>(flicker);
        SetCameraProperty(CAMERA_FLICKER, LONG{flicker});
    }
    ApplyMenuMetering();
    if (const LONG level = menu.GetValue(ITEM_BRIGHTNESS); level != m_Preferences.nLevel[ADJUST_BRIGHTNESS]) {
        m_Preferences.nLevel[ADJUST_BRIGHTNESS] = level;
        ChangeBrightness(Direction::Next, level);
    }
    if (HasSecondCamera()) {
        ApplyMenuCamera();
    }
}

void CVqCameraApp::ApplyMenuColorEffect() {
    constexpr LONG kEffectOff = 240;
    constexpr BYTE kEffectsToSwitchOff[] = {2, 4, 8};

    const auto effect = static_cast<BYTE>(m_pOsdMenu->GetValue(ITEM_EFFECT));
    // The new effect is stored at once and the old one kept, since switching off needs to know
    // what was on.
    const BYTE old = std::exchange(m_Preferences.byEffect, effect);
    if (old == effect) {
        return;
    }
    if (std::ranges::count(kEffectsToSwitchOff, old) != 0) {
        // Each of these effects has its own value for off: 2 gives 240 + 1 = 241, 4 gives 242 and
        // 8 gives 244. It is sent before the new effect is applied.
        SetCameraProperty(CAMERA_EFFECT, kEffectOff + old / 2);
    }
    m_Preferences.byColorSelector = SELECT_EFFECT;
    // Without an effect the colours are ruled by the white balance again, so the menu's balance is
    // applied anew instead of the effect.
    if (effect == kNoEffect) {
        ChangeWhiteBalance(true, static_cast<BYTE>(m_pOsdMenu->GetValue(ITEM_WHITE_BALANCE)));
    } else {
        ApplySensorProperties(SensorSetup::Color, false);
    }
}

void CVqCameraApp::ApplyMenuMetering() {
    // The item is compared with the setting and not with its last value. A refused change
    // therefore still differs, and the next call tries it again.
    if (const DWORD metering = m_pOsdMenu->GetValue(ITEM_METERING); metering != m_Preferences.Get(pref::kMetering)) {
        SetMeteringArea(true, metering);
    }
}

void CVqCameraApp::ApplyMenuCamera() {
    // Taken before the state is changed, as MenuCameraInUse reads the very fields that are written
    // below.
    const MenuCamera before = MenuCameraInUse();
    const int chosen = m_pOsdMenu->GetValue(ITEM_CAMERA);
    m_dwCameraState.Put(kCameraModule, chosen == MENU_CAMERA_MAIN ? CameraModule::Main : CameraModule::Second);
    // Mirroring needs the maker's switch too. If MENU_CAMERA_MIRRORED is chosen without it, the
    // camera in use is MENU_CAMERA_SECOND.
    m_bSecondMirror = chosen == MENU_CAMERA_MIRRORED && m_Maker.Enable2ndCameraWithMirror;
    m_pOsdMenu->OfferModesOfCamera();
    SwitchCamera(false, MenuCameraInUse() != before);
}

// ---- When it closes

void CVqCameraApp::ApplyMenuOnClose() {
    // Size and shot count are noted first, because the steps below overwrite them and the end of
    // this method compares old with new.
    const DWORD oldSize = CurrentSizeCode();
    const int oldSportCount = m_Preferences.Get(pref::kSportCount);

    ApplyMenuCommonSettings();
    ApplyMenuDateStamp();
    // ChooseStorage takes an index into this list, so the list is brought up to date first.
    m_StorageList.Enumerate();
    ChooseStorage(m_pOsdMenu->GetValue(ITEM_STORAGE));
    ApplyMenuBacklight();
    // The timer setting has just been copied from its item by ApplyMenuCommonSettings, so this
    // must not move above it.
    SetReviewTimer(m_Preferences.Get(pref::kReviewTimer));
    ApplyMenuProfiles();
    // Without a Theme profile the template item was never filled, and the && keeps it from being
    // read.
    const bool templateChanged = FindProfile(Theme) != nullptr && ApplyMenuTemplate();
    SendIso();
    ResumeHidingControls();

    const int chosen = FindCaptureModeIndexByBit(m_pOsdMenu->GetValue(ITEM_CAPTURE_MODE));
    // The short way resumes the preview as it was. A new mode, a new size or another number of
    // sport shots needs the full mode selection, and Panorama takes it every time.
    if (chosen == CurrentProfileIndex() && CurrentSizeCode() == oldSize && CurrentType() != Panorama &&
        m_Preferences.Get(pref::kSportCount) == oldSportCount) {
        ResumeProfileAfterMenu(templateChanged);
    } else {
        Invalidate();
        OnCommand(IDC_CMD_SELECT_MODE_BY_INDEX + chosen);
    }
}

void CVqCameraApp::ApplyMenuCommonSettings() {
    const COsdMenuControl& menu = *m_pOsdMenu;
    m_dwShootOptions.Put(kSelfTimer, static_cast<SelfTimer>(menu.GetValue(ITEM_SELF_TIMER)));
    m_nFlashMode = static_cast<CameraFlashMode>(menu.GetValue(ITEM_FLASH) + CAMERA_FLASH_OFF);
    m_dwOsdShowMode = static_cast<OsdShowMode>(menu.GetValue(ITEM_OSD_SHOW_MODE));
    // This brings in bSelectiveFocus, so it has to come before touch focus is set up from it.
    CopyCommonSettings(FromMenu{menu, m_Preferences});

    m_FocusSelect.Enable(m_Preferences.bSelectiveFocus);
    // The camera follows what m_FocusSelect reports after Enable, not the setting itself.
    SetCameraProperty(CAMERA_FOCUS_MECHANISM,
                      LONG{m_FocusSelect.IsEnabled() ? FOCUS_MECHANISM_TOUCH : FOCUS_MECHANISM_NORMAL});
    // A metering that was chosen while touch focus was still in force has been refused so far.
    ApplyMenuMetering();
}

void CVqCameraApp::ApplyMenuDateStamp() {
    const bool wanted = m_pOsdMenu->GetValue(ITEM_DATE_STAMP) != 0;
    if (!m_dwOptionFlags.Has(OPTION_DATE_STAMP) || wanted == m_Preferences.Get(pref::kDateStamp)) {
        return;
    }
    m_DateStamp.Free();
    // The setting is on only if the stamp could be created for the current size; a failure leaves
    // it off. When it is switched off, Create is not called and the old stamp stays freed.
    m_Preferences.Put(pref::kDateStamp, wanted && m_DateStamp.Create(CurrentSizeCode()));
}

void CVqCameraApp::ApplyMenuBacklight() {
    const bool wanted = m_pOsdMenu->GetValue(ITEM_KEEP_BACKLIGHT) != 0;
    if (wanted && !m_Preferences.bKeepBacklight) {
        // The setting is put on before the call and, below, taken off after it, so that it is on
        // during both calls.
        m_Preferences.bKeepBacklight = true;
        KeepBackLight();
    } else if (!wanted && m_Preferences.bKeepBacklight) {
        ReleaseBacklight();  // It acts only while the setting is still on.
        m_Preferences.bKeepBacklight = false;
    }
}

void CVqCameraApp::ApplyMenuProfiles() {
    const COsdMenuControl& menu = *m_pOsdMenu;
    for (const ProfileItems& items : kProfileItems) {
        CaptureProfile* profile = FindProfile(items.type);
        if (profile == nullptr) {
            continue;
        }
        // The sizes are written before the format, because StillFormatFor reads the main camera's
        // new size to decide whether the format may be kept.
        ForEachSize(items, *profile, [&](MenuItem item, DWORD& size) { size = menu.GetValue(item); });
        // Recording formats go through commands, as a clip's format touches more than the profile;
        // a still format is simply stored.
        if (IsRecordingType(items.type)) {
            ApplyMenuRecording(items.type, menu.GetValue(items.format));
        } else {
            profile->CaptureFormat = StillFormatFor(*profile, menu.GetValue(items.format));
        }
        CopySettingsOf(items.type, FromMenu{menu, m_Preferences});
    }
    if (FindProfile(GpsPhoto) != nullptr) {
        // Has to follow the loop, which copies the chosen age from the menu into nPositionMaxAge.
        m_CameraGPS.SetValidityWindow(m_Preferences.nPositionMaxAge);
    }
}

void CVqCameraApp::ApplyMenuRecording(ProfileType type, DWORD format) {
    const int index = FindCaptureModeIndex(type);
    if (const std::optional<UINT> command = FormatCommandFor(type, format)) {
        OnCommand(*command, index);
    }
    // There is one limit item for all recording types in the table; MmsVideo is left out of it and
    // keeps its size limit.
    if (type != MmsVideo) {
        const int limit = m_pOsdMenu->GetValue(ITEM_RECORD_LIMIT);
        // The limit command counts within the list, so the list of this profile is loaded first. A
        // value of 2 then sends IDC_CMD_MMS_LIMIT_FIRST + 2, and 7 sends the command that turns
        // the limit off.
        LoadRecordLimitList(index);
        OnCommand(limit == kNoLimitOption ? IDC_CMD_MMS_LIMIT_OFF : IDC_CMD_MMS_LIMIT_FIRST + limit, index);
    }
}

bool CVqCameraApp::ApplyMenuTemplate() {
    const int index = m_pOsdMenu->GetValue(ITEM_TEMPLATE);
    const std::optional<TemplateEntry> chosen = m_Templates.GetAt(index);
    const std::optional<TemplateEntry> current = m_Templates.GetAt(m_Theme.nTemplateIndex);
    // A template is recognised by folder and file name, since a new search can move it to another
    // index. Files of the same name in the main memory and on a card count as different. If the
    // old index no longer exists, the choice is taken as new.
    if (!chosen ||
        (current && chosen->strFolder == current->strFolder && chosen->strFileName == m_Theme.strFrameFile)) {
        return false;
    }
    m_Theme.strFrameFile = chosen->strFileName;
    m_Theme.nTemplateIndex = index;
    m_Theme.bTemplateChanged = true;
    return true;
}

void CVqCameraApp::ResumeHidingControls() {
    // With the controls shown and AutoHide chosen, the mode becomes Normal until HIDE_UI_EVENT
    // comes. m_bUIShown stays set, which is how FillMenuFromSettings knows to offer AutoHide
    // again.
    if (m_bUIShown && m_dwOsdShowMode == OsdShowMode::AutoHide && m_bRearmHideUI) {
        m_dwOsdShowMode = OsdShowMode::Normal;
        ArmTimer(HIDE_UI_EVENT, m_Maker.Timer4OsdShowMode);
    } else {
        DisarmTimer(HIDE_UI_EVENT);
        m_bUIShown = false;
        if (m_dwOsdShowMode == OsdShowMode::AutoHide) {
            m_nOsdShowState = OsdShowState::Hidden;  // No timer is left to do it.
        }
    }
}

void CVqCameraApp::ResumeProfileAfterMenu(bool templateChanged) {
    // A template changed from another mode is not exchanged here; m_Theme.bTemplateChanged records
    // it.
    if (CurrentType() == Theme && templateChanged) {
        ExchangeTemplate();
    }
    if (CurrentProfile().Has(PROPERTY_TOUCH_FOCUS) && IsMainCameraActive()) {
        UpdatePreviewLayout();
        m_FocusSelect.ResetToCentre(true, true);
    }
    ReEnterPreview();
    SendIso();
}

int CVqCameraApp::FindCaptureModeIndexByBit(int option) const {
    const int index = FindCaptureModeIndex(CMenuSettings::ModeOfOption(option));
    // One past the last profile when the mode is missing. It equals no profile's index, so
    // ApplyMenuOnClose does not mistake it for the current mode.
    return index != kNoProfile ? index : m_nProfileCount;
}
