// The text of the date stamp. Any thread may call.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/core/system_time.h"
#include "platform/graphics/gdi_object.h"

/// Stored as the StampLocation setting. Any other value counts as BottomRight.
enum class StampCorner : DWORD { BottomRight = 0, TopRight = 1, BottomLeft = 2, TopLeft = 3 };

/// Where something of `size` lies when it is pushed into a corner of `area`.
POINT PlaceInCorner(SIZE size, const RECT& area, StampCorner corner);

/// `dateFormat` is filled with year, month and day, and the time follows. It comes from the registry: when it is empty
/// or holds anything but text and up to three integer fields, the default takes its place.
std::u16string FormatStampText(std::u16string_view dateFormat, const SYSTEMTIME& time);

struct StampTextLayout {
    SIZE stampSize;
    int fontHeight = 0;
    SIZE margins;
    StampCorner corner = StampCorner::BottomRight;
};

/// Draws the local date and time in the window's font, with the registry's colour and date format.
bool DrawStampText(HBITMAP stamp, HWND window, const StampTextLayout& layout);
