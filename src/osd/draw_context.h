// What the paint handler gives the controls to draw with.
#pragma once

#include "platform/core/geometry.h"
#include "platform/graphics/gdi_object.h"
#include "platform/media/color_format.h"

struct OsdDrawContext {
    HDC dc;                                        ///< The target, in the portrait frame.
    HDC secondLayerDc;                             ///< Null when there is no second layer.
    RECT secondLayerDirty;                         ///< Grows by what the second-layer controls draw.
    RECT updateRect;                               ///< On the display. Drawing turns it into the portrait frame.
    HBITMAP workBitmap;                            ///< 800 x 480: each control is composed here, upright.
    Rotation orientation = Rotation::Clockwise90;  ///< Of the controls; a half turn is refused.
    HBITMAP scratchBitmap;  ///< The work bitmap's size turned, and of its depth: takes the turned copy.
};
