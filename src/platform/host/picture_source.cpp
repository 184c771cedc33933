/*
 * Builds the list of picture sources in the order they are to be tried. A source named in the
 * environment stands alone, with nothing to fall back on; otherwise readable webcams come first
 * and the scene closes the list.
 */
#include "platform/host/picture_source.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/host/headless.h"

namespace platform::host {
namespace {

constexpr int kWebcamsToTry = 10;

/// Judged by the first bytes, whatever the file is called.
bool IsPictureFile(const std::string& path) {
    constexpr std::string_view kSignatures[] = {"\xFF\xD8\xFF", "\x89PN"};
    std::error_code error;
    // The buffer is as long as the first signature, and count compares whole strings, so a
    // signature of another length would never match.
    std::string start(kSignatures[0].size(), '\0');
    // The check for a regular file comes first, so a device or a pipe is never opened here. A file
    // shorter than the buffer fails the read and counts as video.
    return std::filesystem::is_regular_file(path, error) &&
           std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start)) &&
           std::ranges::count(kSignatures, start) != 0;
}

}  // namespace

std::vector<PictureSource> PictureSourcesToTry() {
    using Kind = PictureSource::Kind;
    const char* const variable = std::getenv("CAMERA_SOURCE");
    const std::string chosen = variable != nullptr ? variable : "";
    if (!chosen.empty() && chosen != "scene") {
        return {{IsPictureFile(chosen) ? Kind::Picture : Kind::Video, chosen}};
    }
    std::vector<PictureSource> sources;
    if (chosen.empty() && !IsHeadless()) {
        for (int number = 0; number < kWebcamsToTry; ++number) {
            // Gaps in the numbering are skipped, not taken as the end.
            if (const std::string webcam = "/dev/video" + std::to_string(number); access(webcam.c_str(), R_OK) == 0) {
                sources.push_back({Kind::Video, webcam});
            }
        }
    }
    sources.push_back({Kind::Scene, "scene"});
    return sources;
}

}  // namespace platform::host
