// Hands the phone's files to the programs of the user's desktop. False when the phone is headless, the file is
// missing or the desktop lacks the program.
#pragma once

#include <string_view>

namespace platform {

/// A file or a folder, by `xdg-open`.
bool OpenOnDesktop(std::u16string_view path);

/// A new e-mail with the file attached, by `xdg-email`.
bool MailOnDesktop(std::u16string_view attachment);

}  // namespace platform
