/*
 * Keeps a named object in existence while at least one opening holds a shared lock on its file.
 * Create, Open and OpenAll go through Hold to Attach, which joins a held name, starts a new one or
 * reports it absent. Attaching and the destructor's removal both run under one lock on the file
 * "names", so they cannot overlap. The last holder to go removes the file and its pipes.
 */
#include "platform/core/shared_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/core/errors.h"

namespace platform {
namespace {

constexpr SharedFile::LockId kHolderLock = 0;

/// Keeps all other threads and programs from making, opening or removing a name.
class NamesLock {
    // Opened anew for each lock, which also keeps threads of one process apart. Taking a second
    // NamesLock on the same thread would wait forever. The file must be declared before the lock
    // that uses it.
    SharedFile m_file{"names"};
    SharedFile::Exclusive m_exclusive{m_file, 0};
};

bool IsPlain(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'_';
}

/// The name stays readable where it can, for whoever looks into the folder. It has no dot: those are the pipes'.
std::string FileNameFor(const SharedName::Kind& kind, std::u16string_view name) {
    constexpr std::size_t kLongestKept = 200;
    std::string fileName(kind.prefix);
    for (const char16_t unit : name) {
        // "a b" becomes "a%32%b". The percent sign is itself escaped, so different names cannot
        // give the same text.
        fileName += IsPlain(unit) ? std::string(1, static_cast<char>(unit)) : "%" + std::to_string(unit) + "%";
    }
    if (fileName.size() > kLongestKept) {
        // At most 200 + 1 + 20 characters, and two more for a flag's suffix, which stays below the
        // host's limit of 255.
        fileName = fileName.substr(0, kLongestKept) + "~" + std::to_string(std::hash<std::u16string_view>()(name));
    }
    return fileName;
}

}  // namespace

std::unique_ptr<SharedName> SharedName::Create(const Kind& kind, std::u16string_view name, const Initial& initial) {
    return Hold(kind, FileNameFor(kind, name), &initial);
}

std::unique_ptr<SharedName> SharedName::Open(const Kind& kind, std::u16string_view name) {
    return Hold(kind, FileNameFor(kind, name), nullptr);
}

std::vector<std::unique_ptr<SharedName>> SharedName::OpenAll(const Kind& kind) {
    std::vector<std::unique_ptr<SharedName>> names;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(RunFolderPath(""), unreadable)) {
        const std::filesystem::path fileName = entry.path().filename();
        if (fileName.native().starts_with(kind.prefix) && !fileName.has_extension()) {
            // A name that nobody holds gives null here, and the failed object's destructor clears
            // away what was left of it.
            if (auto name = Hold(kind, fileName, nullptr)) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

std::unique_ptr<SharedName> SharedName::Hold(const Kind& kind, std::string fileName, const Initial* initial) {
    auto name = std::make_unique<SharedName>(std::move(fileName));
    const DWORD outcome = name->Attach(kind, initial);
    if (outcome != ERROR_SUCCESS && outcome != ERROR_ALREADY_EXISTS) {
        name.reset();
    }
    // Set after the reset, because the destructor opens files and may change the last error.
    SetLastError(outcome);
    return name;
}

DWORD SharedName::Attach(const Kind& kind, const Initial* initial) {
    const NamesLock lock;
    // This makes a missing file even when only opening; the destructor removes it again once Hold
    // discards the object.
    m_file = SharedFile(m_fileName);
    if (!m_file) {
        return GetLastError();
    }
    if (m_file.IsHeldByOthers(kHolderLock)) {
        return OpenFlags(kind) && m_file.Share(kHolderLock) ? ERROR_ALREADY_EXISTS : GetLastError();
    }
    if (initial == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    RemoveFlags();  // a program that is being killed may still have the old ones open, and set
    // The lock is taken last, so a program killed before that point leaves a name that counts as
    // absent.
    const bool made = m_file.Write(0, initial->state) && OpenFlags(kind) && m_file.Share(kHolderLock);
    if (made && initial->setFirstFlag) {
        Flag(0).Set();
    }
    return made ? ERROR_SUCCESS : GetLastError();
}

bool SharedName::OpenFlags(const Kind& kind) {
    for (std::size_t index = 0; index < kind.flagCount; ++index) {
        const std::string name = FlagName(index);
        // The pipe already exists when joining a held name, so the result is ignored and the
        // opening decides.
        mkfifoat(RunFolder(), name.c_str(), S_IRUSR | S_IWUSR);
        UniqueFd pipe(openat(RunFolder(), name.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (!pipe) {
            return Fail(ErrorFromErrno(errno));
        }
        m_flags.push_back(std::make_unique<PollableFlag>(std::move(pipe)));
    }
    return true;
}

void SharedName::RemoveFlags() const {
    // Tries every possible index, as the destructor does not know the kind. A kind with more flags
    // than kMostFlags would leave pipes behind.
    for (std::size_t index = 0; index < kMostFlags; ++index) {
        unlinkat(RunFolder(), FlagName(index).c_str(), 0);
    }
}

std::string SharedName::FlagName(std::size_t index) const {
    return m_fileName + "." + std::to_string(index);
}

SharedName::~SharedName() {
    const NamesLock lock;
    // Must come before the check: the new opening below would see this object's own lock as
    // somebody else's, and nothing would be removed.
    m_file.Unlock(kHolderLock);
    // Opened anew: if this one failed to attach, the name may since have been removed and made again.
    const SharedFile current(m_fileName);
    if (current && !current.IsHeldByOthers(kHolderLock)) {
        RemoveFlags();
        unlinkat(RunFolder(), m_fileName.c_str(), 0);
    }
}

}  // namespace platform
