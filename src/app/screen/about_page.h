// What the settings menu's About page shows besides its controls.
#pragma once

#include <string_view>

#include "platform/graphics/device_context.h"
#include "platform/media/color_format.h"

/// The two numbers of a build, from texts such as "Dec  7 2009" and "22:07:35". By default, those of this program.
WORD GetBuildDateNumber(std::string_view date = {});
WORD GetBuildTimeNumber(std::string_view date = {}, std::string_view time = {});

/// False on the phones of an operator who wants no logo.
bool IsDefaultAboutLayout();

/// Draws the maker's logo, if the phone has it, into the middle third of the page.
void DrawAboutLogo(const RECT& page, HDC dc, Rotation rotation);
