// CGraphManager: the ways to the driver's properties. Any thread may take them, also while the graph is destroyed.
#include <algorithm>
#include <cstring>

#include "capture/graph/graph_manager.h"
#include "capture/graph/property_log_texts.h"
#include "capture/graph/step_log.h"
#include "platform/core/bytes.h"

namespace {

// Carries property reads and writes to the capture driver, through its own property set,
// IAMVideoProcAmp or IAMCameraControl. A call takes a reference to the capture filter under the
// shared lock, asks it for the interface and then works without the lock. The ranged templates
// translate the application's id with MapPropertyId and convert the value by the range that the
// driver reports, while the property set passes plain bytes under an id shifted by
// kDriverPropertyBase. The mapping and both conversions are virtual, so a platform can replace
// them and keep the templates.
struct ProcAmpRoute {
    DWORD id;
    VideoProcAmpProperty property;
};

// An id without a row here makes MapPropertyId return nothing, and the ranged calls then answer
// E_PROP_ID_UNSUPPORTED before they query the driver. CAMERA_ISO travels as the gain.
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

}  // namespace

/// The reference keeps the filter alive for the length of a call, whatever becomes of the graph meanwhile.
ComPtr<IBaseFilter> CGraphManager::ShareCaptureFilter() const {
    // The guard covers just the copying of the pointer, so a slow driver call never holds up a
    // thread that waits for this mutex.
    const std::lock_guard lock(m_sharedMutex);
    return m_pVideoCaptureFilter;
}

template <typename Interface>
HRESULT CGraphManager::QueryDriver(ComPtr<Interface>& driver, const DriverQueryTexts& texts) {
    const auto filter = ShareCaptureFilter();
    // The interface obtained holds a reference of its own, so the driver outlives the local filter
    // pointer. The text chosen lets the log tell a missing filter from a filter without the
    // interface.
    return Checked(filter.As(driver), filter ? texts.noInterface : texts.noFilter);
}

HRESULT CGraphManager::SendToDriver(DWORD id, LONG value) {
    return SetPropertyViaIKsPropertySet(id, BytesOf(value));
}

HRESULT CGraphManager::SetPropertyViaIKsPropertySet(DWORD id, std::span<const BYTE> data) {
    constexpr TraceLines kLines{u"+CGraphManager::SetPropertyViaIKsPropertySet",
                                u"-CGraphManager::SetPropertyViaIKsPropertySet, hrRet: 0x%x"};
    return Traced(kLines, [&] {
        ComPtr<IKsPropertySet> driver;
        if (const HRESULT result = QueryDriver(driver, kSetDriverPropertyTexts); FAILED(result)) {
            return result;
        }
        AppLog(u"%sSetPropertyViaIKsPropertySet Property %d", kTagInfo, kDriverPropertyBase + id);
        // Data of exactly the size of a LONG is logged as a number; other sizes are sent without
        // this line. The bytes are copied because a span of BYTE need not be aligned for a LONG.
        if (LONG value = 0; data.size() == sizeof value) {
            std::memcpy(&value, data.data(), sizeof value);
            AppLog(u"%sSetPropertyViaIKsPropertySet Value %d", kTagInfo, value);
        }
        return Checked(driver->Set(PROPSETID_CameraDriver, kDriverPropertyBase + id, data),
                       u"%sSetPropertyViaIKsPropertySet Set");
    });
}

HRESULT CGraphManager::GetPropertyViaIKsPropertySet(DWORD id, std::span<BYTE> data) {
    constexpr TraceLines kLines{u"+CGraphManager::GetPropertyViaIKsPropertySet",
                                u"-CGraphManager::GetPropertyViaIKsPropertySet, hrRet: 0x%x"};
    return Traced(kLines, [&] {
        ComPtr<IKsPropertySet> driver;
        if (const HRESULT result = QueryDriver(driver, kGetDriverPropertyTexts); FAILED(result)) {
            return result;
        }
        AppLog(u"%sGetPropertyViaIKsPropertySet Property %d", kTagInfo, kDriverPropertyBase + id);
        return Checked(driver->Get(PROPSETID_CameraDriver, kDriverPropertyBase + id, data),
                       u"%sGetPropertyViaIKsPropertySet Set");
    });
}

