// What the application tells the camera driver, or the custom image filter, about the EXIF data of the next picture.
#pragma once

#include "platform/core/gps_position.h"
#include "platform/core/types.h"

/// The value of the EXIF property. Whoever receives it copies it at once, together with the position.
struct ExifSettingParams {
    DWORD cbSize = 0;  ///< sizeof(ExifSettingParams).
    BOOL bFlash = FALSE;
    const GPS_POSITION* pGpsPosition = nullptr;  ///< Null unless the picture is a GPS photo.
    WCHAR szOwner[MAX_PATH] = {};                ///< Terminated; empty when the phone has no owner.
    BOOL bLargePicture = FALSE;                  ///< 1280 x 960 or more.
    DWORD dwConstant = 0;                        ///< Always 1.
};
