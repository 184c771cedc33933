/*
 * Holds the state behind the menu: the profiles read from the registry, the lists of storages and
 * templates, and the value, flags and option mask of the items. The constructor loads the
 * profiles, while storages and templates are handed in later and determine what their items offer.
 * Values are stored as option numbers, except that a file counter holds the file number itself.
 * AvailableOptions turns a mask into option numbers, and OptionText turns such a number into the
 * text to show.
 */
#include "osd/menu/menu_settings.h"

#include <algorithm>

#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace {

constexpr int kProfileKeyCount = 10;

template <typename Entry>
void KeepFirst(std::vector<Entry>& entries, std::size_t count) {
    // Taking the smaller size means that the list is cut but not filled up with empty entries.
    entries.resize(std::min(entries.size(), count));
}

constexpr DWORD FirstBits(int count) {
    // A count of 3 gives binary 111 and 0 gives an empty mask. The count must stay below 32, the
    // width of a DWORD, for the shift to be defined.
    return (DWORD{1} << count) - 1;
}

}  // namespace

CMenuSettings::CMenuSettings(IMenuHost& host) : m_host(host) {
    m_bForcedSound =
        PathExists(u"\\Windows\\FES.ini") || ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\Captparam\\FES", 0) != 0;
    // m_dcimCard gets a value just when the setting is on, and its presence is what
    // ForceFileNameType tests.
    if (ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\General\\EnableDCIM", 0) != 0) {
        m_dcimCard = ReadRegStringOr(u"System\\StorageManager\\Profiles\\SDMemory\\Folder", u"Storage Card");
    }
    ReadProfiles();
}

void CMenuSettings::ReadProfiles() {
    for (int number = 1; number <= kProfileKeyCount; ++number) {
        const auto read = [number](std::u16string_view name) {
            return ReadRegDwordOr(Format(u"SOFTWARE\\Ombrix\\Camera\\P%d\\%s", number, name), 0);
        };
        // A missing key reads as 0, so gaps in the numbering are skipped and later profiles are
        // still found.
        if (read(u"Enable") == 0) {
            continue;
        }
        const ProfileType type{read(u"CaptureType")};
        m_profiles.push_back(
            {type, read(u"EncodeFormat"), {read(u"MainCamSupportCaptSize"), read(u"2ndCamSupportCaptSize")}});
        // The bit is the mode's place among the options: index 3 gives 0x8. Each enabled profile
        // opens its mode to the main camera, and to the second one just with the property bit.
        const DWORD modeBit = DWORD{1} << ModeOptionIndex(type);
        m_dwModeMask |= modeBit;
        m_dwModeMask2nd |= (read(u"Property") & PROPERTY_SECOND_CAMERA) != 0 ? modeBit : 0;
    }
}

// Null means that the mode is not enabled, which the rules use to skip their work. The pointer
// leads into m_profiles and would not survive an addition to it.
const MenuProfileInfo* CMenuSettings::FindProfileOfType(ProfileType type) const {
    const auto found = std::ranges::find(m_profiles, type, &MenuProfileInfo::CaptureType);
    return found != m_profiles.end() ? &*found : nullptr;
}

// Requests and normal editing have separate flag words. SetGrey picks the word by the same test,
// so the two stay in step.
bool CMenuSettings::IsGrey(MenuItem item) const {
    return ((m_bForRequest ? m_items[item].dwIpcFlags : m_items[item].dwFlags) & MENU_ITEM_GREY) != 0;
}

void CMenuSettings::SetGrey(MenuItem item, bool grey) {
    DWORD& flags = m_bForRequest ? m_items[item].dwIpcFlags : m_items[item].dwFlags;
    flags = grey ? flags | MENU_ITEM_GREY : flags & ~DWORD{MENU_ITEM_GREY};
}

// Mask 1011 gives options 0, 1 and 3. The ascending order is relied on by EntryOf. For storages
// and templates the mask is made from the present counts, so it needs no update when a list
// changes.
std::vector<int> CMenuSettings::AvailableOptions(MenuItem item) const {
    const DWORD mask = item == ITEM_STORAGE    ? FirstBits(static_cast<int>(m_storages.size()))
                       : item == ITEM_TEMPLATE ? FirstBits(ListedTemplateCount())
                                               : m_items[item].dwOptionMask;
    std::vector<int> options;
    for (int option = 0; option < kMaxMenuOptions; ++option) {
        if ((mask >> option & 1) != 0) {
            options.push_back(option);
        }
    }
    return options;
}

