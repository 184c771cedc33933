// Finding the phone's cameras and opening one of them.
#pragma once

#include <string>
#include <vector>

#include "foundation/capture_codes.h"
#include "platform/media/filter.h"

/// The device names of the main camera and, if there is one, the second. Fails when there is no camera.
HRESULT EnumerateCameraDevices(std::vector<std::u16string>& names);

/// A phone with one camera opens that one, whichever is asked for.
HRESULT LoadDriverToCaptureFilter(const ComPtr<IBaseFilter>& captureFilter, CameraModule camera);
