// Libraries by the phone's file names, with their exports, resources and texts. Any thread may call these.
//
// A library is present while its file is in the phone's "\Windows"; resources/factory/modules.txt lists those of a
// new phone. Its code is linked into the program (see LibraryRegistration), and its data is in the share folder:
//
//     modules/<file name>/<TYPE>/<id>.<extension>   a resource, such as modules/CameraRes.dll/WAVE/1020.wav
//     modules/<file name>/strings.txt               its texts
//
// strings.txt is UTF-8. A line is a decimal id, white space and the text, in which \n is a line feed and \\ a
// backslash. Double quotes around a text keep the blanks at its ends. Other lines are comments.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/types.h"

/// The program's own module, "\Windows\Camera.exe". Wherever a module is asked for, null means this one.
HMODULE GetModuleHandle();
/// The module's path; empty for a handle that names none.
std::u16string GetModuleFileName(HMODULE module = nullptr);

/// By file name or path; ".dll" may be left out. Null, with ERROR_MOD_NOT_FOUND, when the file is missing.
HMODULE LoadLibrary(std::u16string_view fileName);
/// Undoes one LoadLibrary. After the last, the handle finds no more exports or resources.
bool FreeLibrary(HMODULE module);

/// Owns one loading of a library.
class UniqueModule {
public:
    UniqueModule() = default;
    explicit UniqueModule(HMODULE module) : m_module(module) {}
    UniqueModule(UniqueModule&& other) noexcept : m_module(std::exchange(other.m_module, nullptr)) {}
    UniqueModule& operator=(UniqueModule&& other) noexcept {
        Reset(std::exchange(other.m_module, nullptr));
        return *this;
    }
    ~UniqueModule() { Reset(); }

    HMODULE Get() const { return m_module; }
    explicit operator bool() const { return static_cast<bool>(m_module); }

    void Reset(HMODULE module = nullptr) {
        if (const HMODULE old = std::exchange(m_module, module)) {
            FreeLibrary(old);
        }
    }

private:
    HMODULE m_module;
};

namespace platform {

struct Export {
    std::string_view name;
    std::any function;  ///< A pointer to a function.
};

/// Gives a library's file name its code; a later registration replaces an earlier one. The linker leaves out what
/// nobody refers to, so the registration belongs in the header that declares the types of the exports:
///
///     std::vector<Export> UploaderExports();  // {{"CreateUploaderAgent", &CreateAgent}, ...}
///     inline const LibraryRegistration kUploaderLibrary{u"Uploader.dll", UploaderExports};
struct LibraryRegistration {
    LibraryRegistration(std::u16string_view fileName, std::vector<Export> (*exports)());
};

/// Empty when the module has no such export.
std::any FindExport(HMODULE module, std::string_view name);

}  // namespace platform

/// The export of that name, such as GetProcAddress<int(DWORD)>(module, "Name"); the type may also be given as a
/// pointer. Null when it is missing or has another type.
template <typename Function>
std::remove_pointer_t<Function>* GetProcAddress(HMODULE module, std::string_view name) {
    const std::any found = platform::FindExport(module, name);
    const auto* function = std::any_cast<std::remove_pointer_t<Function>*>(&found);
    return function != nullptr ? *function : nullptr;
}

/// A resource's bytes, which stay valid until the program ends. Empty when the module lacks it.
std::span<const BYTE> FindResource(HMODULE module, UINT id, std::u16string_view type);

/// Empty when the module has no such text.
std::u16string LoadString(HMODULE module, UINT id);

/// The four parts of a module file's version, most significant first.
using FileVersion = std::array<WORD, 4>;
/// The version block of a module's file; none when the file cannot be read.
std::optional<std::string> GetFileVersionInfo(std::u16string_view path);
/// None when the block names no version.
std::optional<FileVersion> VerQueryValue(std::string_view versionInfo);
