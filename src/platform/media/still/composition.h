// A picture that the custom image filter builds from several shots.
#pragma once

#include <memory>

#include "platform/media/still/photo_encoder.h"
#include "platform/media/still_filters.h"

namespace platform {

class Composition {
public:
    enum class Progress { NeedsMore, Complete, Failed };

    virtual ~Composition() = default;

    /// Takes a Yuv420Planar shot. Not to be called once the picture is complete.
    virtual Progress Add(const ConstFrame& shot) = 0;

    /// The picture as far as it has come; NoFileDue when it has no shot.
    virtual StillSample Finish(const PhotoSettings& settings) = 0;
};

std::unique_ptr<Composition> StartThemePicture(ThemeResource& resource);
std::unique_ptr<Composition> StartPanorama(PanoramaResource& resource);

}  // namespace platform
