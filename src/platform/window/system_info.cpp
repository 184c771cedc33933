#include "platform/window/system_info.h"

#include "platform/core/registry.h"
#include "platform/window/display.h"

RECT SystemParametersInfo(SystemArea /*area*/) {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::u16string SystemParametersInfo(SystemText text) {
    return text == SPI_GETPLATFORMTYPE
               ? RegistryGetString(HKEY_LOCAL_MACHINE, u"Ident", u"PlatformType").value_or(u"PocketPC")
               : RegistryGetString(HKEY_LOCAL_MACHINE, u"Ident", u"OemInfo").value_or(u"Ombrix Phone");
}

LANGID GetUserDefaultUILanguage() {
    constexpr LANGID kAmericanEnglish = 0x0409;
    return LOWORD(RegistryGetDWORD(HKEY_CURRENT_USER, u"MUI", u"CurLang").value_or(kAmericanEnglish));
}

DWORD GetSysColor(SystemColor /*color*/) {
    return RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"System\\GWE", u"MenuColor").value_or(0);
}
