// CGraphManager: the ways to the driver's properties. Any thread may take them, also while the graph is destroyed.
#include <algorithm>
#include <cstring>

#include "capture/graph/graph_manager.h"
#include "capture/graph/step_log.h"
#include "platform/core/bytes.h"

namespace {

struct ProcAmpRoute {
    DWORD id;
    VideoProcAmpProperty property;
};

constexpr ProcAmpRoute kProcAmpRoutes[] = {
    {CAMERA_WHITEBALANCE, VideoProcAmp_WhiteBalance},
    {CAMERA_CONTRAST, VideoProcAmp_Contrast},
    {CAMERA_BRIGHTNESS, VideoProcAmp_Brightness},
    {CAMERA_SATURATION, VideoProcAmp_Saturation},
    {CAMERA_HUE, VideoProcAmp_Hue},
    {CAMERA_GAMMA, VideoProcAmp_Gamma},
    {CAMERA_SHARPNESS, VideoProcAmp_Sharpness},
    {CAMERA_ISO, VideoProcAmp_Gain},
};

HRESULT CheckedStep(HRESULT result, std::u16string_view operation, std::u16string_view step) {
    if (FAILED(result)) {
        AppLog(u"%s%s %s", kTagFail, operation, step);
    }
    return result;
}

}  // namespace

/// The reference keeps the filter alive for the length of a call, whatever becomes of the graph meanwhile.
ComPtr<IBaseFilter> CGraphManager::ShareCaptureFilter() const {
    const std::lock_guard lock(m_sharedMutex);
    return m_pVideoCaptureFilter;
}

template <typename Interface>
HRESULT CGraphManager::QueryDriver(ComPtr<Interface>& driver, std::u16string_view operation,
                                   std::u16string_view queryStep) {
    const auto filter = ShareCaptureFilter();
    return CheckedStep(filter.As(driver), operation, filter ? queryStep : u"m_pVideoCaptureFilter NULL");
}

HRESULT CGraphManager::SendToDriver(DWORD id, LONG value) {
    return SetPropertyViaIKsPropertySet(id, BytesOf(value));
}

HRESULT CGraphManager::SetPropertyViaIKsPropertySet(DWORD id, std::span<const BYTE> data) {
    constexpr std::u16string_view kOperation = u"SetPropertyViaIKsPropertySet";
    return Traced(u"CGraphManager::SetPropertyViaIKsPropertySet", [&] {
        ComPtr<IKsPropertySet> driver;
        if (const HRESULT result = QueryDriver(driver, kOperation, u"QueryInterface(IID_IKsPropertySet)");
            FAILED(result)) {
            return result;
        }
        AppLog(u"%sSetPropertyViaIKsPropertySet Property %d", kTagInfo, kDriverPropertyBase + id);
        if (LONG value = 0; data.size() == sizeof value) {
            std::memcpy(&value, data.data(), sizeof value);
            AppLog(u"%sSetPropertyViaIKsPropertySet Value %d", kTagInfo, value);
        }
        return CheckedStep(driver->Set(PROPSETID_CameraDriver, kDriverPropertyBase + id, data), kOperation, u"Set");
    });
}

HRESULT CGraphManager::GetPropertyViaIKsPropertySet(DWORD id, std::span<BYTE> data) {
    constexpr std::u16string_view kOperation = u"GetPropertyViaIKsPropertySet";
    return Traced(u"CGraphManager::GetPropertyViaIKsPropertySet", [&] {
        ComPtr<IKsPropertySet> driver;
        if (const HRESULT result = QueryDriver(driver, kOperation, u"QueryInterface(IID_IKsPropertySet)");
            FAILED(result)) {
            return result;
        }
        AppLog(u"%sGetPropertyViaIKsPropertySet Property %d", kTagInfo, kDriverPropertyBase + id);
        return CheckedStep(driver->Get(PROPSETID_CameraDriver, kDriverPropertyBase + id, data), kOperation, u"Set");
    });
}

