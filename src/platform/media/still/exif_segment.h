// The EXIF data of the pictures that the driver and the custom image filter encode.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/media/exif_settings.h"

namespace platform {

/// ExifSettingParams without its pointer.
struct ExifNotes {
    /// None when the record has the wrong size.
    static std::optional<ExifNotes> From(const ExifSettingParams& params);

    bool flash = false;
    bool largePicture = false;
    std::u16string owner;
    std::optional<GPS_POSITION> position;
};

/// A whole APP1 segment from the notes, the registry and the clock; empty on failure. A thumbnail that makes the
/// segment too long is left out.
std::vector<BYTE> BuildExifSegment(const ExifNotes& notes, SIZE pictureSize, std::span<const BYTE> thumbnail);

}  // namespace platform
