// Fonts and text. Text is drawn with the context's font, text colour, background colour and background mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/device_context.h"

inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;

inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;

inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;  ///< The only quality that draws hard edges.
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE CLEARTYPE_QUALITY = 5;

struct LOGFONT {
    LONG lfHeight = 0;  ///< Pixels of a line when positive, of the em square when negative; 0 for the system's size.
    LONG lfWidth = 0;   ///< Pixels of an average character; 0 for the face's own proportions.
    LONG lfWeight = FW_DONTCARE;
    BYTE lfCharSet = DEFAULT_CHARSET;  ///< The faces are Unicode, so every set is served alike.
    BYTE lfQuality = DEFAULT_QUALITY;
    std::u16string lfFaceName;  ///< "Roboto"; any other name gives the narrow system face.
};

/// Empty when the face cannot be loaded or the size is absurd.
UniqueFont CreateFontIndirect(const LOGFONT& description);
std::optional<LOGFONT> GetObject(HFONT font);

/// The size of `text` as one line.
std::optional<SIZE> GetTextExtentPoint(HDC dc, std::u16string_view text);

inline constexpr UINT ETO_OPAQUE = 0x2;   ///< First fills the rectangle with the background colour.
inline constexpr UINT ETO_CLIPPED = 0x4;  ///< Draws only inside the rectangle.

/// Draws one line with its upper left corner at `origin`.
bool ExtTextOut(HDC dc, POINT origin, UINT options, const RECT& area, std::u16string_view text);

inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_TOP = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
inline constexpr UINT DT_VCENTER = 0x4;  ///< Only with DT_SINGLELINE.
inline constexpr UINT DT_WORDBREAK = 0x10;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_CALCRECT = 0x400;
inline constexpr UINT DT_NOPREFIX = 0x800;  ///< The phone has no mnemonics: "&" is always an ordinary character.
inline constexpr UINT DT_WORD_ELLIPSIS = 0x40000;

/// Lays `text` out in `area` and draws it, clipped. Returns the text's height; 0 on failure or without text.
/// With DT_CALCRECT it draws nothing, and moves the right and bottom edges of `area` to fit the text.
int DrawText(HDC dc, std::u16string_view text, RECT& area, UINT format);
