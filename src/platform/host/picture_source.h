// What on the host stands in for the world before the lens.
#pragma once

#include <string>
#include <vector>

namespace platform::host {

struct PictureSource {
    enum class Kind {
        Scene,    ///< The built-in one.
        Picture,  ///< A JPEG or PNG file.
        Video,    ///< A video file or a webcam.
    };

    Kind kind = Kind::Scene;
    std::string path;
};

/// What CAMERA_SOURCE names. Without it, the desktop's webcams and then the scene. Never empty.
std::vector<PictureSource> PictureSourcesToTry();

}  // namespace platform::host
