#include "foundation/storage_cards.h"

#include <mutex>
#include <set>
#include <string>

#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/debug_output.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace {

constexpr std::u16string_view kStorageProfilesKey = u"System\\StorageManager\\Profiles";
constexpr std::u16string_view kInternalFlashProfile = u"TRUEFFS_DOC1";
constexpr std::u16string_view kInternalStorageFolder = u"Storage";

constexpr std::u16string_view kMmsComposerKey = u"SOFTWARE\\Ombrix\\MMSComposer";
constexpr std::size_t kMmsComposerPathBytes = 260;

class CardNames {
public:
    void Add(std::u16string_view name) {
        const std::lock_guard lock(m_mutex);
        if (!name.empty()) {
            m_names.insert(ToLower(name));
        }
    }

    bool Contains(std::u16string_view name) const {
        const std::lock_guard lock(m_mutex);
        return m_names.contains(ToLower(name));
    }

    bool IsEmpty() const {
        const std::lock_guard lock(m_mutex);
        return m_names.empty();
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::u16string> m_names;
};

CardNames& KnownCards() {
    static CardNames names;
    return names;
}

std::u16string FolderOfProfile(std::u16string_view profile) {
    return ReadRegStringOr(Format(u"%s\\%s\\Folder", kStorageProfilesKey, profile));
}

/// Another thread may be making the same folder.
bool EnsureFolder(std::u16string_view path) {
    return PathExists(path) || CreateDirectory(path) || PathExists(path);
}

}  // namespace

namespace CamGFunc {

void BuildStorageCardList(bool withStorageProfiles) {
    const std::u16string internalFlash = FolderOfProfile(kInternalFlashProfile);
    for (const auto& card : FindFlashCards()) {
        if (!EqualsNoCase(card.cFileName, internalFlash) && !EqualsNoCase(card.cFileName, kInternalStorageFolder)) {
            KnownCards().Add(card.cFileName);
        }
    }
    if (withStorageProfiles) {
        const RegKey profiles = OpenRegKey(kStorageProfilesKey);
        std::u16string profile;
        for (DWORD index = 0; RegEnumKeyEx(profiles, index, profile) == ERROR_SUCCESS; ++index) {
            KnownCards().Add(FolderOfProfile(profile));
        }
    }
}

bool IsOnStorageCard(std::u16string_view path) {
    BuildStorageCardList(KnownCards().IsEmpty());
    const auto folders = Split(path, u"\\");
    return !folders.empty() && KnownCards().Contains(folders.front());
}

bool CreateFolderPath(std::u16string_view path) {
    if (path.empty()) {
        return false;
    }
    if (PathExists(path)) {
        return true;
    }
    std::u16string built;
    for (const auto folder : Split(path, u"\\")) {
        const bool isFirst = built.empty();
        built.append(u"\\").append(folder);
        const bool isCard = isFirst && IsOnStorageCard(built);
        if (isCard ? !PathExists(built) : !EnsureFolder(built)) {
            return false;
        }
    }
    return true;
}

bool IsMMSCInstalled() {
    const RegKey composer = OpenRegKey(kMmsComposerKey);
    if (!composer) {
        return false;
    }
    OutputDebugString(u"[CamUtility] It is MMSC \n");
    std::u16string path;
    const bool installed = QueryRegString(composer, u"MMSCPath", path, kMmsComposerPathBytes / sizeof(char16_t));
    OutputDebugString(installed ? u"[CamUtility] MMSC exists" : u"[CamUtility] MMSC Reading Path Fail");
    return installed;
}

}  // namespace CamGFunc
