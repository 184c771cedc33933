#include "foundation/utility_library.h"

#include <algorithm>

#include "platform/core/immortal.h"
#include "platform/core/module.h"

namespace {

/// The side that goes with a limiting side, within 1 and its own limit.
LONG ScaledSide(LONG limitingBoxSide, LONG limitingImageSide, LONG imageSide, LONG boxSide) {
    constexpr double kNudge = 0.5;
    const double scaled = (static_cast<double>(limitingBoxSide) * imageSide + kNudge) / limitingImageSide;
    return static_cast<LONG>(std::min<double>(std::max(1.0, scaled), boxSide));
}

}  // namespace

void InitUtilityLibrary(HINSTANCE moduleInstance, HINSTANCE resourceInstance, UINT captionId) {
    platform::Immortal<UtilLibGlobals>() = {
        moduleInstance, resourceInstance,
        captionId != 0 ? LoadString(resourceInstance, captionId).substr(0, MAX_PATH - 1) : u""};
}

const UtilLibGlobals& GetUtilLibGlobals() {
    return platform::Immortal<UtilLibGlobals>();
}

std::u16string LoadText(UINT id) {
    return LoadString(GetUtilLibGlobals().resourceInstance, id);
}

SIZE FitSizeToBox(SIZE box, SIZE image, bool force) {
    const double widthRatio = static_cast<double>(box.cx) / image.cx;
    const double heightRatio = static_cast<double>(box.cy) / image.cy;
    if (widthRatio >= 1 && heightRatio >= 1 && !force) {
        return image;
    }
    if (widthRatio <= heightRatio) {
        return {box.cx, ScaledSide(box.cx, image.cx, image.cy, box.cy)};
    }
    return {ScaledSide(box.cy, image.cy, image.cx, box.cx), box.cy};
}

bool ExtractField(std::u16string_view source, int index, std::u16string& field, char16_t separator) {
    if (source.empty() || index < 0) {
        return false;
    }
    for (; index > 0; --index) {
        const std::size_t boundary = source.find(separator);
        if (boundary == std::u16string_view::npos) {
            return false;
        }
        source.remove_prefix(boundary + 1);
    }
    field = source.substr(0, source.find(separator));
    return true;
}
