// Which items the menu shows, and in which order, for each capture mode and camera.
#pragma once

#include <optional>
#include <vector>

#include "foundation/capture_codes.h"
#include "osd/menu/menu_items.h"

/// Four items make a page. The page-turn row stands under each page when there is more than one.
using OsdMenuPageLayout = std::vector<MenuItem>;

/// The items behind it move up, across pages. False when it was not there.
bool RemoveFromLayout(MenuItem item, OsdMenuPageLayout& layout);

/// What is removed never comes back.
class MenuLayouts {
public:
    MenuLayouts();

    /// An unknown type has the main camera's photo layout.
    OsdMenuPageLayout& Select(ProfileType type, CameraModule camera);
    void RemoveItem(MenuItem item);

private:
    struct Entry {
        ProfileType type;
        std::optional<CameraModule> camera;
        OsdMenuPageLayout items;
    };

    std::vector<Entry> m_layouts;
};
