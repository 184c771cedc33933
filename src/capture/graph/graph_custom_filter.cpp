// CGraphManager: steering the custom image filter, which composes picture themes and stitches panoramas.
#include "capture/graph/graph_manager.h"
#include "capture/graph/pin_wiring.h"
#include "capture/graph/step_log.h"
#include "platform/core/bytes.h"

namespace {

// The theme flag is tested first and wins: with both flags set the answer is PictureTheme, with
// the panorama flag alone Panorama, and with neither Normal.
CustomCamMode CamModeFor(DWORD modeFlags) {
    if ((modeFlags & PROPERTY_THEME_FILTER) != 0) {
        return CustomCamMode::PictureTheme;
    }
    return (modeFlags & PROPERTY_PANORAMA_FILTER) != 0 ? CustomCamMode::Panorama : CustomCamMode::Normal;
}

/// Makes a call on one of the filter's interfaces. E_POINTER without a filter.
template <typename Interface, typename Call>
HRESULT CallFilter(const ComPtr<IBaseFilter>& filter, std::u16string_view failureText, Call call) {
    // The call runs only when the interface was found, so `control` is not empty inside it. A
    // failure of either step is reported with the same text.
    ComPtr<Interface> control;
    const HRESULT found = filter.As(control);
    return Checked(FAILED(found) ? found : call(*control), failureText);
}

// The interface to ask for follows from the type of the setter passed in, so a caller names only
// the method. A null resource gives E_POINTER without reaching the setter. The filter is handed
// the bare pointer, so ownership stays with the caller.
template <typename Interface, typename Resource>
HRESULT HandOver(const ComPtr<IBaseFilter>& filter, HRESULT (Interface::*setResource)(Resource*), Resource* resource,
                 std::u16string_view successText, std::u16string_view failureText) {
    const HRESULT result = CallFilter<Interface>(filter, failureText, [&](Interface& control) {
        return resource != nullptr ? (control.*setResource)(resource) : E_POINTER;
    });
    if (SUCCEEDED(result)) {
        AppLog(successText, kTagInfo);
    }
    return result;
}

}  // namespace

// Both parts are needed: the filter may be in the graph while the mode is normal, and the mode may
// be set while the filter was never built.
bool CGraphManager::CanConnectCamImgCustomFilter() const {
    return m_pCamImgCustomTransformFilter && IsCustomImageMode();
}

// Looks at the pins themselves and not at the build flags, so it tells whether the filter is
// really wired in at this moment. Without a filter the search has nothing to find and the answer
// is meant to be false.
bool CGraphManager::IsConnectCamImgCustomFilter() const {
    ComPtr<IPin> pin;
    return SUCCEEDED(
        FindPinByCategory(m_pCamImgCustomTransformFilter, PINDIR_INPUT, GUID_NULL, pin, PinUse::Connected));
}

HRESULT CGraphManager::ImgCustomSetCamMode() {
    // With the role switched off there is no filter to tell, so the method reports success and
    // Normal whatever the mode flags say.
    const CustomCamMode mode = kCustomImageRole.IsOn() ? CamModeFor(m_dwModeFlags) : CustomCamMode::Normal;
    const auto setMode = [mode](ITransformControl& control) { return control.SetCamMode(mode); };
    const HRESULT result = kCustomImageRole.IsOn() ? CallFilter<ITransformControl>(
                                                         m_pCamImgCustomTransformFilter,
                                                         u"%sCGraphManager::ImgCustomSetCamMode, hrRet: 0x%x", setMode)
                                                   : S_OK;
    if (SUCCEEDED(result)) {
        AppLog(u"%sCGraphManager::ImgCustomSetCamMode, CamMode: %d", kTagInfo, mode);
    }
    return result;
}

// `mode` is filled in by the filter, so its value counts only when the result is a success.
HRESULT CGraphManager::ImgCustomGetCamMode(CustomCamMode& mode) {
    const HRESULT result = CallFilter<ITransformControl>(
        m_pCamImgCustomTransformFilter, u"%sCGraphManager::ImgCustomGetCamMode, hrRet: 0x%x",
        [&mode](ITransformControl& control) { return control.GetCamMode(mode); });
    if (SUCCEEDED(result)) {
        AppLog(u"%sCGraphManager::ImgCustomGetCamMode, CamMode: %d", kTagInfo, mode);
    }
    return result;
}

