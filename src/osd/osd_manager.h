// One set of on-screen controls: makes them, draws them, gives them the mouse and passes commands to them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "osd/descriptors/descriptor.h"
#include "osd/draw_context.h"
#include "osd/osd_commands.h"

class COsdControl;
class CRcMgr;

/// All calls come from the user-interface thread, but for ReloadResource.
///
/// A tapped control sends WM_COMMAND to the owner and waits; the handler may command any control, also that one.
class COsdMgr {
public:
    COsdMgr();
    virtual ~COsdMgr();
    COsdMgr(const COsdMgr&) = delete;
    COsdMgr& operator=(const COsdMgr&) = delete;

    /// The controls take their pictures from `module` through `resources`, which must outlive them.
    bool SetupControls(HWND owner, HMODULE module, const OsdDescriptorSet& set, CRcMgr* resources);
    void DestroyControls();

    /// Loads a picture and gives it to every icon that names it. Any thread may call once the controls are set up.
    bool ReloadResource(UINT pictureId, OsdImageKind kind, HMODULE module);

    void SetScreenSize(SIZE size);
    /// How the display is turned. A half turn is ignored.
    void SetScreenRotation(Rotation rotation);
    /// How the controls are turned, and which of their positions they take.
    void SetOrientation(Rotation rotation, OsdCoordinates coordinates, bool redraw);

    /// Draws the visible controls that meet the context's update rectangle.
    bool Draw(OsdDrawContext& context);
    /// Draws the control at `index` of the set once, with `text` unless that is empty, and leaves it hidden.
    bool DrawControlWithText(OsdDrawContext& context, std::size_t index, const std::u16string& text);
    /// Fills with the transparent colour of the first control.
    virtual void FillBackground(HDC dc, const RECT& area);

    /// The point is in client coordinates. Each returns whether a control took the event.
    bool OnMouseDown(POINT point);
    bool OnMouseMove(POINT point);
    bool OnMouseUp(POINT point);

    /// The answer of the first control with that id; 0 when there is none.
    int Command(UINT id, OsdCommand op, LPARAM a = 0, LPARAM b = 0);

    bool SetControlStyle(UINT id, DWORD style);
    DWORD GetControlStyle(UINT id) const;

    // The common commands, with their types.
    void Show(UINT id, bool visible = true) { Command(id, OSDCMD_SHOW, visible); }
    void Hide(UINT id) { Show(id, false); }
    void Show(std::initializer_list<UINT> ids, bool visible = true);
    void Hide(std::initializer_list<UINT> ids) { Show(ids, false); }
    /// For `count` consecutive ids.
    void ShowRange(UINT first, int count, bool visible = true);
    void HideRange(UINT first, int count) { ShowRange(first, count, false); }
    bool IsVisible(UINT id) { return Command(id, OSDCMD_IS_VISIBLE) != 0; }

    void Enable(UINT id, bool enabled) { Command(id, OSDCMD_ENABLE, enabled); }
    bool IsEnabled(UINT id) { return Command(id, OSDCMD_IS_ENABLED) != 0; }

    void SetState(UINT id, int state) { Command(id, OSDCMD_SET_STATE, 0, state); }
    template <typename Frame>
    requires std::is_enum_v<Frame>
    void SetState(UINT id, Frame frame) { SetState(id, static_cast<int>(frame)); }
    int GetState(UINT id) { return Command(id, OSDCMD_GET_STATE); }
    void SetImage(UINT id, UINT pictureId) { Command(id, OSDCMD_SET_IMAGE, 0, pictureId); }
    UINT GetImage(UINT id) { return static_cast<UINT>(Command(id, OSDCMD_GET_IMAGE)); }
    /// While the icon is pressed its label takes the pressed colours, and afterwards `labelColor`.
    void LinkLabel(UINT iconId, UINT labelId, COLORREF labelColor);

    void SetText(UINT id, const std::u16string& text);
    void SetTextColor(UINT id, COLORREF color) { Command(id, OSDCMD_SET_TEXT_COLOR, color); }
    void SetBkColor(UINT id, COLORREF color) { Command(id, OSDCMD_SET_BK_COLOR, color); }
    void SetFrameColor(UINT id, COLORREF color) { Command(id, OSDCMD_SET_FRAME_COLOR, color); }
    void SetKeyColor(UINT id, COLORREF color) { Command(id, OSDCMD_SET_KEY_COLOR, color); }
    void SetCheck(UINT id, bool checked) { Command(id, OSDCMD_SET_CHECK, checked); }
    bool IsChecked(UINT id) { return Command(id, OSDCMD_GET_CHECK) != 0; }
    /// Puts blanks into the paths in `text`, so that the control can break it into lines of `width`.
    bool WrapText(UINT id, std::u16string& text, int width);

    void SetBarColors(UINT id, COLORREF first, COLORREF second = kBlack) {
        Command(id, OSDCMD_SET_BAR_COLORS, first, second);
    }

    POINT GetPosition(UINT id) { return {Command(id, OSDCMD_GET_X), Command(id, OSDCMD_GET_Y)}; }
    void SetPosition(UINT id, POINT position) { Command(id, OSDCMD_SET_XY, position.x, position.y); }
    SIZE GetSize(UINT id) { return {Command(id, OSDCMD_GET_WIDTH), Command(id, OSDCMD_GET_HEIGHT)}; }
    void SetSize(UINT id, SIZE size) { Command(id, OSDCMD_SET_SIZE, size.cx, size.cy); }

    bool IsReady() const { return m_bReady; }
    HWND GetOwner() const { return m_hOwner; }
    Rotation GetRotation() const;
    OsdCoordinates GetCoordinates() const;

    // For the controls.
    HMODULE GetModule() const { return m_hModule; }
    CRcMgr* GetResources() const { return m_pResources; }
    BYTE GetFontQuality() const { return m_byFontQuality; }

private:
    enum class MouseEvent { Down, Move, Up };

    bool CreateControls(const OsdDescriptorSet& set);
    COsdControl* Find(UINT id) const;
    bool BeginDraw(OsdDrawContext& context) const;
    bool RouteMouse(MouseEvent event, POINT point);

    HWND m_hOwner;
    HMODULE m_hModule;
    bool m_bReady = false;
    std::vector<std::unique_ptr<COsdControl>> m_controls;
    COsdControl* m_pCaptured = nullptr;
    BYTE m_byFontQuality = CLEARTYPE_QUALITY;
    CRcMgr* m_pResources = nullptr;
};
