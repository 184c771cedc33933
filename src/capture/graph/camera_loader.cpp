/*
 * Finds the names of at most two camera drivers through the device manager and loads the wanted
 * one into the capture filter. LoadDriverToCaptureFilter asks the filter for its property-bag
 * interface, has EnumerateCameraDevices collect the names, picks the first or the last, and hands
 * it over in a bag that carries just that name. No list is kept between calls, so a later load
 * searches the devices again.
 */
#include "capture/graph/camera_loader.h"

#include "capture/graph/property_bag.h"
#include "capture/graph/step_log.h"
#include "platform/core/errors.h"
#include "platform/media/camera_devices.h"
#include "platform/media/camera_driver.h"

namespace {

/// The capture filter takes no name longer than a path.
HRESULT CopyDriverName(const DEVMGR_DEVICE_INFORMATION& device, std::vector<std::u16string>& names) {
    // A name of exactly MAX_PATH characters is refused too, which leaves room for a terminating
    // null.
    if (device.szLegacyName.size() >= MAX_PATH) {
        return Checked(HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER), u"%sCopy cam driver name failed, hrRet: 0x%x");
    }
    names.push_back(device.szLegacyName);
    return S_OK;
}

HRESULT LoadNamedDriver(IPersistPropertyBag& loader, const std::u16string& name) {
    const auto bag = MakeComObject<CPropertyBag>();
    const HRESULT written = bag->Write(kVideoCaptureNameProperty, name);
    if (written == E_OUTOFMEMORY) {
        AppLog(u"%sCan't setup camera name", kTagFatal);
    }
    return FAILED(written) ? written : loader.Load(bag.Get());
}

}  // namespace

HRESULT EnumerateCameraDevices(std::vector<std::u16string>& names) {
    names.clear();
    DEVMGR_DEVICE_INFORMATION device;
    auto search = FindFirstDevice(DEVCLASS_CAMERA_GUID, device);
    if (!search || !device.hDevice) {
        const DWORD error = GetLastError();
        AppLog(u"%sCan't find camera device, ErrCode: 0x%x", kTagFail, error);
        return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }
    if (const HRESULT result = CopyDriverName(device, names); FAILED(result)) {
        return result;
    }
    // The search goes no further than a second device. If that one's name is too long, the whole
    // search fails, although the first name is already in the list.
    if (FindNextDevice(*search, device) && device.hDevice) {
        return CopyDriverName(device, names);
    }
    AppLog(u"%sFind %d camera device", kTagInfo, names.size());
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

    // A successful search leaves one or two names, so front and back are both valid; with one name
    // they are the same entry.
    const std::u16string& name = camera == CameraModule::Second ? names.back() : names.front();
    return Checked(LoadNamedDriver(*loader, name), u"%sLoad camera driver failed");
}
