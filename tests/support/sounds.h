#pragma once

#include <filesystem>
#include <string>

#include "support/process.h"

namespace test {

/// How the journal's line for one of the camera's sounds begins. The phone knows a sound only by its length.
inline std::string SoundLine(int soundId) {
    constexpr int kHeaderBytes = 44;
    const std::filesystem::path build = std::filesystem::path(BuiltProgram("camera")).parent_path().parent_path();
    const auto bytes = file_size(build / "share/modules/CameraRes.dll/WAVE" / (std::to_string(soundId) + ".wav"));
    return "sound bytes " + std::to_string(bytes - kHeaderBytes) + " ";
}

}  // namespace test
