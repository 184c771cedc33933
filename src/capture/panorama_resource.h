#pragma once

#include "platform/media/still_filters.h"

/// The geometry and the buffers of a panorama. The application fills the record before the first shot, and the custom
/// image filter reads it at every shot.
class CPanoramaResource : public PanoramaResource {
public:
    PanoramaInfo* GetPanoramaInfo() override;

private:
    PanoramaInfo m_info;
};
