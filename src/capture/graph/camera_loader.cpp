#include "capture/graph/camera_loader.h"

#include "capture/graph/property_bag.h"
#include "capture/graph/step_log.h"
#include "platform/core/errors.h"
#include "platform/media/camera_devices.h"
#include "platform/media/camera_driver.h"

HRESULT EnumerateCameraDevices(std::vector<std::u16string>& names) {
    names.clear();
    DEVMGR_DEVICE_INFORMATION device;
    auto search = FindFirstDevice(DEVCLASS_CAMERA_GUID, device);
    if (!search || !device.hDevice) {
        const DWORD error = GetLastError();
        AppLog(u"%sCan't find camera device, ErrCode: 0x%x", kTagFail, error);
        return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }
    names.push_back(device.szLegacyName);

    if (FindNextDevice(*search, device) && device.hDevice) {
        names.push_back(device.szLegacyName);
    } else {
        AppLog(u"%sFind %d camera device", kTagInfo, names.size());
    }
    return S_OK;
}

HRESULT LoadDriverToCaptureFilter(const ComPtr<IBaseFilter>& captureFilter, CameraModule camera) {
    const auto loader = captureFilter.As<IPersistPropertyBag>();
    if (!loader) {
        return E_FAIL;
    }
    std::vector<std::u16string> names;
    if (const HRESULT result = EnumerateCameraDevices(names); FAILED(result)) {
        return result;
    }

    const auto bag = MakeComObject<CPropertyBag>();
    Steps steps;
    if (steps.Do(
            bag->Write(kVideoCaptureNameProperty, camera == CameraModule::Second ? names.back() : names.front()))) {
        steps.Do(loader->Load(bag.Get()));
    }
    return Checked(steps.Result(), u"%sLoad camera driver failed");
}
