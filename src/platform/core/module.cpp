/*
 * Keeps the table of loaded modules and answers questions about their exports, resources and
 * texts. Loading checks that the file exists, then adds a module or counts one more load of a
 * listed one. Lookups go through ModuleTable::With, which turns a handle into its module under the
 * table's lock. Exports come from a second table, keyed by file name, that registrations fill.
 */
#include "platform/core/module.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/immortal.h"
#include "platform/core/storage/module_data.h"
#include "platform/core/storage/name_table.h"

using namespace platform;

namespace {

using ExportList = std::vector<Export> (*)();

constexpr std::u16string_view kSystemFolder = u"\\Windows\\";
constexpr std::u16string_view kProgramName = u"Camera.exe";
constexpr HMODULE kProgramModule{1};

struct Module {
    Module(std::u16string_view folder, std::u16string_view name)
        : fileName(name), path(std::u16string(folder).append(name)), data(name) {}

    std::u16string fileName;
    std::u16string path;
    ModuleData data;
    // At 0 the module stays in the list but its handle finds nothing; loading the same name again
    // revives the same handle.
    int loadCount = 0;
};

/// A module's handle is its place in the list, counted from 1. Modules stay listed, so their resources stay valid.
class ModuleTable {
public:
    // The program is loaded first, so it takes index 0 and thus handle 1, which kProgramModule
    // relies on.
    ModuleTable() { Load(kSystemFolder, kProgramName); }

    static ModuleTable& Get() { return Immortal<ModuleTable>(); }

    HMODULE Load(std::u16string_view folder, std::u16string_view name) {
        const std::lock_guard lock(m_mutex);
        // Only the file name is compared, so the folder matters just for the first load of a name.
        const auto index = std::ranges::find(m_modules, name, &Module::fileName) - m_modules.begin();
        if (index == std::ssize(m_modules)) {
            m_modules.emplace_back(folder, name);
        }
        ++m_modules[index].loadCount;
        return HMODULE(index + 1);
    }

    /// Gives an empty result for a handle that names no loaded module.
    template <typename Use>
    auto With(HMODULE handle, Use use) {
        const std::lock_guard lock(m_mutex);
        // A null handle stands for the program. Handle 3 means index 2.
        const DWORD index = (handle ? handle : kProgramModule).Value() - 1;
        const bool isLoaded = index < m_modules.size() && m_modules[index].loadCount > 0;
        return isLoaded ? use(m_modules[index]) : Fail<std::invoke_result_t<Use, Module&>>(ERROR_INVALID_HANDLE);
    }

private:
    std::mutex m_mutex;
    // A deque leaves its elements in place as it grows at the end, so pointers into a module
    // survive later loads.
    std::deque<Module> m_modules;
};

// Made at first use, because registrations run while static objects are still being constructed,
// in an order that is not fixed between source files.
NameTable<ExportList>& ExportLists() {
    return Immortal<NameTable<ExportList>>();
}

}  // namespace

HMODULE GetModuleHandle() {
    return kProgramModule;
}

std::u16string GetModuleFileName(HMODULE module) {
    return ModuleTable::Get().With(module, [](Module& found) { return found.path; });
}

HMODULE LoadLibrary(std::u16string_view fileName) {
    // Without a separator the search gives npos, and adding 1 wraps it to 0. So 0 means that no
    // folder was given and the system folder applies.
    const std::size_t nameStart = fileName.find_last_of(u"\\/") + 1;
    const std::u16string_view folder = nameStart == 0 ? kSystemFolder : fileName.substr(0, nameStart);
    const std::u16string_view name = fileName.substr(nameStart);
    // The ending is added only to a name without a dot: "CameraRes" becomes "CameraRes.dll", while
    // "CameraRes.dll" stays.
    const std::u16string path =
        std::u16string(folder).append(name).append(name.find(u'.') == std::u16string_view::npos ? u".dll" : u"");
    // A missing file is treated as a directory, so one test turns down both.
    if ((GetFileAttributes(path).value_or(FILE_ATTRIBUTE_DIRECTORY) & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
    }
    return ModuleTable::Get().Load(folder, SHGetDisplayName(path));
}

bool FreeLibrary(HMODULE module) {
    // The program itself is never unloaded: freeing it succeeds and leaves its count alone.
    if (!module || module == kProgramModule) {
        return module || Fail(ERROR_INVALID_HANDLE);
    }
    // With has already made sure that the count is above 0, so this succeeds and takes one off.
    return ModuleTable::Get().With(module, [](Module& found) { return found.loadCount-- > 0; });
}

LibraryRegistration::LibraryRegistration(std::u16string_view fileName, ExportList exports) {
    ExportLists().Set(fileName, exports);
}

std::any platform::FindExport(HMODULE module, std::string_view name) {
    // Only the list's function is fetched under the lock. It is called after With has returned, so
    // it may use the module functions itself.
    const ExportList list =
        ModuleTable::Get().With(module, [](Module& found) { return ExportLists().Find(found.fileName); });
    const std::vector<Export> exports = list != nullptr ? list() : std::vector<Export>();
    const auto found = std::ranges::find(exports, name, &Export::name);
    return found != exports.end() ? found->function : Fail<std::any>(ERROR_PROC_NOT_FOUND);
}

std::span<const BYTE> FindResource(HMODULE module, UINT id, std::u16string_view type) {
    const auto bytes = ModuleTable::Get().With(module, [&](Module& found) { return found.data.Resource(type, id); });
    // A resource of zero length is reported as missing too.
    return bytes.empty() ? Fail(ERROR_RESOURCE_NAME_NOT_FOUND, bytes) : bytes;
}

std::u16string LoadString(HMODULE module, UINT id) {
    return ModuleTable::Get().With(module, [id](Module& found) { return found.data.Text(id); });
}

std::optional<std::string> GetFileVersionInfo(std::u16string_view path) {
    const std::optional<std::vector<BYTE>> contents = ReadWholeFile(path);
    return contents ? std::optional(std::string(contents->begin(), contents->end())) : std::nullopt;
}

std::optional<FileVersion> VerQueryValue(std::string_view versionInfo) {
    // When "version " is absent, find gives npos, which min cuts to the block's length; the text
    // is then empty and nothing is parsed. The copy also supplies the terminator that sscanf
    // needs.
    const std::string text(versionInfo.substr(std::min(versionInfo.find("version "), versionInfo.size())));
    FileVersion version{};
    auto& [major, minor, build, revision] = version;
    const int count = std::sscanf(text.c_str(), "version %hu.%hu.%hu.%hu", &major, &minor, &build, &revision);
    return count == std::ssize(version) ? std::optional(version) : std::nullopt;
}
