#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The storage index of main memory. Every other index is a storage card.
inline constexpr int kMainMemoryStorage = 0;

/// The places where captures can be saved: main memory, then the storage cards present at the last Enumerate.
class CStorageList {
public:
    static constexpr int kMaxEntries = 10;
    static constexpr int kNotFound = -1;

    void Enumerate();

    /// 0 before the first Enumerate.
    int GetCount() const { return static_cast<int>(m_names.size()); }
    bool IsCard(int index) const { return index > kMainMemoryStorage && index < GetCount(); }

    /// A card's folder name, without a backslash. Any index that names no card gives main memory's display name.
    std::u16string GetName(int index) const;

    /// Letter case counts. kNotFound when the name is not listed.
    int IndexOf(std::u16string_view name) const;

private:
    std::vector<std::u16string> m_names;
};
