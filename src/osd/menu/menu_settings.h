// The menu's own copy of the settings: the items with their values, and the rules by which one limits another.
// It draws nothing. All calls come from the user-interface thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "osd/menu/menu_host.h"
#include "osd/menu/menu_layouts.h"

/// As a mask: work it out. As the value of SetItemRange: keep it.
inline constexpr int kMenuAuto = 0xFFFF;

inline constexpr int kMaxMenuStorages = 4;
inline constexpr int kMaxMenuOptions = 16;

/// The values of ITEM_CAMERA.
enum MenuCamera : int { MENU_CAMERA_MAIN = 1, MENU_CAMERA_SECOND = 2, MENU_CAMERA_MIRRORED = 3 };

/// What the menu keeps of an enabled profile.
struct MenuProfileInfo {
    ProfileType CaptureType = ProfileType::Photo;
    DWORD EncodeFormat = 0;
    OfferedSizes SupportCaptSize;
};

struct MenuTemplate {
    std::u16string name;
    DWORD sizeCode = 0;
};

/// Ranges, masks, grey bits and removals are never reset.
class CMenuSettings {
public:
    /// Reads the profiles from the registry. `host` outlives the object.
    explicit CMenuSettings(IMenuHost& host);

    // ---- Values: menu_conversions.cpp

    /// The setting for which the item's option stands.
    int GetValue(MenuItem item) const;
    /// Chooses the option for a setting, and brings the range and the mask of options up to date. A size or a template
    /// that has no option stays the item's value until the user picks another.
    void SetValue(MenuItem item, int value, DWORD mask = kMenuAuto);
    /// Greys the item, for good, when that leaves it nothing to choose between. Ignores a bad item or range.
    void SetItemRange(int item, UINT firstId, UINT lastId, int option, DWORD mask);

    DWORD SizeOptionMask(CameraModule camera, ProfileType type) const;
    DWORD FormatOptionMask(ProfileType type) const;
    /// The option of ITEM_CAPTURE_MODE for a type, and back. What is unknown counts as the photo mode.
    static int ModeOptionIndex(ProfileType type);
    static ProfileType ModeOfOption(int option);

    // ---- The table and its lists: menu_settings.cpp

    const OsdMenuItem& GetItem(MenuItem item) const { return m_items[item]; }
    void SetIpcFlags(MenuItem item, DWORD flags) { m_items[item].dwIpcFlags = flags; }
    /// By the flag word that is in use.
    bool IsGrey(MenuItem item) const;
    /// The options that may be chosen, in their order.
    std::vector<int> AvailableOptions(MenuItem item) const;
    /// The user's choice.
    void PickOption(MenuItem item, int option);

    /// From every layout.
    void RemoveItem(MenuItem item) { m_layouts.RemoveItem(item); }

    void SetStorageList(std::vector<std::u16string> names);
    /// The first `firstGroupCount` are those in main memory.
    void SetTemplateList(std::vector<MenuTemplate> templates, int firstGroupCount);
    void SetEncodePortrait(bool portrait) { m_bPortrait = portrait; }

    /// Null when no such profile is enabled.
    const MenuProfileInfo* FindProfileOfType(ProfileType type) const;

    std::u16string OptionText(MenuItem item, int option) const;
    /// What the item's row shows beside its title.
    std::u16string OptionValueText(MenuItem item) const;

    // ---- Rules: menu_rules.cpp

    /// When the menu opens, and before a row is chosen.
    void RefreshAvailability();
    /// After every choice.
    void ApplyOptionRules();
    /// What follows from a choice for this item.
    void OnValueCommitted(MenuItem item);
    /// Gives ITEM_CAPTURE_MODE the modes of the camera that ITEM_CAMERA names.
    void OfferModesOfCamera();

protected:
    ~CMenuSettings() = default;

    /// An item's value, to go back to.
    struct SavedValue {
        int option = 0;
        std::optional<int> withoutOption;
    };

    SavedValue SaveValue(MenuItem item) const { return {m_items[item].nValue, m_withoutOption[item]}; }
    void RestoreValue(MenuItem item, const SavedValue& value);

    /// Applies the rules for an opening of the menu. Gives the layout to show.
    const OsdMenuPageLayout& BeginEditing(bool forRequest, CameraModule camera);
    void EndEditing();

    IMenuHost& Host() const { return m_host; }

private:
    // menu_conversions.cpp
    void SetStillSize(MenuItem item, CameraModule camera, int size, DWORD mask);
    int StillSizeOption(CameraModule camera, DWORD size) const;
    UINT FirstStillSizeText(MenuItem item) const;
    static DWORD VideoSizeMask(DWORD sizes);
    DWORD StillSizeMask(CameraModule camera, DWORD sizes) const;
    OfferedSizes SupportedSizes(ProfileType type) const;

    // menu_settings.cpp
    void ReadProfiles();
    void SetGrey(MenuItem item, bool grey);
    int ListedTemplateCount() const;
    std::u16string TemplateSizeText() const;
    static std::u16string RecordSizeText(const std::u16string& optionText);

    // menu_rules.cpp
    const OsdMenuPageLayout& SelectLayout(CameraModule camera);
    bool HasEffectChosen() const;
    void LimitPhotoFormat();
    void ApplyEffectRule();
    void ApplyVideoSizesRule();
    enum class ShareSizes { All, OnlyForbidden };
    void ApplyShareSizesRule(ShareSizes which);
    void ApplyUploadRule();
    void ApplyTouchFocusRule();
    void ApplyWideScreenRule();
    void ForceFileNameType();

    IMenuHost& m_host;
    MenuItemTable m_items = InitialMenuItems();
    std::array<std::optional<int>, MENU_ITEM_COUNT> m_withoutOption;  ///< see SetValue
    MenuLayouts m_layouts;

    std::vector<MenuProfileInfo> m_profiles;
    DWORD m_dwModeMask = 0;  ///< options of ITEM_CAPTURE_MODE
    DWORD m_dwModeMask2nd = 0;

    std::vector<std::u16string> m_storages;
    std::vector<MenuTemplate> m_templates;
    int m_nFirstGroupCount = 0;

    bool m_bForRequest = false;
    bool m_bPortrait = false;
    bool m_bForcedSound = false;
    std::optional<std::u16string> m_dcimCard;  ///< the folder of the card on which files must have their plain names
    int m_nUserFileNameType = 0;               ///< ITEM_FILE_NAME's option while it is not forced
};
