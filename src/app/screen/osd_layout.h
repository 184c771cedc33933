// Fits the descriptor sets to the orientation and to the maker's colours and fonts, before controls are made of them.
#pragma once

#include "osd/descriptors/descriptor.h"
#include "osd/osd_commands.h"
#include "platform/media/color_format.h"

/// A control of the main set that is drawn by itself, outside a paint.
struct PlacedControl {
    std::size_t index = 0;
    RECT rect;  ///< in the portrait frame
};

/// What the application keeps of the main set's layout.
struct OsdLayout {
    OsdCommand moveZoomText = OSDCMD_SET_POS0;
    POINT zoomTextWithoutBar;
    POINT zoomTextWithBar;
    POINT zoomFrame;
    PlacedControl recordDot;
    PlacedControl recordTime;
    PlacedControl recordBar;
};

OsdLayout LayoutMainOsd(OsdDescriptorSet& set, Rotation rotation);
void LayoutStartupOsd(OsdDescriptorSet& set, Rotation rotation);

/// Gives the labels of the control panels the maker's font.
void fnFineTuneFontSize(OsdDescriptorSet& main);

/// Tells each text which colour it lies on, so that its letters are smoothed towards that.
void ApplyDefaultKeyColors(OsdDescriptorSet& main, OsdDescriptorSet& menu);