bool CGraphManager::NeedToChangeImgCustomCamMode() {
    CustomCamMode mode = CustomCamMode::Normal;
    // Compares the filter's own mode with the one the flags ask for. If the filter still says
    // Normal while the theme flag is set, PictureTheme differs and the answer is true. In normal
    // mode it is false at once, since RenderStillPath then leaves the filter out, and a query that
    // fails also gives false.
    const bool needed =
        CanConnectCamImgCustomFilter() && SUCCEEDED(ImgCustomGetCamMode(mode)) && mode != CamModeFor(m_dwModeFlags);
    if (needed) {
        AppLog(u"%sCGraphManager::NeedToChangeImgCustomCamMode", kTagInfo);
    }
    return needed;
}

HRESULT CGraphManager::ProcessEXIFSetting(DWORD id, const ExifSettingParams& settings) {
    constexpr TraceLines kLines{u"+CGraphManager::ProcessEXIFSetting",
                                u"-CGraphManager::ProcessEXIFSetting, hrRet: 0x%x"};
    return Traced(kLines, [&] {
        // The settings go to whichever side handles the picture: the custom filter in theme and
        // panorama mode, otherwise the driver, which takes the structure as plain bytes through
        // its property set.
        return IsCustomImageMode() ? SetPropertyImgCuctom(id, settings)
                                   : SetPropertyViaIKsPropertySet(id, BytesOf(settings));
    });
}

HRESULT CGraphManager::SetPropertyImgCuctom(DWORD id, const ExifSettingParams& settings) {
    if (!m_pCamImgCustomTransformFilter) {
        return Checked(E_POINTER, u"%sSetPropertyImgCuctom m_pCamImgCustomTransformFilter NULL");
    }
    ComPtr<ITransformControl> control;
    if (const HRESULT result = m_pCamImgCustomTransformFilter.As(control); FAILED(result)) {
        return Checked(result, u"%sSetPropertyImgCuctom QueryInterface(IID_ITransformControl)");
    }
    AppLog(u"%sSetPropertyImgCuctom Property %d", kTagInfo, id);
    // Any id other than CAMERA_EXIF_INFO is accepted without effect, so S_OK does not prove that
    // the filter received something.
    return id == CAMERA_EXIF_INFO ? control->SetExifSettings(settings) : S_OK;
}

HRESULT CGraphManager::ImgCustomSetThemeRes(ThemeResource* resource) {
    // Needs the filter built by BuildStillImageGraph, but not connected. Setting a resource does
    // not switch the mode; ImgCustomSetCamMode does that from the mode flags.
    return HandOver(m_pCamImgCustomTransformFilter, &IPicThemeControl::SetThemeResource, resource,
                    u"%sCGraphManager::ImgCustomSetThemeRes", u"%sCGraphManager::ImgCustomSetThemeRes, hrRet: 0x%x");
}

HRESULT CGraphManager::ImgCustomSetPanoramaRes(PanoramaResource* resource) {
    return HandOver(m_pCamImgCustomTransformFilter, &IPanoramaControl::SetPanoramaResource, resource,
                    u"%sCGraphManager::ImgCustomSetPanoramaRes",
                    u"%sCGraphManager::ImgCustomSetPanoramaRes, hrRet: 0x%x");
}

HRESULT CGraphManager::ImgCustomForceStopCapture() {
    return CallFilter<ITransformControl>(m_pCamImgCustomTransformFilter,
                                         u"%sCGraphManager::ImgCustomForceStopCapture, hrRet: 0x%x",
                                         [](ITransformControl& control) { return control.ForceStopCapture(); });
}

HRESULT CGraphManager::ImgCustomSetTempBuffer(std::span<BYTE> buffer) {
    // Only the start of the buffer reaches the filter, not its length. The memory stays the
    // caller's and must remain valid as long as the filter may use it.
    return CallFilter<ITransformControl>(
        m_pCamImgCustomTransformFilter, u"%sCGraphManager::ImgCustomSetTempBuffer, hrRet: 0x%x",
        [buffer](ITransformControl& control) { return control.SetTempBuffer(buffer.data()); });
}
