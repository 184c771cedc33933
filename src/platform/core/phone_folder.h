// Where the phone and the installed programs are on the host. Usable before and after main, from any thread.
#pragma once

#include <filesystem>

namespace platform {

/// The absolute path of the folder that is this phone (CAMERA_DEVICE). The first call makes it, for its owner alone,
/// and fills it with the factory files when it is new; programs that start together wait for each other.
/// A folder that cannot be made ends the program.
const std::filesystem::path& PhoneFolder();

/// "files" in the phone's folder: the phone's "\".
const std::filesystem::path& FilesFolder();

/// The "bin" folder of the running program, and "lib" and "share" beside it.
const std::filesystem::path& ProgramFolder();
std::filesystem::path LibraryFolder();
std::filesystem::path ShareFolder();

}  // namespace platform
