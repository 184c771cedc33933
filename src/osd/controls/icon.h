#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "osd/controls/control.h"
#include "osd/controls/strip.h"

/// Shows one frame of a picture strip, its state. It may also open a pop-up of states, or draw a list of cells.
class COsdIcon final : public COsdControl {
public:
    explicit COsdIcon(COsdMgr& manager) : COsdControl(manager) {}

    bool Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) override;
    bool Draw(OsdDrawContext& context) override;
    int Command(OsdCommand op, LPARAM a, LPARAM b) override;

    bool OnMouseDown(POINT point) override;
    bool OnMouseMove(POINT point) override;
    bool OnMouseUp(POINT point) override;
    bool IsCaptured() const override { return m_bCaptured; }
    bool IsPressed() const override { return m_bPressed; }

    /// `mirror` takes this icon's state when this one, in the second layer, is pressed or released.
    void SetMirror(COsdControl* mirror) { m_pMirror = mirror; }
    /// Takes the picture if that is the one it names. Any thread may call.
    void OfferPicture(UINT pictureId, const CDibImage& picture);

private:
    struct Picture {
        UINT id = 0;
        const CDibImage* strip = nullptr;  ///< Null until it is loaded.
    };

    struct Label {
        UINT id = 0;
        COLORREF textColor = kBlack;
        COLORREF pressedTextColor = kWhite;
        COLORREF pressedKeyColor = kBlack;
    };

    struct PopUp {
        bool open = false;
        std::vector<int> states;
        std::optional<std::size_t> selection;
    };

    Picture GetPicture() const;
    bool LoadPicture(UINT id);
    void SetImage(UINT id);
    bool SetState(int state);
    void RedrawIfVisible(const RECT& area) const;

    bool DrawContent(HDC dc) override;
    void DrawImage(HDC dc, const CDibImage& strip) const;
    void DrawStripList(HDC dc, const CDibImage& strip) const;
    void DrawPopUp(HDC dc, const CDibImage& strip) const;

    bool HitTestImage(POINT point) const;
    void BeginPress();
    void EndPress();
    void ShowPressed(int stateChange);
    int Click();
    int Fire(bool silentRelease);

    std::optional<int> PopUpCommand(OsdCommand op, LPARAM a, LPARAM b);
    void OpenPopUp(DWORD stateMask, int count);
    void ClosePopUp();
    void MovePopUpSelection(bool forward);
    RECT PopUpArea() const;

    mutable std::mutex m_pictureLock;
    Picture m_picture;
    OsdImageKind m_imageKind = OsdImageKind::None;
    StripColors m_colors;
    int m_nStateCount = 0;
    int m_nState = 0;

    bool m_bCaptured = false;
    bool m_bPressed = false;
    COsdControl* m_pMirror = nullptr;
    Label m_label;

    bool m_bPopUpEnabled = false;
    PopUp m_popUp;
    COLORREF m_selectionColor = kNoReplacement;
    int m_nCellCount = 0;
    StripDirection m_cellDirection = StripDirection::Up;
};
