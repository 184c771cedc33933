// What is drawn over the picture without a control: the zoom bar's thumb, the grid and the fill of the record bar.
#pragma once

#include "app/app_state.h"
#include "platform/graphics/color.h"
#include "platform/graphics/gdi_object.h"

/// In the portrait frame. The bar's position has to be one of its steps.
RECT ZoomThumbRect(const ZoomBar& bar, Rotation rotation);

/// Brings the bar's position into its range, and draws the thumb. `scratch` is only drawn on for a 32-bit target.
void DrawLevelBar(HDC dc, ZoomBar& bar, Rotation rotation, COLORREF color, HBITMAP scratch);

/// Five crosses, in the target's pen: on the centre of `view` and of each quarter.
void DrawFocusGrid(HDC dc, const RECT& view, HBITMAP scratch);

struct RecordBarFill {
    LONG length = 0;
    bool warns = false;

    friend bool operator==(const RecordBarFill&, const RecordBarFill&) = default;
};

/// Times are in milliseconds. A `warnTime` of 0 switches the warning off.
RecordBarFill FillOfRecordBar(LONG fullLength, ULONGLONG available, ULONGLONG elapsed, DWORD warnTime);

/// The first `length` pixels of `track`, from the end that the user sees on the left.
RECT LeadingPart(const RECT& track, LONG length, Rotation rotation);
