// The base library's global record, and small helpers that belong to no other topic.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"

struct UtilLibGlobals {
    HINSTANCE moduleInstance;    ///< The application registers its windows with it.
    HINSTANCE resourceInstance;  ///< Its string table serves every text.
    std::u16string caption;      ///< Of the library's message boxes.
};

/// Called once, before any other thread exists. Until then the instances are null, which means the program's own.
void InitUtilityLibrary(HINSTANCE moduleInstance, HINSTANCE resourceInstance, UINT captionId);
const UtilLibGlobals& GetUtilLibGlobals();

/// The resource instance's text for the id; empty when it has none.
std::u16string LoadText(UINT id);

/// The largest size of the image's shape within the box, at least 1 x 1. Only `force` enlarges.
SIZE FitSizeToBox(SIZE box, SIZE image, bool force);

/// The field with that index, counted from 0; it may be empty. False for an empty source or too few fields.
bool ExtractField(std::u16string_view source, int index, std::u16string& field, char16_t separator);
