// The parts of a path. "/", ":" and "\" all end a folder.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/error.h"
#include "platform/core/file_system.h"

inline constexpr std::u16string_view kPathSeparators = u"/:\\";

/// What follows the last separator; all of the text when there is none.
std::u16string GetFileNameStr(std::u16string_view path);
/// The file name up to its last dot.
std::u16string GetFileTitleStr(std::u16string_view path);
/// What precedes the last separator; all of the text when there is none.
std::u16string GetFolderStr(std::u16string_view path, bool stripSeparator);
/// What follows the last dot, even one in a folder's name; all of the text when there is none.
std::u16string GetExtensionStr(std::u16string_view path);
/// Leaves alone a text that ends in "\" or is shorter than two characters.
std::u16string AppendBackslashStr(std::u16string_view text);

/// The same into a record's buffer, cut to fit and terminated.
void GetFileNamePart(std::span<char16_t> dest, std::u16string_view path);
void GetFileTitlePart(std::span<char16_t> dest, std::u16string_view path);
void GetFolderPart(std::span<char16_t> dest, std::u16string_view path, bool stripSeparator);
void GetExtensionPart(std::span<char16_t> dest, std::u16string_view path);
void AppendBackslash(std::u16string_view source, std::span<char16_t> dest);

/// For files and folders alike; the last part may hold wildcards.
bool PathExists(std::u16string_view path, WIN32_FIND_DATA* findData = nullptr);

/// Whether the name may be given to a file or folder: not empty, not starting with a dot, short enough (within the
/// folder, if one is given) and free of \ / : * ? " < > | and the extra characters. Never throws.
bool ValidateFileName(std::u16string_view name, std::u16string_view folder = {},
                      std::u16string_view extraForbidden = {}, CError* error = nullptr);
