// The first picture of a clip that lies on the phone, such as the album shows for it. Any thread may call.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

struct ClipPicture {
    SIZE size;
    std::vector<BYTE> yuv420;  ///< Planar 4:2:0 of full range, with even sides and unpadded rows.
};

/// None when the file is missing or holds no picture that can be decoded.
std::optional<ClipPicture> ReadFirstClipPicture(std::u16string_view path);

}  // namespace platform
