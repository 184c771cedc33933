#pragma once

#include "platform/graphics/color.h"

/// The colours in which the menu draws, as the phone's maker has set them.
struct MenuColors {
    static MenuColors Read();

    COLORREF title;
    COLORREF upperBar;
    COLORREF middleBar;
    COLORREF lowerBar;
    COLORREF line;
    COLORREF softKey;

    COLORREF rowText;
    COLORREF focusedRowText;
    COLORREF valueText;
    COLORREF focusedValueText;
    COLORREF greyText;
    COLORREF focusedRowKey;  ///< what the edges of the letters are smoothed towards

    COLORREF optionText;
    COLORREF optionFrame;
    COLORREF focusedOptionText;
    COLORREF focusedOptionKey;
    COLORREF highlight;  ///< the two ends of a gradient
    COLORREF highlightEnd;
};
