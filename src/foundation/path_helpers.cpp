/*
 * Splits paths, tests whether they exist and checks file names. The functions that return strings
 * do the splitting, and those with a destination span copy the same results into the caller's
 * buffer. ValidateFileName takes its verdict from FaultOfName, whose rules run in a fixed order,
 * so a name with several faults reports just the first.
 */
#include "foundation/path_helpers.h"

#include "platform/core/text.h"

namespace {

constexpr auto kNotFound = std::u16string_view::npos;
constexpr std::u16string_view kRoot = u"\\";
constexpr std::u16string_view kForbiddenInNames = u"\\/:*?\"<>|";
constexpr ErrorOrigin kFileNameCheck{100, 2100, 10};

/// The id of the first rule that the name breaks.
std::optional<UINT> FaultOfName(std::u16string_view name, std::u16string_view folder,
                                std::u16string_view extraForbidden) {
    // Leading blanks are ignored when looking for an empty name or a dot at the start, but they
    // count towards the length below.
    const std::u16string_view trimmed = TrimLeft(name);
    if (trimmed.empty() || trimmed.starts_with(u'.')) {
        return IDS_ERR_NAME_EMPTY;
    }
    // The added 1 is the separator between folder and name; without a folder the name is measured
    // alone.
    if (name.size() + (folder.empty() ? 0 : folder.size() + 1) > MAX_PATH) {
        return IDS_ERR_NAME_TOO_LONG;
    }
    if (trimmed.find_first_of(kForbiddenInNames) != kNotFound || trimmed.find_first_of(extraForbidden) != kNotFound) {
        return IDS_ERR_NAME_FORBIDDEN_CHARACTER;
    }
    return std::nullopt;
}

}  // namespace

std::u16string GetFileNameStr(std::u16string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    return std::u16string(path.substr(path.find_last_of(kPathSeparators) + 1));
}

std::u16string GetFileTitleStr(std::u16string_view path) {
    const std::u16string name = GetFileNameStr(path);
    // Only the last extension goes: "a.b.txt" gives "a.b". A name without a dot stays whole, since
    // rfind then gives npos.
    return name.substr(0, name.rfind(u'.'));
}

std::u16string GetFolderStr(std::u16string_view path, bool stripSeparator) {
    const std::size_t separator = path.find_last_of(kPathSeparators);
    // "\a\b.txt" gives "\a" when stripped and "\a\" otherwise. The test for kNotFound keeps npos
    // from wrapping to 0.
    return std::u16string(path.substr(0, separator == kNotFound || stripSeparator ? separator : separator + 1));
}

std::u16string GetExtensionStr(std::u16string_view path) {
    return std::u16string(path.substr(path.rfind(u'.') + 1));
}

std::u16string AppendBackslashStr(std::u16string_view text) {
    // Text of at most one character stays unchanged, as does text that already ends in a
    // backslash.
    return std::u16string(text).append(text.size() <= 1 || text.ends_with(u'\\') ? u"" : u"\\");
}

void GetFileNamePart(std::span<char16_t> dest, std::u16string_view path) {
    CopyText(dest, GetFileNameStr(path));
}

void GetFileTitlePart(std::span<char16_t> dest, std::u16string_view path) {
    CopyText(dest, GetFileTitleStr(path));
}

void GetFolderPart(std::span<char16_t> dest, std::u16string_view path, bool stripSeparator) {
    CopyText(dest, GetFolderStr(path, stripSeparator));
}

void GetExtensionPart(std::span<char16_t> dest, std::u16string_view path) {
    CopyText(dest, GetExtensionStr(path));
}

void AppendBackslash(std::u16string_view source, std::span<char16_t> dest) {
    CopyText(dest, AppendBackslashStr(source));
}

bool PathExists(std::u16string_view path, WIN32_FIND_DATA* findData) {
    // The root has no directory entry that a search could find, so a directory record is made up
    // for it.
    const std::optional<WIN32_FIND_DATA> found =
        path == kRoot
            ? WIN32_FIND_DATA{.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY, .cFileName = std::u16string(kRoot)}
            : FindFirstFile(path);
    // On failure the caller's structure is left untouched.
    if (found && findData != nullptr) {
        *findData = *found;
    }
    return found.has_value();
}

bool ValidateFileName(std::u16string_view name, std::u16string_view folder, std::u16string_view extraForbidden,
                      CError* error) {
    const std::optional<UINT> fault = FaultOfName(name, folder, extraForbidden);
    // The error object is optional and is written only when a rule is broken.
    if (fault && error != nullptr) {
        error->Set(*fault, kFileNameCheck);
    }
    return !fault;
}
