// Filters and their pins: the parts that a filter graph is built from.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/com.h"
#include "platform/media/media_type.h"

inline constexpr HRESULT VFW_S_STATE_INTERMEDIATE = MakeHresult(0x00040237);
inline constexpr HRESULT VFW_E_INVALIDMEDIATYPE = MakeHresult(0x80040200);
inline constexpr HRESULT VFW_E_ALREADY_CONNECTED = MakeHresult(0x80040204);
inline constexpr HRESULT VFW_E_NOT_CONNECTED = MakeHresult(0x80040209);
inline constexpr HRESULT VFW_E_NOT_FOUND = MakeHresult(0x80040216);
inline constexpr HRESULT VFW_E_CANNOT_CONNECT = MakeHresult(0x80040217);
inline constexpr HRESULT VFW_E_WRONG_STATE = MakeHresult(0x80040227);
inline constexpr HRESULT VFW_E_NOT_IN_GRAPH = MakeHresult(0x8004025F);
inline constexpr HRESULT E_PROP_ID_UNSUPPORTED = MakeHresult(0x80070490);
inline constexpr HRESULT E_PROP_SET_UNSUPPORTED = MakeHresult(0x80070492);

inline constexpr GUID PIN_CATEGORY_PREVIEW = MediaGuid(0x130);
inline constexpr GUID PIN_CATEGORY_STILL = MediaGuid(0x131);
inline constexpr GUID PIN_CATEGORY_CAPTURE = MediaGuid(0x132);

/// The property set of a pin. Its one property is the pin's category, a GUID.
inline constexpr GUID KSPROPSETID_Pin{0x8C134960, 0x51AD, 0x11CF, {0x87, 0x8A, 0x94, 0xF8, 0x01, 0xC1, 0x00, 0x00}};
inline constexpr DWORD AMPROPERTY_PIN_CATEGORY = 0;

enum PIN_DIRECTION { PINDIR_INPUT, PINDIR_OUTPUT };

struct IBaseFilter;

/// A reference to a pin keeps its filter alive.
struct IPin : IUnknown {
    static constexpr IID kIid = MediaGuid(0x200);

    virtual HRESULT QueryDirection(PIN_DIRECTION& direction) = 0;
    /// VFW_E_NOT_CONNECTED, and no peer, for a free pin.
    virtual HRESULT ConnectedTo(ComPtr<IPin>& peer) = 0;
    virtual HRESULT QueryFilter(ComPtr<IBaseFilter>& filter) = 0;
};

struct IEnumPins : IUnknown {
    static constexpr IID kIid = MediaGuid(0x201);

    virtual HRESULT Reset() = 0;
    /// S_FALSE, and no pin, after the last one.
    virtual HRESULT Next(ComPtr<IPin>& pin) = 0;
};

struct IBaseFilter : IUnknown {
    static constexpr IID kIid = MediaGuid(0x202);

    virtual HRESULT EnumPins(ComPtr<IEnumPins>& pins) = 0;
};

/// Offered by the camera's capture filter and by every pin that has a category. Any thread may call it.
struct IKsPropertySet : IUnknown {
    static constexpr IID kIid = MediaGuid(0x203);

    /// E_INVALIDARG unless the data has exactly the property's size.
    virtual HRESULT Set(const GUID& set, DWORD property, std::span<const BYTE> data) = 0;
    virtual HRESULT Get(const GUID& set, DWORD property, std::span<BYTE> data) = 0;
};

/// Offered by the output pins of the camera's capture filter and of the audio capture filter.
struct IAMStreamConfig : IUnknown {
    static constexpr IID kIid = MediaGuid(0x204);

    /// `size` is the bytes of one capability.
    virtual HRESULT GetNumberOfCapabilities(int& count, int& size) = 0;
    virtual HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE& type) = 0;
    virtual HRESULT GetFormat(AM_MEDIA_TYPE& type) = 0;
    /// E_POINTER for null, VFW_E_INVALIDMEDIATYPE for a format that the pin does not list.
    virtual HRESULT SetFormat(const AM_MEDIA_TYPE* type) = 0;
};

/// Offered by the image writer and the video writer.
struct IFileSinkFilter : IUnknown {
    static constexpr IID kIid = MediaGuid(0x205);

    /// A path of the phone, kept until the next call. An empty one means that nothing is written.
    virtual HRESULT SetFileName(std::u16string_view path) = 0;
};

inline constexpr DWORD AM_FILE_OVERWRITE = 0x1;

struct IFileSinkFilter2 : IFileSinkFilter {
    static constexpr IID kIid = MediaGuid(0x206);

    /// Without AM_FILE_OVERWRITE, writing fails when the file exists.
    virtual HRESULT SetMode(DWORD flags) = 0;
};

namespace platform {

/// Whoever includes this header can create the graph and its filters with CoCreateInstance.
bool RegisterMediaClasses();
inline const bool kMediaClassesRegistered = RegisterMediaClasses();

}  // namespace platform
