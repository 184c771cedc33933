// The frame templates that picture-theme mode offers.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

/// The built-in template, which is listed under a display name instead of its file name.
inline constexpr std::u16string_view kDefaultTemplatePath = u"\\Windows\\Default-Template.gif";
inline constexpr SIZE kDefaultTemplateSize{640, 480};

struct TemplateGeometry {
    float fWidthRatio = 0;  ///< The photo window's size over the oriented preview's.
    float fHeightRatio = 0;
    DWORD dwSizeClass = 0;  ///< The CaptureSizeCode that fills the photo window.
};

struct TemplateEntry {
    std::u16string strFolder;
    std::u16string strFileName;
    TemplateGeometry geometry;
};

/// The settings that decide which templates can be used.
struct TemplateRules {
    std::u16string strFolder;          ///< The Template Folder setting.
    DWORD dwSupportedSizes = 0;        ///< The theme profile's size mask for the camera in use.
    bool bPortrait = false;            ///< The orientation setting.
    bool bOnCards = false;             ///< Storage cards are searched too.
    std::size_t nWorkBufferBytes = 0;  ///< The size of the buffer in which templates get scaled.
};

/// The built-in template's geometry on a preview of this oriented size.
TemplateGeometry GetDefaultTemplateGeometry(SIZE orientedPreview);

/// The geometry of a GIF file that is a well-formed template and fits the work buffer. Of the rules only bPortrait and
/// nWorkBufferBytes count here.
std::optional<TemplateGeometry> ValidateTemplate(std::u16string_view path, const TemplateRules& rules);

/// Safe on any thread, so entries are handed out as copies. A search that is under way would undo the work of
/// AddFile, RemoveFile and Clear: wait for it first.
class CTemplateList {
public:
    /// Refills the list: the built-in template under `defaultName`, if its size is supported, then every usable file.
    /// Ends early once `stop` is set. True when the list is not empty.
    bool Search(const TemplateRules& rules, std::u16string_view defaultName, SIZE orientedOsdSize,
                const std::atomic<bool>& stop);

    /// Lists a usable template that has appeared or changed in the template folder. False for any other path.
    bool AddFile(std::u16string_view path, const TemplateRules& rules);

    /// Drops the entry of a template that has gone from `templateFolder`; later entries move up. False without one.
    bool RemoveFile(std::u16string_view path, std::u16string_view templateFolder);

    void Clear();

    int GetCount() const;
    std::optional<TemplateEntry> GetAt(int index) const;
    std::vector<TemplateEntry> GetEntries() const;

    /// The position of the last entry with this file name, in any letter case.
    std::optional<int> IndexOf(std::u16string_view fileName) const;

private:
    void SearchFolder(const std::u16string& folder, const TemplateRules& rules, const std::atomic<bool>& stop);
    void Store(TemplateEntry entry);

    mutable std::mutex m_mutex;
    std::vector<TemplateEntry> m_entries;
};
