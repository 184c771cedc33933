/*
 * Records how this program's handles use each file and refuses a use that clashes with a live one.
 * The list refers to each use weakly, so a claim ends when its holder lets go of the returned
 * pointer.
 */
#include "platform/core/storage/file_sharing.h"

#include <mutex>
#include <tuple>

#include "platform/core/immortal.h"

namespace platform {
namespace {

struct Claim {
    std::tuple<DWORD, DWORD, ULONGLONG> file;
    std::weak_ptr<const FileUse> use;
};

struct Claims {
    std::mutex mutex;
    std::vector<Claim> list;
};

// Looks one way only, so both orders must be asked. A holder that shares only FILE_SHARE_READ
// admits a reader, but not one that also writes.
bool Admits(const FileUse& holder, const FileUse& other) {
    return (!other.Reads() || (holder.shareMode & FILE_SHARE_READ) != 0) &&
           (!other.Writes() || (holder.shareMode & FILE_SHARE_WRITE) != 0);
}

bool GoTogether(const FileUse& first, const FileUse& second) {
    const bool oneOnlyAsksAboutTheFile = first.access == 0 || second.access == 0;
    return oneOnlyAsksAboutTheFile || (Admits(first, second) && Admits(second, first));
}

}  // namespace

std::shared_ptr<const FileUse> ClaimFile(const HostStatus& file, FileUse use) {
    Claims& claims = Immortal<Claims>();
    auto held = std::make_shared<const FileUse>(use);
    // Device and inode numbers stand for the file, so hard links to it share their claims.
    const Claim wanted{{file.stx_dev_major, file.stx_dev_minor, file.stx_ino}, held};

    const std::lock_guard lock(claims.mutex);
    std::erase_if(claims.list, [](const Claim& claim) { return claim.use.expired(); });
    for (const Claim& claim : claims.list) {
        // The use may have ended on another thread since the sweep above, and then it no longer
        // counts.
        const auto other = claim.file == wanted.file ? claim.use.lock() : nullptr;
        if (other && !GoTogether(use, *other)) {
            return nullptr;
        }
    }
    claims.list.push_back(wanted);
    return held;
}

}  // namespace platform
