// The files through which the running programs of a phone meet. They are in the folder "run" of the phone, which only
// its owner can enter.
//
// No server keeps order among them. The host's locks do, and the host lets go of those when a program is killed.
#pragma once

#include <span>
#include <string>

#include "platform/core/types.h"
#include "platform/core/unique_fd.h"

namespace platform {

/// A descriptor of the folder that stays open for the whole process.
int RunFolder();

/// A short host path of an entry of that folder, however long the phone's own is. Valid in this process only.
std::string RunFolderPath(const std::string& entry);

/// One opening of a file in that folder. A lock belongs to the opening, so it does not keep its threads apart.
class SharedFile {
public:
    /// A file has any number of independent locks, which its users number.
    using LockId = unsigned;

    SharedFile() = default;
    /// Makes the file when it is missing.
    explicit SharedFile(const std::string& name);

    explicit operator bool() const { return static_cast<bool>(m_descriptor); }

    /// Only whole reads and writes succeed. A write of less than a page is not cut by a kill.
    bool Read(std::size_t offset, std::span<BYTE> bytes) const;
    bool Write(std::size_t offset, std::span<const BYTE> bytes);

    /// Takes a lock that others may hold too, as a sign of being there.
    bool Share(LockId lock);
    void Unlock(LockId lock);
    bool IsHeldByOthers(LockId lock) const;

    /// Holds a lock alone for a scope, waiting for it first.
    class [[nodiscard]] Exclusive {
    public:
        Exclusive(SharedFile& file, LockId lock);
        ~Exclusive() { m_file.Unlock(m_lock); }
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;

    private:
        SharedFile& m_file;
        LockId m_lock;
    };

private:
    UniqueFd m_descriptor;
};

}  // namespace platform
