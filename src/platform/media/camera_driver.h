// The camera's capture filter and the driver behind it: its properties, its trigger and its messages.
//
// Any thread may set or read a property, whatever the state of the graph. The journal gets a line for each
// value that is set, such as "driver property 15 1", "driver brightness 4" or "driver gain auto", and "driver trigger".
#pragma once

#include <span>
#include <string_view>

#include "platform/media/filter.h"

/// Offers IPersistPropertyBag, IKsPropertySet, IAMVideoProcAmp, IAMCameraControl and IAMVideoControl. Its three output
/// pins, of the categories preview, still and capture, offer IAMStreamConfig.
inline constexpr CLSID CLSID_VideoCapture{0xF80B6E95, 0xB55A, 0x4619, {0xAE, 0xC4, 0xA1, 0x0E, 0xAE, 0xDE, 0x98, 0x0C}};

/// The value of the property bag that names the device. Load fails when its sensor cannot be opened.
inline constexpr std::u16string_view kVideoCaptureNameProperty = u"VCapName";

inline constexpr GUID PROPSETID_CameraDriver{
    0xD65CF287, 0x81F2, 0x4460, {0xA0, 0x67, 0xBD, 0x1A, 0x0C, 0x6E, 0x17, 0xCC}};

/// A property's number in PROPSETID_CameraDriver is this plus its DriverProperty.
inline constexpr DWORD kDriverPropertyBase = 0x1000;

/// Each is one LONG unless it says otherwise. Those up to kLast that have no name here are kept and read back.
enum class DriverProperty : DWORD {
    Flicker = 1,
    Effect = 10,      ///< A DriverEffect.
    FrameCount = 11,  ///< Read: the frames since the last read.
    MeteringArea = 12,
    AutoFocus = 15,     ///< A DriverFocusCommand, or a cell of the touch grid with the low byte 0xFF.
    Flash = 22,         ///< Set: a DriverFlashMode. Read: 1 in low light, else 0.
    JpegRotation = 33,  ///< Degrees clockwise.
    Zoom = 35,          ///< 0 to 51.
    DateStamp = 39,     ///< A DateStampRecord. Holds for one trigger; ignored unless its format is Yuv420SemiPlanar.
    ExifInfo = 40,      ///< An ExifSettingParams. Cannot be read.
    JpegQuality = 41,   ///< Per cent.
    FocusMechanism = 42,
    Steady = 43,
    FocusArea = 44,
    PreFlash = 45,     ///< Fires the pre-flash, which PREFLASH_LIGHT_ID answers.
    FrameStream = 46,  ///< Non-zero: the next trigger starts a series of frames, which lasts until the graph stops.
    kLast = FrameStream,
};

/// Any other value means none.
enum class DriverEffect : LONG { None = 1, Grayscale = 2, Sepia = 4, Negative = 8, Solarize = 16, CoolLight = 256 };

enum class DriverFocusCommand : LONG { Stop = 0, Start = 1, Reset = 2, LowLightTouch = 3, LowLight = 4 };

enum class DriverFlashMode : LONG { Off = 1, On = 2, Auto = 3 };

/// The range of a setting of IAMVideoProcAmp or IAMCameraControl.
struct PropertyRange {
    LONG min = 0;
    LONG max = 0;
    LONG step = 0;
    LONG defaultValue = 0;
    LONG flags = 0;
};

enum VideoProcAmpProperty : LONG {
    VideoProcAmp_Brightness = 0,
    VideoProcAmp_Contrast = 1,
    VideoProcAmp_Hue = 2,  ///< Not supported.
    VideoProcAmp_Saturation = 3,
    VideoProcAmp_Sharpness = 4,
    VideoProcAmp_Gamma = 5,         ///< Not supported.
    VideoProcAmp_WhiteBalance = 7,  ///< Kelvin.
    VideoProcAmp_Gain = 9,          ///< The ISO speed.
};

inline constexpr LONG VideoProcAmp_Flags_Auto = 0x1;
inline constexpr LONG VideoProcAmp_Flags_Manual = 0x2;

/// Settings that have a range. E_PROP_ID_UNSUPPORTED for one that the driver lacks, E_INVALIDARG for a value outside.
struct IRangedProperties : IUnknown {
    virtual HRESULT GetRange(LONG property, PropertyRange& range) = 0;
    virtual HRESULT Set(LONG property, LONG value, LONG flags) = 0;
    virtual HRESULT Get(LONG property, LONG& value, LONG& flags) = 0;
};

struct IAMVideoProcAmp : IRangedProperties {
    static constexpr IID kIid = MediaGuid(0x230);
};

/// A second way to two of the driver's properties.
enum CameraControlProperty : LONG {
    CameraControl_Effect = 259,     ///< 0 none, 1 grayscale, 2 solarize, 3 sepia, 4 negative.
    CameraControl_AutoFocus = 264,  ///< As DriverProperty::AutoFocus.
};

struct IAMCameraControl : IRangedProperties {
    static constexpr IID kIid = MediaGuid(0x231);
};

inline constexpr LONG VideoControlFlag_Trigger = 0x8;

struct IAMVideoControl : IUnknown {
    static constexpr IID kIid = MediaGuid(0x232);

    /// Triggers the still pin and returns at once. It fails unless the graph runs and the pin is connected. Every
    /// trigger that succeeds is answered by exactly one EC_CAP_FILE_COMPLETED or EC_CAP_FILE_WRITE_ERROR; stopping the
    /// graph waits for that.
    virtual HRESULT SetMode(IPin* stillPin, LONG mode) = 0;
};

/// The queue that the driver writes to, never blocking. The reader creates it.
inline constexpr std::u16string_view kCamDriverQueueName = u"CamAsyncMSGQueue";
inline constexpr DWORD kCamDriverQueueLength = 10;

enum CamDriverMsgId : DWORD {
    AUTO_FOCUS_ID = 0,
    /// The frame of a still, never turned: Rgb565 at the preview pin's size; Yuv420Planar at the still size when the
    /// still pin is FOURCC_YV12; Yuv420SemiPlanar at the still size in a series.
    STILL_ACTION_SCREEN_ID = 1,
    /// Sent when a clip starts. The frame, Rgb565 at the preview pin's size, is kept current until the clip ends.
    VIDEO_ACTION_SCREEN_ID = 2,
    SHARPNESS_FOCUS_ID = 4,
    PREFLASH_LIGHT_ID = 5,
};

// The status of AUTO_FOCUS_ID.
inline constexpr DWORD kFocusStatusLocked = 0;
inline constexpr DWORD kFocusStatusFailed = 1;
inline constexpr DWORD kFocusStatusLowLightDone = 3;

struct CamDriverMsg {
    DWORD dwMsgID = 0;
    DWORD dwSize = 0;
    DWORD dwStatus = 0;
    DWORD param1 = 0;  ///< The frame's token, for ResolveFrameToken.
    DWORD param2 = 0;  ///< The frame's bytes.
};
static_assert(sizeof(CamDriverMsg) == 20);

/// The frame that a driver message names; empty for a token that names none. The frame may be written to and is never
/// handed back. It outlives the graph and the filter, until the driver has sent three later frames.
std::span<BYTE> ResolveFrameToken(DWORD token);
