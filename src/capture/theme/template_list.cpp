#include "capture/theme/template_list.h"

#include <algorithm>
#include <span>

#include "capture/storage/storage_list.h"
#include "capture/theme/template_layout.h"
#include "foundation/capture_codes.h"
#include "foundation/path_helpers.h"
#include "foundation/storage_cards.h"
#include "platform/core/text.h"
#include "platform/media/color_format.h"

namespace {

// The two shapes of the preview, held in portrait.
constexpr SIZE kNormalPreview{480, 640};
constexpr SIZE kWidePreview{480, 800};

/// Frame 0 is the picture, and any after this one are windows within it.
constexpr std::size_t kPhotoFrame = 1;

struct WindowSize {
    SIZE size;
    CaptureSizeCode sizeClass;
};

constexpr WindowSize kWindowSizes[] = {
    {{160, 120}, SIZE_160x120}, {{160, 96}, SIZE_160x120},  {{320, 240}, SIZE_320x240},
    {{320, 192}, SIZE_320x240}, {{640, 480}, SIZE_640x480}, {{640, 384}, SIZE_640x480},
};

TemplateGeometry GeometryOf(SIZE window, SIZE preview, DWORD sizeClass) {
    return {static_cast<float>(window.cx) / static_cast<float>(preview.cx),
            static_cast<float>(window.cy) / static_cast<float>(preview.cy), sizeClass};
}

/// A window has to be of a size that the camera delivers, and of the shape of one of the previews.
std::optional<TemplateGeometry> GeometryOfWindow(SIZE window, bool portrait) {
    const auto* known = std::ranges::find_if(kWindowSizes, [window](const WindowSize& candidate) {
        return candidate.size == window || candidate.size == window.Exchanged();
    });
    if (known == std::end(kWindowSizes)) {
        return std::nullopt;
    }
    for (const SIZE preview : {kWidePreview, kNormalPreview}) {
        const auto geometry = GeometryOf(window, portrait ? preview : preview.Exchanged(), known->sizeClass);
        if (geometry.fWidthRatio == geometry.fHeightRatio) {
            return geometry;
        }
    }
    return std::nullopt;
}

std::optional<TemplateEntry> UsableEntry(const std::u16string& folder, const std::u16string& fileName,
                                         const TemplateRules& rules) {
    const auto geometry = ValidateTemplate(folder + u"\\" + fileName, rules);
    if (!geometry || geometry->dwSizeClass > rules.dwSupportedSizes) {
        return std::nullopt;
    }
    return TemplateEntry{folder, fileName, *geometry};
}

bool IsGifPath(std::u16string_view path) {
    return EqualsNoCase(GetExtensionStr(path), u"gif");
}

}  // namespace

TemplateGeometry GetDefaultTemplateGeometry(SIZE orientedPreview) {
    return GeometryOf(kDefaultTemplateSize, orientedPreview, SIZE_640x480);
}

std::optional<TemplateGeometry> ValidateTemplate(std::u16string_view path, const TemplateRules& rules) {
    TemplateLayout layout;
    if (!PathExists(path) || CatchError([&] { layout = ReadTemplateLayout(path); })) {
        return std::nullopt;
    }
    if (layout.frames.size() <= kPhotoFrame || !layout.IsSound() ||
        RawFrameSize(layout.size, ColorFormat::Rgb565) > rules.nWorkBufferBytes) {
        return std::nullopt;
    }
    const RECT photo = layout.frames[kPhotoFrame];
    const bool windowsInside =
        std::ranges::all_of(std::span(layout.frames).subspan(kPhotoFrame),
                            [&photo](const RECT& window) { return window.Union(photo) == photo; });
    return windowsInside ? GeometryOfWindow(photo.Size(), rules.bPortrait) : std::nullopt;
}

bool CTemplateList::Search(const TemplateRules& rules, std::u16string_view defaultName, SIZE orientedOsdSize,
                           const std::atomic<bool>& stop) {
    Clear();
    if (rules.dwSupportedSizes >= SIZE_640x480) {
        Store({rules.strFolder, std::u16string(defaultName), GetDefaultTemplateGeometry(orientedOsdSize)});
    }
    SearchFolder(rules.strFolder, rules, stop);
    if (rules.bOnCards) {
        CStorageList storages;
        storages.Enumerate();
        for (int card = kMainMemoryStorage + 1; card < storages.GetCount(); ++card) {
            SearchFolder(u"\\" + storages.GetName(card) + rules.strFolder, rules, stop);
        }
    }
    return GetCount() > 0;
}

void CTemplateList::SearchFolder(const std::u16string& folder, const TemplateRules& rules,
                                 const std::atomic<bool>& stop) {
    for (const auto& file : FindFiles(folder + u"\\*.gif")) {
        if (stop) {
            return;
        }
        if (auto entry = UsableEntry(folder, file.cFileName, rules)) {
            Store(std::move(*entry));
        }
    }
}

bool CTemplateList::AddFile(std::u16string_view path, const TemplateRules& rules) {
    const std::u16string folder = GetFolderStr(path, true);
    if (!EqualsNoCase(folder, rules.strFolder) || !IsGifPath(path) ||
        (!rules.bOnCards && CamGFunc::IsOnStorageCard(path))) {
        return false;
    }
    const auto entry = UsableEntry(folder, GetFileNameStr(path), rules);
    if (entry) {
        Store(*entry);
    }
    return entry.has_value();
}

/// A file is reported once when it is created and again for each change, but is listed once.
void CTemplateList::Store(TemplateEntry entry) {
    const std::lock_guard lock(m_mutex);
    const auto listed = std::ranges::find_if(m_entries, [&entry](const TemplateEntry& other) {
        return EqualsNoCase(other.strFolder, entry.strFolder) && EqualsNoCase(other.strFileName, entry.strFileName);
    });
    if (listed != m_entries.end()) {
        *listed = std::move(entry);
    } else {
        m_entries.push_back(std::move(entry));
    }
}

bool CTemplateList::RemoveFile(std::u16string_view path, std::u16string_view templateFolder) {
    if (GetFolderStr(path, true) != templateFolder || !IsGifPath(path)) {
        return false;
    }
    const std::u16string fileName = GetFileNameStr(path);
    const std::lock_guard lock(m_mutex);
    const auto listed = std::ranges::find_if(
        m_entries, [&fileName](const auto& entry) { return EqualsNoCase(entry.strFileName, fileName); });
    if (listed == m_entries.end()) {
        return false;
    }
    m_entries.erase(listed);
    return true;
}

void CTemplateList::Clear() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

int CTemplateList::GetCount() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_entries.size());
}

std::optional<TemplateEntry> CTemplateList::GetAt(int index) const {
    const std::lock_guard lock(m_mutex);
    return index >= 0 && index < std::ssize(m_entries) ? std::optional(m_entries[index]) : std::nullopt;
}

std::vector<TemplateEntry> CTemplateList::GetEntries() const {
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

std::optional<int> CTemplateList::IndexOf(std::u16string_view fileName) const {
    const std::lock_guard lock(m_mutex);
    for (int index = static_cast<int>(m_entries.size()) - 1; index >= 0; --index) {
        if (EqualsNoCase(m_entries[index].strFileName, fileName)) {
            return index;
        }
    }
    return std::nullopt;
}
