// What the application can tell the camera, and ask of it, through CCamMiddleLayer.
#pragma once

#include "platform/core/types.h"

/// A property's value is a LONG unless its comment names another type.
enum CameraPropertyId : DWORD {
    CAMERA_FLICKER = 1,         ///< The stored anti-flicker setting.
    CAMERA_WHITEBALANCE = 2,    ///< A WhiteBalanceCode; reads back as the code minus one.
    CAMERA_PROPERTY_3 = 3,      ///< Passed through to the driver, as are 14, 20, 34 and 38.
    CAMERA_CONTRAST = 4,        ///< 0 to 4.
    CAMERA_BRIGHTNESS = 5,      ///< 0 to 8.
    CAMERA_SATURATION = 6,      ///< 0 to 4.
    CAMERA_HUE = 7,             ///< Accepted and dropped.
    CAMERA_GAMMA = 8,           ///< Accepted and dropped.
    CAMERA_SHARPNESS = 9,       ///< 0 to 4.
    CAMERA_EFFECT = 10,         ///< The colour effect's code.
    CAMERA_FRAME_COUNT = 11,    ///< Read: the frames delivered since the last read.
    CAMERA_METERING_AREA = 12,  ///< 1 or 2.
    CAMERA_BACKLIGHT = 13,      ///< A BacklightRequest.
    CAMERA_PROPERTY_14 = 14,
    CAMERA_AUTOFOCUS = 15,  ///< An AutoFocusRequest, or a cell of the touch grid.
    CAMERA_PROPERTY_20 = 20,
    CAMERA_ISO = 21,            ///< 1, 2, 4 .. 128 for ISO 100 .. 12800, else automatic; reads back minus one.
    CAMERA_FLASH = 22,          ///< Set: a CameraFlashMode. Read: non-zero in low light.
    CAMERA_JPEG_ROTATION = 33,  ///< Degrees clockwise.
    CAMERA_PROPERTY_34 = 34,
    CAMERA_ZOOM = 35,  ///< The zoom step.
    CAMERA_PROPERTY_38 = 38,
    CAMERA_DATE_STAMP = 39,       ///< Set: a pointer to the date-stamp record, for the next shot only.
    CAMERA_EXIF_INFO = 40,        ///< Set: a pointer to an ExifSettingParams.
    CAMERA_JPEG_QUALITY = 41,     ///< Per cent.
    CAMERA_FOCUS_MECHANISM = 42,  ///< Set: a FocusMechanism.
    CAMERA_STEADY = 43,           ///< Set: 1 while the phone is held steady, 0 while it moves.
    CAMERA_FOCUS_AREA = 44,       ///< Set: 0 touch focus off, 1 on, or a cell of the touch grid.
    CAMERA_PRE_FLASH = 45,        ///< Only the graph manager sends this.

    CAMERA_ALLOW_STOP_PREVIEW = 0x3000,   ///< Set: 0 lets the picture run on after EndCam of a preview.
    CAMERA_STILL_IMAGE_SIZE = 0x3001,     ///< Set: a SIZE; a side of 0 or less stays as it is.
    CAMERA_RECORDING_TIME = 0x3002,       ///< Read: the milliseconds recorded; 0 outside a recording.
    CAMERA_REVIEW_FRAME_FORMAT = 0x3003,  ///< Read: the colour format code of review frames.
    CAMERA_THEME_RESOURCE = 0x3004,       ///< Set: a CPicThemeResource*, which must outlive the composition.
    CAMERA_FORCE_STOP_CAPTURE = 0x300D,   ///< Set, without a value: the next shot ends the theme or panorama.
    CAMERA_PANORAMA_RESOURCE = 0x300E,    ///< Set: a CPanoramaResource*, which must outlive the panorama.
    CAMERA_TEMP_BUFFER = 0x300F,          ///< Set: a span of bytes, lent to the custom image filter.
    CAMERA_VIDEO_REVIEW_BUFFER = 0x3010,  ///< Read as a span: the last clip's review frame, handed out once.
    CAMERA_RESERVED_3011 = 0x3011,        ///< Accepted and dropped.
    CAMERA_PREVIEW_WINDOW = 0x3012,       ///< Set: shows the preview at a POINT; without one, in its own place.
    CAMERA_CLEAN_FRAME = 0x3013,          ///< Set: 1 or 0, the renderer's clean-frame mode.
};

enum WhiteBalanceCode : LONG {
    WHITE_BALANCE_AUTO = 1,
    WHITE_BALANCE_5000K = 2,
    WHITE_BALANCE_2800K = 4,
    WHITE_BALANCE_4000K = 8,
    WHITE_BALANCE_7500K = 16,
};

enum BacklightRequest : LONG {
    BACKLIGHT_RESTORE = 0,
    BACKLIGHT_RAISE = 1,
};

enum AutoFocusRequest : LONG {
    AUTOFOCUS_STOP = 0,
    AUTOFOCUS_START = 1,
    AUTOFOCUS_RESET = 2,
    AUTOFOCUS_LOW_LIGHT_TOUCH = 3,  ///< Sent by the graph manager before a flash shot, as is the next.
    AUTOFOCUS_LOW_LIGHT = 4,
};

enum CameraFlashMode : LONG {
    CAMERA_FLASH_OFF = 1,
    CAMERA_FLASH_ON = 2,
    CAMERA_FLASH_AUTO = 3,
};

enum FocusMechanism : LONG {
    FOCUS_MECHANISM_NORMAL = 0,
    FOCUS_MECHANISM_TOUCH = 1,
};
