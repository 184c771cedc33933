// For the services that leave files in a folder of their own.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What follows the path's last backslash.
std::u16string_view FileNameOf(std::u16string_view path);

/// True when the folder exists afterwards. The one above it must exist.
bool EnsureFolder(std::u16string_view path);

}  // namespace platform
