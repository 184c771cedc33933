// The registry's written form, which resources/factory/registry.txt explains.
#pragma once

#include <filesystem>
#include <utility>

#include "platform/core/registry.h"

namespace platform {

struct RegistrySection {
    RegKey key;
    std::vector<std::pair<std::u16string, RegValue>> values;
};

/// Throws std::runtime_error for a missing file or a line that makes no sense.
std::vector<RegistrySection> ReadRegistryText(const std::filesystem::path& file);

}  // namespace platform
