// What all on-screen controls share: their place, their visibility and the way they reach the screen.
#pragma once

#include <optional>
#include <vector>

#include "foundation/orientation.h"
#include "osd/descriptors/descriptor.h"
#include "osd/draw_context.h"
#include "osd/osd_commands.h"

class COsdMgr;

/// Reached only through its manager, on the user-interface thread. Points and rectangles are in the portrait frame.
class COsdControl {
public:
    virtual ~COsdControl() = default;
    COsdControl(const COsdControl&) = delete;
    COsdControl& operator=(const COsdControl&) = delete;

    /// Comes before any other call. `index` is that of the descriptor of its own type in `set`.
    virtual bool Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) = 0;
    /// False when drawing failed.
    virtual bool Draw(OsdDrawContext& context) = 0;
    virtual int Command(OsdCommand op, LPARAM a, LPARAM b);

    virtual bool OnMouseDown(POINT) { return false; }
    virtual bool OnMouseMove(POINT) { return false; }
    virtual bool OnMouseUp(POINT) { return false; }
    virtual bool IsCaptured() const { return false; }
    virtual bool IsPressed() const { return false; }
    bool IsInputTarget() const;

    UINT GetId() const { return m_id; }
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    COLORREF GetTransparentColor() const { return m_transparentColor; }
    bool IsHidden() const { return m_bHidden; }
    /// Does not repaint.
    void SetHidden(bool hidden) { m_bHidden = hidden; }

    Rotation GetRotation() const { return m_rotation; }
    OsdCoordinates GetCoordinates() const { return m_coordinates; }
    void SetOrientation(Rotation rotation, OsdCoordinates coordinates);
    SIZE GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(SIZE size) { m_screenSize = size; }
    Rotation GetScreenRotation() const { return m_screenRotation; }
    void SetScreenRotation(Rotation rotation) { m_screenRotation = rotation; }

protected:
    enum class Paint { Later, Now };

    /// The cells that a pop-up or a strip list draws.
    struct Cells {
        enum class Kind { Single, PopUp, StripList };

        Kind kind = Kind::Single;
        int count = 0;
        StripDirection direction = StripDirection::Up;
    };

    explicit COsdControl(COsdMgr& manager) : m_manager(manager) {}

    /// The part of Create that all types share.
    void InitFromDesc(const OsdControlDesc& desc);

    /// Draws upright at the origin of `dc`; with OSDS_DIRECT, at its place on the target.
    virtual bool DrawContent(HDC dc) = 0;
    /// Brings DrawContent onto the context's target, turned and without the transparent colour.
    bool Render(OsdDrawContext& context, const Cells& cells);

    bool HasStyle(DWORD bits) const { return (m_dwStyle & bits) != 0; }
    HWND Owner() const;
    /// Where it draws: its size, unturned, at the origin.
    RECT Bounds() const { return RECT::At({}, m_size); }
    /// What it covers on the screen.
    RECT GetPlacement() const;
    void Redraw(Paint when) const { Redraw(GetPlacement(), when); }
    void Redraw(const RECT& area, Paint when) const;
    /// Sends the id as WM_COMMAND. The handler may change this control.
    void Notify(UINT code) const;
    /// A hidden control ignores a click, and a disabled one beeps.
    bool RefusesClick() const;
    /// The operations of the controls that can be disabled, and of those that can change their size.
    std::optional<int> EnableCommand(OsdCommand op, LPARAM a);
    std::optional<int> SizeCommand(OsdCommand op, LPARAM a, LPARAM b);

    COsdMgr& m_manager;
    OsdControlType m_type = OsdControlType::Icon;
    bool m_bSecondLayer = false;
    COLORREF m_initialTransparentColor = kKeyColor;
    COLORREF m_transparentColor = kKeyColor;
    COLORREF m_controlColor = RGB(0xAA, 0xAA, 0xAA);
    bool m_bAlphaFirst = false;
    bool m_bDisabled = false;

private:
    /// One block that goes from the composed picture onto the target.
    struct Block {
        POINT from;
        RECT to;
    };

    RECT RotateRect(const RECT& rect) const;
    void SetPosition(OsdCoordinates coordinates, POINT position);
    void MoveBy(POINT shift);

    RECT CoveredArea(const Cells& cells) const;
    std::optional<COLORREF> Compose(HDC work, const RECT& area);
    SIZE ComposedSize(const Cells& cells, const RECT& update) const;
    std::vector<Block> TurnedBlocks(const Cells& cells, const RECT& update) const;

    UINT m_id = 0;
    DWORD m_dwStyle = 0;
    bool m_bHidden = true;
    SIZE m_size;
    SIZE m_savedSize;
    OsdPositions m_position;
    OsdPositions m_savedPosition;
    POINT m_shift;

    Rotation m_rotation = Rotation::None;
    OsdCoordinates m_coordinates = OsdCoordinates::Portrait;
    Rotation m_screenRotation = Rotation::None;
    SIZE m_screenSize = kPortraitScreen;
};
