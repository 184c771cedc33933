// The drop-down list of the message box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "osd/colors.h"
#include "platform/core/geometry.h"

class COsdMgr;

/// Inactive until an item is inserted. For the user-interface thread.
class CMsgComboBox {
public:
    static constexpr std::size_t kMaxItems = 10;
    static constexpr std::size_t kMaxTextLength = 255;

    enum class InsertResult { Inserted = 0, Full = 4 };

    /// The first item makes the foreground window the owner.
    InsertResult InsertItem(std::u16string_view text, DWORD data);

    /// Shows the closed list. The rows run from `position`, by default the drop button's, towards smaller x.
    void Show(COsdMgr& osd, int selected, std::optional<POINT> position = std::nullopt);

    /// Returns whether the command is used up: a row was picked, or the list opened or closed. `duringUpdate` is the
    /// application's word that holds back painting; it is set while the controls change.
    bool HandleCommand(UINT id, UINT code, int& duringUpdate);

    int GetCurSel() const { return m_nSelected; }
    bool IsActive() const { return static_cast<bool>(m_hOwner); }

    /// Whether the rows are shown.
    bool IsOpen() const { return m_bOpen; }

    /// Makes the list inactive, and keeps its items and selection.
    void Detach() { m_hOwner = nullptr; }
    /// Puts the controls back where they were, then does as Reset.
    void Close();
    /// Hides the controls and forgets the items and the owner.
    void Reset();

private:
    struct Item {
        std::u16string text;
        DWORD data = 0;
    };

    /// The icons behind one row.
    struct Row {
        UINT background = 0;
        UINT highlight = 0;
    };

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    bool IsScrolled() const;
    std::vector<Row> Rows() const;
    std::optional<int> RowOf(UINT id) const;

    void SaveLayout();
    void RestoreLayout();
    void Layout();

    void Toggle();
    void HideRows();
    void ShowRows();
    void Scroll(int step);
    void Pick(int row, int& duringUpdate);

    HWND m_hOwner;
    COsdMgr* m_pOsd = nullptr;
    std::vector<Item> m_items;
    int m_nFirstShown = 0;
    int m_nSelected = 0;
    bool m_bOpen = false;

    POINT m_position;
    int m_nRowCapacity = 0;
    std::vector<std::pair<UINT, RECT>> m_savedLayout;  ///< Each control's position, with its unturned size.
    COLORREF m_textColor = kBlack;
    COLORREF m_pickedKeyColor = kBlack;
};
