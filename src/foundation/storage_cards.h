// Which folders are storage cards, and making folders on any storage. Any thread may call.
#pragma once

#include <string_view>

namespace CamGFunc {

/// Adds the cards that are in the phone, and on request the folder of every storage profile, to the names that
/// IsOnStorageCard knows. A name is never forgotten, so a path stays a card's after the card is pulled out.
void BuildStorageCardList(bool withStorageProfiles);

/// Whether the path's first folder, in any letter case, is a storage card.
bool IsOnStorageCard(std::u16string_view path);

/// Makes every missing folder of the path, except a card's own. True when all exist afterwards.
bool CreateFolderPath(std::u16string_view path);

/// Whether the MMS composer that wants clips in a format of its own is installed.
bool IsMMSCInstalled();

}  // namespace CamGFunc
