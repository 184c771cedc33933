/*
 * Makes the media classes known for creation by calling the registration functions that their own
 * files define, then gives true.
 */
#include "platform/media/media_classes.h"

#include "platform/media/filter.h"

namespace platform {

bool RegisterMediaClasses() {
    RegisterFilterGraph();
    RegisterCaptureGraphBuilder();
    RegisterCaptureFilter();
    RegisterVideoRenderer();
    RegisterImageWriter();
    RegisterCustomImageFilter();
    RegisterAudioCapture();
    RegisterClipFilters();
    return true;
}

}  // namespace platform