void CMenuSettings::PickOption(MenuItem item, int option) {
    // Also clears the entry in m_withoutOption, so a picked option does not leave an older value
    // behind it.
    RestoreValue(item, {option, std::nullopt});
}

void CMenuSettings::RestoreValue(MenuItem item, const SavedValue& value) {
    m_items[item].nValue = value.option;
    m_withoutOption[item] = value.withoutOption;
}

void CMenuSettings::SetStorageList(std::vector<std::u16string> names) {
    m_storages = std::move(names);
    KeepFirst(m_storages, kMaxMenuStorages);
}

void CMenuSettings::SetTemplateList(std::vector<MenuTemplate> templates, int firstGroupCount) {
    m_templates = std::move(templates);
    // The list is cut before the group count is limited by its size. With six templates kept, a
    // count of 9 becomes 6 and -1 becomes 0.
    KeepFirst(m_templates, kMaxMenuOptions);
    m_nFirstGroupCount = std::clamp(firstGroupCount, 0, static_cast<int>(m_templates.size()));
}

int CMenuSettings::ListedTemplateCount() const {
    // The first group must stand at the front of the list, because source 0 shows just that many
    // templates from the start.
    return m_items[ITEM_TEMPLATE_SOURCE].nValue == 0 ? m_nFirstGroupCount : static_cast<int>(m_templates.size());
}

std::u16string CMenuSettings::OptionText(MenuItem item, int option) const {
    const auto isIndexOf = [option](const auto& list) { return option >= 0 && option < std::ssize(list); };
    if (item == ITEM_STORAGE) {
        return isIndexOf(m_storages) ? m_storages[option] : u"";
    }
    if (item == ITEM_TEMPLATE) {
        return isIndexOf(m_templates) ? m_templates[option].name : u"";
    }
    if (IsFileCounter(item) && option == 0) {
        return Format(u"%d", m_items[item].nValue);
    }
    // The option texts must have consecutive ids: option 2 is the first id plus 2.
    const std::u16string text = LoadText(m_items[item].nFirstOptionId + option);
    return item == ITEM_RECORD_LIMIT && option == 0 ? RecordSizeText(text) : text;
}

std::u16string CMenuSettings::OptionValueText(MenuItem item) const {
    if (IsMenuItemOfKind(item, MENU_ITEM_LIST)) {
        // A counter's value is a file number, so option 0 is asked for, whose text is that number.
        return OptionText(item, IsFileCounter(item) ? 0 : m_items[item].nValue);
    }
    return item == ITEM_THEME_SIZE ? TemplateSizeText() : u" ";
}

std::u16string CMenuSettings::TemplateSizeText() const {
    // The order must match the three consecutive texts of each shape: 320x240 is at index 1 and
    // takes the first id plus 1. A template with another size code gets an empty text.
    constexpr DWORD kSizes[] = {SIZE_160x120, SIZE_320x240, SIZE_640x480};

    const int selected = m_items[ITEM_TEMPLATE].nValue;
    if (selected < 0 || selected >= std::ssize(m_templates)) {
        return {};
    }
    const auto* size = std::ranges::find(kSizes, m_templates[selected].sizeCode);
    const UINT first = m_bPortrait              ? IDS_PORTRAIT_SIZE_QQVGA
                       : m_host.AreThemesWide() ? IDS_WIDE_SIZE_QQVGA
                                                : IDS_SIZE_QQVGA;
    return size != std::end(kSizes) ? LoadText(first + static_cast<UINT>(size - kSizes)) : u"";
}

/// The smallest limit is the operator's, so the text keeps only its unit.
std::u16string CMenuSettings::RecordSizeText(const std::u16string& optionText) {
    std::u16string limit;
    std::u16string number;
    std::u16string unit;
    // With a list "295|1000" and the option text "300 KB", the limit is 295 and the unit KB,
    // giving "295 KB". If the numbers agree, the original text stays.
    if (!ExtractField(ReadRegStringOr(u"SOFTWARE\\Ombrix\\Camera\\Video\\RecordSizeList"), 0, limit, u'|')) {
        return optionText;
    }
    ExtractField(optionText, 0, number, u' ');
    ExtractField(optionText, 1, unit, u' ');
    return EqualsNoCase(limit, number) ? optionText : limit + u" " + unit;
}
