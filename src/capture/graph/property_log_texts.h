// What each way to the driver's properties logs. The first field of every format takes the severity tag.
#pragma once

#include <string_view>

/// Why an interface of the capture filter could not be had.
struct DriverQueryTexts {
    std::u16string_view noFilter;
    std::u16string_view noInterface;
};

struct RangedPropertyTexts {
    DriverQueryTexts query;
    std::u16string_view rangeFailure;
    std::u16string_view accessFailure;
    std::u16string_view range;        ///< For its two ends and, on reading, the application's value.
    std::u16string_view driverValue;  ///< For the property's number and its value.
};

inline constexpr DriverQueryTexts kSetDriverPropertyTexts{
    .noFilter = u"%sSetPropertyViaIKsPropertySet m_pVideoCaptureFilter NULL",
    .noInterface = u"%sSetPropertyViaIKsPropertySet QueryInterface(IID_IKsPropertySet)",
};

inline constexpr DriverQueryTexts kGetDriverPropertyTexts{
    .noFilter = u"%sGetPropertyViaIKsPropertySet m_pVideoCaptureFilter NULL",
    .noInterface = u"%sGetPropertyViaIKsPropertySet QueryInterface(IID_IKsPropertySet)",
};

inline constexpr RangedPropertyTexts kSetProcAmpTexts{
    .query =
        {
            .noFilter = u"%sSetPropertyViaVideoProcAmp m_pVideoCaptureFilter NULL",
            .noInterface = u"%sSetPropertyViaVideoProcAmp QueryInterface(IID_IAMVideoProcAmp)",
        },
    .rangeFailure = u"%sSetPropertyViaVideoProcAmp GetRange",
    .accessFailure = u"%sSetPropertyViaVideoProcAmp Set",
    .range = u"%sSetPropertyViaVideoProcAmp Min %d, Max %d",
    .driverValue = u"%sSetPropertyViaVideoProcAmp Property %d, Value %d",
};

inline constexpr RangedPropertyTexts kGetProcAmpTexts{
    .query =
        {
            .noFilter = u"%sGetPropertyViaVideoProcAmp m_pVideoCaptureFilter NULL",
            .noInterface = u"%sGetPropertyViaVideoProcAmp QueryInterface(IID_IAMVideoProcAmp)",
        },
    .rangeFailure = u"%sGetPropertyViaVideoProcAmp GetRange",
    .accessFailure = u"%sGetPropertyViaVideoProcAmp Set",
    .range = u"%sGetPropertyViaVideoProcAmp Min %d, Max %d, Set value to app %d",
    .driverValue = u"%sGetPropertyViaVideoProcAmp PropertyID %d, Get value from driver%d",
};

inline constexpr RangedPropertyTexts kSetCameraControlTexts{
    .query =
        {
            .noFilter = u"%sSetPropertyViaCameraControl m_pVideoCaptureFilter NULL",
            .noInterface = u"%sSetPropertyViaCameraControl QueryInterface(IID_IAMCameraControl)",
        },
    .rangeFailure = u"%sSetPropertyCameraControl GetRange",
    .accessFailure = u"%sSetPropertyViaCameraControl Set",
    .range = u"%sSetPropertyViaCameraControl Min %d, Max %d",
    .driverValue = u"%sSetPropertyViaCameraControl Property %d, Value %d",
};

inline constexpr RangedPropertyTexts kGetCameraControlTexts{
    .query =
        {
            .noFilter = u"%sGetPropertyViaCameraControl m_pVideoCaptureFilter NULL",
            .noInterface = u"%sGetPropertyViaCameraControl QueryInterface(IID_IAMCameraControl)",
        },
    .rangeFailure = u"%sGetPropertyViaCameraControl GetRange",
    .accessFailure = u"%sGetPropertyViaCameraControl Set",
    .range = u"%sGetPropertyViaCameraControl Min %d, Max %d, Set value to app %d",
    .driverValue = u"%sGetPropertyViaCameraControl PropertyID %d, Get value from driver%d",
};