template <typename Interface>
HRESULT CGraphManager::SetRanged(DWORD id, LONG value, const RangedPropertyTexts& texts) {
    const auto property = MapPropertyId(id);
    if (!property) {
        return Checked(E_PROP_ID_UNSUPPORTED, texts.rangeFailure);
    }
    ComPtr<Interface> driver;
    PropertyRange range;
    Steps steps;
    // The conversion needs the driver's range, so if the range cannot be read nothing is set.
    if (steps.Do(QueryDriver(driver, texts.query)) &&
        steps.Do(driver->GetRange(*property, range), texts.rangeFailure)) {
        // The conversion goes by the application's id, whereas GetRange and Set take the mapped
        // one. It also yields the flags that accompany the value to the driver.
        const DriverValue converted = ConvertPropertyValueToDriver(id, range, value);
        AppLog(texts.range, kTagInfo, range.min, range.max);
        AppLog(texts.driverValue, kTagInfo, *property, converted.value);
        steps.Do(driver->Set(*property, converted.value, converted.flags), texts.accessFailure);
    }
    return steps.Result();
}

template <typename Interface>
HRESULT CGraphManager::GetRanged(DWORD id, LONG& value, const RangedPropertyTexts& texts) {
    const auto property = MapPropertyId(id);
    if (!property) {
        return Checked(E_PROP_ID_UNSUPPORTED, texts.accessFailure);
    }
    ComPtr<Interface> driver;
    DriverValue current;
    Steps steps;
    // The caller's value is written after both the reading and the range have succeeded, so on a
    // failure it keeps what it held. The flags are read because Get returns them, but they do not
    // reach the caller.
    if (!steps.Do(QueryDriver(driver, texts.query)) ||
        !steps.Do(driver->Get(*property, current.value, current.flags), texts.accessFailure)) {
        return steps.Result();
    }
    AppLog(texts.driverValue, kTagInfo, *property, current.value);
    if (PropertyRange range; steps.Do(driver->GetRange(*property, range), texts.rangeFailure)) {
        value = ConvertPropertyValueToApplication(id, range, current.value);
        AppLog(texts.range, kTagInfo, range.min, range.max, value);
    }
    return steps.Result();
}

// This and the next three methods choose just the interface and the log texts. MapPropertyId is
// not told which interface is meant, so an override has to serve both.
HRESULT CGraphManager::SetPropertyViaVideoProcAmp(DWORD id, LONG value) {
    return SetRanged<IAMVideoProcAmp>(id, value, kSetProcAmpTexts);
}

HRESULT CGraphManager::GetPropertyViaVideoProcAmp(DWORD id, LONG& value) {
    return GetRanged<IAMVideoProcAmp>(id, value, kGetProcAmpTexts);
}

HRESULT CGraphManager::SetPropertyViaCameraControl(DWORD id, LONG value) {
    return SetRanged<IAMCameraControl>(id, value, kSetCameraControlTexts);
}

HRESULT CGraphManager::GetPropertyViaCameraControl(DWORD id, LONG& value) {
    return GetRanged<IAMCameraControl>(id, value, kGetCameraControlTexts);
}

std::optional<LONG> CGraphManager::MapPropertyId(DWORD id) const {
    // The search compares the id field of each row and gives the end of the table when none fits.
    // CAMERA_ISO, for example, finds the last row and returns VideoProcAmp_Gain.
    const auto* route = std::ranges::find(kProcAmpRoutes, id, &ProcAmpRoute::id);
    return route != std::end(kProcAmpRoutes) ? std::optional<LONG>(route->property) : std::nullopt;
}

// SetRanged uses this conversion and GetRanged its counterpart below. A platform that replaces one
// must keep the other in step, or a value read back will differ from the one set.
DriverValue CGraphManager::ConvertPropertyValueToDriver(DWORD id, const PropertyRange& range, LONG value) const {
    return ToDriverValue(id, range, value);
}

LONG CGraphManager::ConvertPropertyValueToApplication(DWORD id, const PropertyRange& range, LONG value) const {
    return ToApplicationValue(id, range, value);
}
