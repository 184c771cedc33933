// The records from which a control manager makes its controls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "osd/colors.h"
#include "platform/core/geometry.h"
#include "platform/graphics/text.h"

enum class OsdControlType { Icon = 1, Text = 2, Bar = 3 };

/// Which of its three positions a control uses. The values are the stored coordinate types.
enum class OsdCoordinates { Portrait = 0, Landscape = 1, UpsideDown = 2 };

/// A control's upper left corner for each coordinate type.
struct OsdPositions {
    POINT portrait;    ///< On the 480 x 800 screen, where the control is turned: width and height are exchanged.
    POINT landscape;   ///< On the 800 x 480 screen.
    POINT upsideDown;  ///< The portrait position turned half around; zero until the layout computes it.

    constexpr const POINT& operator[](OsdCoordinates type) const {
        return type == OsdCoordinates::UpsideDown  ? upsideDown
               : type == OsdCoordinates::Landscape ? landscape
                                                   : portrait;
    }
    constexpr POINT& operator[](OsdCoordinates type) {
        return type == OsdCoordinates::UpsideDown  ? upsideDown
               : type == OsdCoordinates::Landscape ? landscape
                                                   : portrait;
    }
};

// Style bits. A control tests only those of its own type.
inline constexpr DWORD OSDS_CLICKABLE = 0x20;  ///< Icon or text: sends its id on the press.
inline constexpr DWORD OSDS_DIRECT = 0x10000;  ///< Drawn on the target itself, unturned.

inline constexpr DWORD OSDS_ICON_PRESS_LOOK = 0x10;  ///< Shows its pressed frame, and sends its id on the release.
inline constexpr DWORD OSDS_ICON_SILENT = 0x40;
inline constexpr DWORD OSDS_ICON_CYCLE = 0x80;  ///< A tap moves to the next state.
inline constexpr DWORD OSDS_ICON_PASSIVE = 0x800;
inline constexpr DWORD OSDS_ICON_POPUP = 0x1000;
inline constexpr DWORD OSDS_ICON_STRIP_LIST = 0x2000;
inline constexpr DWORD OSDS_ICON_PRESS_RELEASE = 0x80000000;  ///< Reports both the press and the release.

inline constexpr DWORD OSDS_TEXT_CENTER = 0x1;
inline constexpr DWORD OSDS_TEXT_RIGHT = 0x2;
inline constexpr DWORD OSDS_TEXT_NO_BOX = 0x4;  ///< The box of a check text is a separate icon.
inline constexpr DWORD OSDS_TEXT_GRADIENT = 0x8;
inline constexpr DWORD OSDS_TEXT_SOFT_KEY = 0x10;  ///< Marks the caption of a soft key; it changes no drawing.
inline constexpr DWORD OSDS_TEXT_ELLIPSIS = 0x200;
inline constexpr DWORD OSDS_TEXT_CHECK_BOX = 0x400;
inline constexpr DWORD OSDS_TEXT_MARQUEE = 0x800;
inline constexpr DWORD OSDS_TEXT_VCENTER = 0x4000;  ///< For OSDS_TEXT_MULTILINE; one line is always centred.
inline constexpr DWORD OSDS_TEXT_MULTILINE = 0x40000;
inline constexpr DWORD OSDS_TEXT_FRAME = 0x80000;
inline constexpr DWORD OSDS_TEXT_LEAD_1 = 0x100000;  ///< A blank before the text; the next three bits give 2 to 4.
inline constexpr DWORD OSDS_TEXT_LEAD_2 = 0x200000;
inline constexpr DWORD OSDS_TEXT_TRAIL_1 = 0x1000000;  ///< A blank after the text; the next three bits give 2 to 4.
inline constexpr DWORD OSDS_TEXT_BORDER = 0x10000000;
inline constexpr DWORD OSDS_TEXT_RAISED = 0x20000000;
inline constexpr DWORD OSDS_TEXT_SHADOW = 0x40000000;

inline constexpr DWORD OSDS_BAR_SOLID = 0x1;
inline constexpr DWORD OSDS_BAR_GRADIENT = 0x2;
inline constexpr DWORD OSDS_BAR_BLANK = 0x8000;

struct OsdControlDesc {
    OsdControlType type = OsdControlType::Icon;
    UINT id = 0;
    DWORD style = 0;
    COLORREF transparentColor = kKeyColor;
    SIZE size;  ///< Unturned.
    OsdPositions position;
    bool visible = false;
    std::size_t index = 0;  ///< Of its icon, text or bar descriptor in the set.
    bool secondLayer = false;
};

/// Only a strip is drawn.
enum class OsdImageKind { None = 0, Strip = 1, Blank = 2 };

struct OsdIconDesc {
    UINT pictureId = 0;
    OsdImageKind imageKind = OsdImageKind::Strip;
    int stateCount = 1;
    COLORREF colorToReplace = kWhite;
    COLORREF replacementColor = kNoReplacement;  ///< The layout turns any other value into the OSD colour.
    UINT mirrorId = 0;        ///< An earlier icon of the set that is pressed and released with this second-layer one.
    bool loaded = false;      ///< Takes its picture when it is created, and not from the loading thread.
    bool alphaFirst = false;  ///< On a 32-bit target, is made opaque before it is copied there and not after.
};

struct OsdTextDesc {
    UINT bitmapFontId = 0;  ///< A strip with one frame for each character of `characterMap`; 0 for a system font.
    OsdImageKind imageKind = OsdImageKind::Strip;
    /// For a system font, anything but kNoReplacement asks the layout for the OSD colour.
    COLORREF colorToReplace = kNoReplacement;
    SIZE characterSize;
    std::u16string characterMap;
    LONG fontWidth = 0;
    LONG fontHeight = 0;  ///< Of the characters, in pixels.
    LONG weight = FW_NORMAL;
    BYTE characterSet = ANSI_CHARSET;
    std::u16string faceName;  ///< Empty for the system's face.
    COLORREF textColor = kWhite;
    std::u16string initialText;
    bool alphaFirst = false;
};

struct OsdBarDesc {
    int value = 0;
    COLORREF color = kBlack;
    BYTE alpha = 255;
};

/// The controls of one screen, in the order in which they are drawn. Taps reach them in the reverse order.
struct OsdDescriptorSet {
    std::vector<OsdControlDesc> controls;
    std::vector<OsdIconDesc> icons;
    std::vector<OsdTextDesc> texts;
    std::vector<OsdBarDesc> bars;

    /// Each is null when the set has no such control of that type.
    OsdControlDesc* Find(UINT id);
    OsdTextDesc* FindText(UINT id);
};
