#pragma once

#include <string_view>

#include "platform/core/types.h"

/// The system's description of an error code; empty when it has none.
std::u16string_view FormatMessage(DWORD error);