HRESULT CGraphManager::SetPropertyViaVideoProcAmp(DWORD id, LONG value) {
    constexpr std::u16string_view kOperation = u"SetPropertyViaVideoProcAmp";
    ComPtr<IAMVideoProcAmp> driver;
    const HRESULT result = QueryDriver(driver, kOperation, u"QueryInterface(IID_IAMVideoProcAmp)");
    return FAILED(result) ? result
                          : SetRanged(*driver, kOperation, u"%sSetPropertyViaVideoProcAmp GetRange", id, value);
}

HRESULT CGraphManager::GetPropertyViaVideoProcAmp(DWORD id, LONG& value) {
    constexpr std::u16string_view kOperation = u"GetPropertyViaVideoProcAmp";
    ComPtr<IAMVideoProcAmp> driver;
    const HRESULT result = QueryDriver(driver, kOperation, u"QueryInterface(IID_IAMVideoProcAmp)");
    return FAILED(result) ? result : GetRanged(*driver, kOperation, id, value);
}

HRESULT CGraphManager::SetPropertyViaCameraControl(DWORD id, LONG value) {
    constexpr std::u16string_view kOperation = u"SetPropertyViaCameraControl";
    ComPtr<IAMCameraControl> driver;
    const HRESULT result = QueryDriver(driver, kOperation, u"QueryInterface(IID_IAMCameraControl)");
    return FAILED(result) ? result : SetRanged(*driver, kOperation, u"%sSetPropertyCameraControl GetRange", id, value);
}

HRESULT CGraphManager::GetPropertyViaCameraControl(DWORD id, LONG& value) {
    constexpr std::u16string_view kOperation = u"GetPropertyViaCameraControl";
    ComPtr<IAMCameraControl> driver;
    const HRESULT result = QueryDriver(driver, kOperation, u"QueryInterface(IID_IAMCameraControl)");
    return FAILED(result) ? result : GetRanged(*driver, kOperation, id, value);
}

HRESULT CGraphManager::SetRanged(IRangedProperties& driver, std::u16string_view operation,
                                 std::u16string_view rangeFailure, DWORD id, LONG value) {
    const auto property = MapPropertyId(id);
    PropertyRange range;
    if (const HRESULT result = property ? driver.GetRange(*property, range) : E_PROP_ID_UNSUPPORTED; FAILED(result)) {
        return Checked(result, rangeFailure);
    }
    const DriverValue converted = ConvertPropertyValueToDriver(id, range, value);
    AppLog(u"%s%s Min %d, Max %d", kTagInfo, operation, range.min, range.max);
    AppLog(u"%s%s Property %d, Value %d", kTagInfo, operation, *property, converted.value);
    return CheckedStep(driver.Set(*property, converted.value, converted.flags), operation, u"Set");
}

HRESULT CGraphManager::GetRanged(IRangedProperties& driver, std::u16string_view operation, DWORD id, LONG& value) {
    const auto property = MapPropertyId(id);
    DriverValue current;
    Steps steps;
    if (!steps.Do(property ? driver.Get(*property, current.value, current.flags) : E_PROP_ID_UNSUPPORTED)) {
        return CheckedStep(steps.Result(), operation, u"Set");
    }
    AppLog(u"%s%s PropertyID %d, Get value from driver%d", kTagInfo, operation, *property, current.value);
    PropertyRange range;
    if (steps.Do(CheckedStep(driver.GetRange(*property, range), operation, u"GetRange"))) {
        value = ConvertPropertyValueToApplication(id, range, current.value);
        AppLog(u"%s%s Min %d, Max %d, Set value to app %d", kTagInfo, operation, range.min, range.max, value);
    }
    return steps.Result();
}

std::optional<LONG> CGraphManager::MapPropertyId(DWORD id) const {
    const auto* route = std::ranges::find(kProcAmpRoutes, id, &ProcAmpRoute::id);
    return route != std::end(kProcAmpRoutes) ? std::optional<LONG>(route->property) : std::nullopt;
}

DriverValue CGraphManager::ConvertPropertyValueToDriver(DWORD id, const PropertyRange& range, LONG value) const {
    return ToDriverValue(id, range, value);
}

LONG CGraphManager::ConvertPropertyValueToApplication(DWORD id, const PropertyRange& range, LONG value) const {
    return ToApplicationValue(id, range, value);
}
