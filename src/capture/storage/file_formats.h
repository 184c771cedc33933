#pragma once

#include <string_view>

#include "foundation/capture_codes.h"

/// With its dot; empty for an unknown code.
std::u16string_view GetFileFormatExtension(DWORD format);

bool IsVideoFileFormat(DWORD format);

/// Whether the file's extension is one of a clip's, in any case.
bool IsVideoFileName(std::u16string_view path);
