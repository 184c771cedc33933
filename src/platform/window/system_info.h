// What kind of phone this is. Any thread may call.
#pragma once

#include <string>

#include "platform/core/geometry.h"

enum SystemArea { SPI_GETWORKAREA };
/// The shell keeps no bar for itself, so this is the whole screen.
RECT SystemParametersInfo(SystemArea area);

enum SystemText {
    SPI_GETPLATFORMTYPE,  ///< HKLM\Ident\PlatformType, by default "PocketPC"
    SPI_GETOEMINFO,       ///< HKLM\Ident\OemInfo, by default "Ombrix Phone"
};
std::u16string SystemParametersInfo(SystemText text);

enum SystemColor { COLOR_MENU };

/// 0x00BBGGRR: HKLM\System\GWE\MenuColor, by default black.
DWORD GetSysColor(SystemColor color);

using LANGID = WORD;
/// HKCU\MUI\CurLang, by default 0x0409.
LANGID GetUserDefaultUILanguage();
