#pragma once

#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

/// The size of a template file and the places of its frames.
struct TemplateLayout {
    SIZE size;
    std::vector<RECT> frames;

    /// There are frames, and each has an area and lies within the picture.
    bool IsSound() const;
};

/// Decodes no pixels, so a file that claims a huge size costs nothing. Throws CError.
TemplateLayout ReadTemplateLayout(std::u16string_view path);
