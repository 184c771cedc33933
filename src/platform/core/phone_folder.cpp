/*
 * Finds the host folder that holds the phone's data, makes it ready, and locates the installed
 * folders from the running program's own path. The first PhoneFolder call chooses, creates,
 * resolves and fills the folder; later calls return the kept path. FilesFolder builds on that
 * result, and ShareFolder supplies the factory files for the filling.
 */
#include "platform/core/phone_folder.h"

#include <fcntl.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/debug_output.h"
#include "platform/core/storage/host_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFilesName = "files";
/// Written last, so that a filling that was cut short is done again.
constexpr std::string_view kFilledMarkName = "filled";

/// Never destroyed, since static destructors and threads that outlive main still ask for it.
const fs::path& ForGood(fs::path path) {
    return *new fs::path(std::move(path));
}

fs::path Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

fs::path ChosenFolder() {
    if (fs::path device = Variable("CAMERA_DEVICE"); !device.empty()) {
        return device;
    }
    const fs::path data = Variable("XDG_DATA_HOME");
    // With HOME=/home/u and no XDG_DATA_HOME this gives /home/u/.local/share/ombrix-camera. An
    // empty variable counts as an unset one.
    return (data.empty() ? Variable("HOME") / ".local/share" : data) / "ombrix-camera";
}

void FillWithFactoryFiles(const fs::path& phone) {
    const UniqueFd folder(open(phone.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const HostFileLock lock(folder, HostFileLock::Mode::Exclusive);
    // Checked only under the lock, so a program that waited for another's filling finds the mark
    // and copies nothing.
    if (fs::exists(phone / kFilledMarkName) && fs::exists(phone / kFilesName)) {
        return;
    }
    fs::copy(ShareFolder() / "factory" / kFilesName, phone / kFilesName,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream mark(phone / kFilledMarkName);
    // Setting the mask throws at once if the opening had failed, so a mark that cannot be made
    // reaches GiveUp.
    mark.exceptions(std::ios::failbit | std::ios::badbit);
    mark.close();
}

fs::path PreparePhoneFolder() {
    const fs::path chosen = ChosenFolder();
    try {
        fs::create_directories(chosen);
        fs::path phone = fs::canonical(chosen);
        // Every start, as the registry, the pictures and the sockets inside count on it; fails in another's folder.
        fs::permissions(phone, fs::perms::owner_all);
        FillWithFactoryFiles(phone);
        return phone;
    } catch (const std::exception& error) {
        GiveUp("cannot set up the phone in " + chosen.string() + ": " + error.what());
    }
}

}  // namespace

const fs::path& PhoneFolder() {
    static const fs::path& folder = ForGood(PreparePhoneFolder());
    return folder;
}

const fs::path& FilesFolder() {
    static const fs::path& folder = ForGood(PhoneFolder() / kFilesName);
    return folder;
}

const fs::path& ProgramFolder() {
    // For /opt/x/bin/camera this keeps /opt/x/bin, from which LibraryFolder makes /opt/x/lib.
    static const fs::path& folder = ForGood(fs::read_symlink("/proc/self/exe").parent_path());
    return folder;
}

fs::path LibraryFolder() {
    return ProgramFolder().parent_path() / "lib";
}

fs::path ShareFolder() {
    return ProgramFolder().parent_path() / "share";
}

}  // namespace platform
