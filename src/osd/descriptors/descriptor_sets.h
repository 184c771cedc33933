// The camera's three sets of controls. The layout may edit a set before a manager makes its controls from it.
#pragma once

#include "osd/descriptors/descriptor.h"

/// The preview and review screens, the control panels, the message box and its drop-down list.
OsdDescriptorSet MakeMainDescriptors();

/// The settings menu.
OsdDescriptorSet MakeMenuDescriptors();

/// What can be shown before the main set is ready.
OsdDescriptorSet MakeStartupDescriptors();
