/*
 * Reads a named colour from the camera's registry settings, with `otherwise` as the fallback.
 */
#include "osd/colors.h"

#include <string>

#include "foundation/registry_helpers.h"

COLORREF ReadOsdColor(std::u16string_view name, COLORREF otherwise) {
    return ReadRegDwordOr(std::u16string(u"SOFTWARE\\Ombrix\\Camera\\OSDMenu\\").append(name), otherwise);
}
