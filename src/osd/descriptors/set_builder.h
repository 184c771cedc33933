// Writes a descriptor set from places on the landscape screen, and the measures that its screens share.
#pragma once

#include <string_view>

#include "foundation/orientation.h"
#include "osd/descriptors/descriptor.h"

/// On the 800 x 480 screen, as the user sees it.
struct Place {
    LONG x = 0;
    LONG y = 0;
    LONG width = 0;
    LONG height = 0;

    constexpr Place Moved(LONG dx, LONG dy) const { return {x + dx, y + dy, width, height}; }
    /// The same place in the portrait frame.
    constexpr POINT Portrait() const { return {kPortraitScreen.cx - y - height, x}; }
};

// The menu and the message box fill the screen: a title, a body, and a bar whose buttons stand at its right.
inline constexpr Place kSheetTitleBar{0, 0, 800, 60};
inline constexpr Place kSheetTitle{100, 0, 600, 60};
inline constexpr Place kSheetBody{0, 60, 800, 320};
inline constexpr Place kSheetLowerBar{0, 380, 800, 100};

/// Counted from the right.
constexpr Place SheetButton(int index) {
    return Place{630, 390, 154, 82}.Moved(-164 * index, 0);
}

struct Font {
    LONG height = 0;
    LONG weight = FW_NORMAL;
};

inline constexpr LONG kLightWeight = 300;
inline constexpr Font kButtonFont{28, FW_MEDIUM};

/// Each control is added on top of the earlier ones. The calls after Icon, Text or Bar refine that control.
class SetBuilder {
public:
    explicit SetBuilder(COLORREF transparentColor) : m_transparentColor(transparentColor) {}

    SetBuilder& Icon(UINT id, DWORD style, Place place, UINT pictureId, int stateCount);
    SetBuilder& Text(UINT id, DWORD style, Place place, Font font, std::u16string_view initialText = {});
    SetBuilder& Bar(UINT id, DWORD style, Place place);
    /// A push button with its label.
    void Button(UINT id, UINT labelId, Place place);
    /// A copy of an earlier icon or text for the second layer. It takes no taps unless it is given a style.
    SetBuilder& LayerCopy(UINT id, UINT originalId);

    SetBuilder& Style(DWORD style);
    SetBuilder& Visible();
    SetBuilder& SecondLayer();
    SetBuilder& TransparentColor(COLORREF color);
    /// Where the landscape position is not the one that the portrait position shows.
    SetBuilder& LandscapeAt(POINT position);
    SetBuilder& LoadedAtCreation();
    SetBuilder& MirroredBy(UINT id);
    /// Leaves the colour of an icon or a text to the layout.
    SetBuilder& InOsdColor();

    OsdDescriptorSet Take() { return std::move(m_set); }

private:
    void Add(OsdControlType type, UINT id, DWORD style, Place place, std::size_t index);

    COLORREF m_transparentColor;
    OsdDescriptorSet m_set;
};
