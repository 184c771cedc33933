// What the one companion program does for each of the phone's programs that it stands in for.
#pragma once

#include <string_view>

struct Role {
    std::u16string_view program;
    /// Gets the phone's path that the command line names; empty when it names none.
    void (*act)(std::u16string_view path) = nullptr;
    std::u16string_view windowClass = u"OmbrixCompanion";
    std::u16string_view windowTitle = {};  ///< Empty for the program's name.
};

/// A program without a role of its own, such as an uploader or a send target, only comes to the front and goes.
Role RoleOf(std::u16string_view program);

/// The programs are given paths in many forms: quoted, half quoted, or bare at the end, and after various switches.
std::u16string_view PathInCommandLine(std::u16string_view commandLine);
