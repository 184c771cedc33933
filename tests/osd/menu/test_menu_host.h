/*
 * Gives the menu tests a host whose answers are fixed, except for the colour effect, and which
 * records the storage loads and new folders it is asked for, in the order of the calls.
 */
#pragma once

#include <utility>
#include <vector>

#include "osd/menu/menu_host.h"

namespace test {

/// Answers as it is told to, and notes what the menu asks it to do.
struct MenuHost final : IMenuHost {
    bool IsUploadModeAllowed() const override { return true; }
    bool AreThemesWide() const override { return false; }
    bool HasColorEffect() const override { return hasEffect; }
    // Formats other than 3GP share one list, so a size of 352 × 288 can be recorded in 3GP alone.
    std::optional<OfferedSizes> GetRecordableSizes(DWORD format) const override {
        if (format == FORMAT_3GP) {
            return OfferedSizes{SIZE_128x96 | SIZE_176x144 | SIZE_352x288, SIZE_176x144};
        }
        return OfferedSizes{SIZE_176x144 | SIZE_VIDEO_640x480, SIZE_176x144};
    }
    void LoadFileNumbers(int storage) override { loadedStorages.push_back(storage); }
    void StartNewFolder(int storage, MenuItem counter) override { newFolders.emplace_back(storage, counter); }

    bool hasEffect = false;
    std::vector<int> loadedStorages;
    std::vector<std::pair<int, MenuItem>> newFolders;
};

}  // namespace test
