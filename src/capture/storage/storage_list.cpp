/*
 * Lists the places where captures can be saved, main memory first and then the flash cards found,
 * and translates between index and name. Enumerate has to run first and replaces the whole list,
 * so an index holds only for the list it came from.
 */
#include "capture/storage/storage_list.h"

#include <algorithm>

#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "platform/core/file_system.h"
#include "platform/core/text.h"

namespace {

constexpr std::size_t kMaxNameLength = 255;

/// The system mounts these like cards, but nothing is to be saved there.
bool IsPseudoCard(std::u16string_view name, std::u16string_view bluetoothFolder) {
    const std::u16string_view pseudoCards[] = {u"", u"Storage", u"Extended_ROM", u"Network", bluetoothFolder};
    return std::ranges::any_of(pseudoCards, [name](auto other) { return EqualsNoCase(name, other); });
}

}  // namespace

void CStorageList::Enumerate() {
    m_names = {LoadText(IDS_STORAGE_MAIN)};
    const auto bluetoothFolder = ReadRegStringOr(u"\\System\\StorageManager\\Profiles\\BTDisk\\Folder", u"Folder");
    for (const auto& card : FindFlashCards()) {
        if (GetCount() < kMaxEntries && !IsPseudoCard(card.cFileName, bluetoothFolder)) {
            // IndexOf cuts its argument to the same length, so a longer name is still found.
            m_names.push_back(card.cFileName.substr(0, kMaxNameLength));
        }
    }
}

std::u16string CStorageList::GetName(int index) const {
    // Covers a call before Enumerate, when not even main memory is listed.
    if (m_names.empty()) {
        return {};
    }
    // An index that names no card gives the name of main memory.
    return m_names[IsCard(index) ? index : kMainMemoryStorage];
}

int CStorageList::IndexOf(std::u16string_view name) const {
    // Unlike the pseudo-card test this comparison minds upper and lower case, and the first of two
    // equal names wins.
    const auto found = std::ranges::find(m_names, name.substr(0, kMaxNameLength));
    return found != m_names.end() ? static_cast<int>(found - m_names.begin()) : kNotFound;
}
