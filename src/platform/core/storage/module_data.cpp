/*
 * Serves a module's resources and texts from a host folder named after it, with one subfolder for
 * each resource type and one text file. Listings, contents and texts are read on first request and
 * then kept, so later changes on the host go unnoticed.
 */
#include "platform/core/storage/module_data.h"

#include "platform/core/bytes.h"
#include "platform/core/parse_number.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/host_file.h"
#include "platform/core/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::u16string Unescape(std::u16string_view written) {
    // Quotes go only as a pair, and a lone one stays. They let a text keep outer spaces, which the
    // caller trims from the unquoted line.
    if (written.size() > 1 && written.starts_with(u'"') && written.ends_with(u'"')) {
        written = written.substr(1, written.size() - 2);
    }
    std::u16string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // A backslash before n gives a line end, and before another character gives that
        // character. One at the very end stands for itself.
        const bool isEscape = written[i] == u'\\' && i + 1 < written.size();
        i += isEscape ? 1 : 0;
        text += isEscape && written[i] == u'n' ? u'\n' : written[i];
    }
    return text;
}

std::map<UINT, std::u16string> ReadTexts(const fs::path& file) {
    std::map<UINT, std::u16string> texts;
    const std::u16string contents = ToUtf16(ReadHostFile(file).value_or(""));
    for (const std::u16string_view line : Split(contents, u"\n")) {
        const std::u16string_view firstWord = line.substr(0, line.find_first_of(u" \t"));
        if (const std::optional<UINT> id = ParseNumber<UINT>(ToUtf8(firstWord))) {
            texts[*id] = Unescape(Trim(line.substr(firstWord.size())));
        }
    }
    return texts;
}

}  // namespace

ModuleData::ModuleData(std::u16string_view fileName) : m_folder(ShareFolder() / "modules" / ToUtf8(fileName)) {}

std::span<const BYTE> ModuleData::Resource(std::u16string_view type, UINT id) {
    Resources& resources = ResourcesOfType(type);
    const auto found = resources.find(id);
    if (found == resources.end()) {
        return {};
    }
    auto& [file, contents] = found->second;
    // A failed read leaves the contents unset, so the next request tries again. Map entries stay
    // where they are, which keeps earlier spans valid as others are added.
    if (!contents) {
        contents = ReadHostFile(file);
    }
    return contents ? BytesOfText(*contents) : std::span<const BYTE>();
}

std::u16string ModuleData::Text(UINT id) {
    if (!m_texts) {
        // A missing file gives an empty map, which is kept too, so it is not looked for again.
        m_texts = ReadTexts(m_folder / "strings.txt");
    }
    const auto found = m_texts->find(id);
    return found != m_texts->end() ? found->second : u"";
}

ModuleData::Resources& ModuleData::ResourcesOfType(std::u16string_view type) {
    // The entry is made even when the type has no folder, so each type is listed only once.
    const auto [entry, isNew] = m_resources.try_emplace(std::u16string(type));
    if (isNew) {
        std::error_code noneOfThisType;
        // With the error code, a missing folder gives an empty listing instead of an exception.
        for (const fs::directory_entry& file : fs::directory_iterator(m_folder / ToUtf8(type), noneOfThisType)) {
            // The number is the file's name without its extension, so 12.bmp is resource 12; other
            // names are passed over.
            if (const std::optional<UINT> id = ParseNumber<UINT>(file.path().stem().native())) {
                entry->second[*id].file = file.path();
            }
        }
    }
    return entry->second;
}

}  // namespace platform
