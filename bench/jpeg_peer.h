// The floor of the rows that encode and save: libjpeg-turbo alone, and the host's file calls.
#pragma once

#include <filesystem>

#include "platform/media/codecs/frame.h"

namespace bench {

/// The quality of the camera's factory settings.
inline constexpr int kCameraQuality = 85;

enum class Flush { No, Yes };

/// Encodes a planar 4:2:0 frame from its planes at the quality, writes it to `path`, and closes the file. With a
/// flush, the file is written beside `path`, flushed and renamed to it, as a picture that has to survive a crash is.
/// False on any failure.
bool EncodeAndWrite(const ConstFrame& frame, int quality, const std::filesystem::path& path, Flush flush);

}  // namespace bench
