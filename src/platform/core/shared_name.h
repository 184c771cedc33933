// A name that the programs of a phone share, and that dies with its last holder.
//
// It is a file in the run folder, for the object's state, and up to two named pipes beside it, for its flags. Each
// holder shares a lock on the file. A file that nobody has locked is what a killed program left, and counts as absent.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/shared_file.h"
#include "platform/core/waiting.h"

namespace platform {

class SharedName {
public:
    /// Locks below this one are the name's own; the others are its user's.
    static constexpr SharedFile::LockId kFirstFreeLock = 1;
    static constexpr std::size_t kMostFlags = 2;

    /// Kinds of objects have separate names.
    struct Kind {
        std::string_view prefix;
        std::size_t flagCount = 0;
    };

    /// What a new name starts with.
    struct Initial {
        std::span<const BYTE> state;
        bool setFirstFlag = false;
    };

    /// Leaves ERROR_ALREADY_EXISTS or ERROR_SUCCESS as the last error; null on failure.
    static std::unique_ptr<SharedName> Create(const Kind& kind, std::u16string_view name, const Initial& initial);
    /// Null, with ERROR_FILE_NOT_FOUND, when nobody holds the name.
    static std::unique_ptr<SharedName> Open(const Kind& kind, std::u16string_view name);
    /// Opens every name of a kind that somebody holds.
    static std::vector<std::unique_ptr<SharedName>> OpenAll(const Kind& kind);

    explicit SharedName(std::string fileName) : m_fileName(std::move(fileName)) {}
    ~SharedName();
    SharedName(const SharedName&) = delete;
    SharedName& operator=(const SharedName&) = delete;

    SharedFile& File() { return m_file; }
    PollableFlag& Flag(std::size_t index) { return *m_flags.at(index); }

private:
    static std::unique_ptr<SharedName> Hold(const Kind& kind, std::string fileName, const Initial* initial);
    DWORD Attach(const Kind& kind, const Initial* initial);
    bool OpenFlags(const Kind& kind);
    void RemoveFlags() const;
    std::string FlagName(std::size_t index) const;

    std::string m_fileName;
    SharedFile m_file;
    std::vector<std::unique_ptr<PollableFlag>> m_flags;
};

}  // namespace platform
