#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/core/types.h"

namespace platform {

/// One module's resources and texts, each read when it is first asked for. One thread at a time may use it.
class ModuleData {
public:
    explicit ModuleData(std::u16string_view fileName);

    /// Valid for as long as this object; empty when there is none.
    std::span<const BYTE> Resource(std::u16string_view type, UINT id);
    std::u16string Text(UINT id);

private:
    struct StoredResource {
        std::filesystem::path file;
        std::optional<std::string> contents;
    };
    using Resources = std::map<UINT, StoredResource>;

    Resources& ResourcesOfType(std::u16string_view type);

    std::filesystem::path m_folder;
    std::map<std::u16string, Resources, std::less<>> m_resources;
    std::optional<std::map<UINT, std::u16string>> m_texts;
};

}  // namespace platform
