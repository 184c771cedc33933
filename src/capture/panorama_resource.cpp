/*
 * Lends out the object's own panorama record, which lives only as long as the object.
 */
#include "capture/panorama_resource.h"

#include "foundation/log.h"

PanoramaInfo* CPanoramaResource::GetPanoramaInfo() {
    AppLog(u"CPanoramaResource::GetPanoramaInfo");
    return &m_info;
}
