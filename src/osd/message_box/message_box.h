// The camera's own message boxes, drawn with the controls of the main set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "osd/colors.h"
#include "platform/core/geometry.h"
#include "platform/media/color_format.h"

class CMsgComboBox;
class COsdMgr;

/// Bits of the application's box painting word: the bars of the share list that let the review picture show through.
inline constexpr DWORD BOX_BLEND_MIDDLE_BAR = 0x1;
inline constexpr DWORD BOX_BLEND_LOWER_BAR = 0x2;

/// What GetResult gives when the box stays open. Any other result is the id of the button or choice that answers it.
enum MsgBoxResult : int {
    MSGBOX_MARKED = -1,
    MSGBOX_CHECKED = -2,
    MSGBOX_UNCHECKED = -3,
    MSGBOX_LIST_OPEN = -4,    ///< Enter was on the drop-down list, which is open.
    MSGBOX_LIST_CLOSED = -5,  ///< The same while it is closed.
};

/// What the message box needs of the application.
class IMessageBoxHost {
public:
    /// Whether the light upload service and its reminder are both on.
    virtual bool RemindsOfLiteUpload() const = 0;
    /// BOX_BLEND_ bits.
    virtual DWORD GetBoxPainting() const = 0;
    virtual void AutoTestLog() = 0;

protected:
    ~IMessageBoxHost() = default;
};

struct MsgBoxChoice {
    std::u16string text;  ///< A choice without a text is left out.
    UINT id = 0;
    bool checked = false;  ///< For ShowCheckBoxes.
};

/// What a box shows. Each kind takes the fields that it needs; a text id of 0 means no such text.
struct MsgBoxContent {
    UINT titleId = 0;
    UINT textId = 0;
    UINT secondTextId = 0;     ///< Follows the text of a message.
    std::u16string extraText;  ///< Follows both.
    std::vector<MsgBoxChoice> choices;
    int chosen = 0;             ///< The index of the choice that starts marked.
    std::vector<UINT> buttons;  ///< Up to three. Each is the id of its label, and its result.
    UINT checkTextId = 0;       ///< Of the "don't ask again" check box.
    bool noBackground = false;  ///< For that check box, beside a single button.
    bool questionForm = false;  ///< ShowOptions leaves out the choices.
    int firstFocus = 0;         ///< The index of the button of a message that starts with the focus.
};

/// Owns no window and no loop: the main window passes it keys and taps, and closes it when it is answered.
/// It does nothing without a control manager. For the user-interface thread.
class COsdMessageBox {
public:
    enum class Direction { Next, Previous };

    /// Reads the colours. `host` and `comboBox` outlive the box.
    COsdMessageBox(IMessageBoxHost& host, CMsgComboBox& comboBox);

    void SetOsdMgr(COsdMgr* osd) { m_pOsd = osd; }

    /// Each replaces whatever the box shows.
    void ShowMessage(const MsgBoxContent& content);
    /// Up to five choices, without a text.
    void ShowList(const MsgBoxContent& content);
    /// A text with up to four choices.
    void ShowOptions(const MsgBoxContent& content);
    /// A text with the drop-down list, which the caller fills and shows.
    void ShowCombo(const MsgBoxContent& content);
    /// A text with up to three check boxes. Checking the first disables the second.
    void ShowCheckBoxes(const MsgBoxContent& content);

    void MoveFocus(Direction direction);
    /// Leaves the focus where it is when that control cannot have it.
    void MoveFocusTo(UINT controlId);
    /// Marks the focused choice.
    void SelectOption();
    /// Acts on Enter: an id that answers the box, or a MsgBoxResult.
    int GetResult();

    void Close();

    bool IsShown() const { return m_bShown; }
    /// The state of the "don't ask again" check box. Close clears it.
    bool IsChecked() const { return m_bChecked; }

    void ApplyBarColors();
    /// Turns the area to whose width messages are wrapped.
    void LayoutForOrientation(SIZE screen, Rotation rotation, bool apply);

private:
    enum class Kind { List, Message, Combo, CheckBoxes };
    enum class Role { Choice, Button, CheckBox, ComboValue, ComboRow };

    /// A control that can have the focus.
    struct Slot {
        UINT id = 0;
        Role role = Role::Button;
        UINT value = 0;
    };

    struct Colors {
        COLORREF background;
        COLORREF text;
        COLORREF title;
        COLORREF greyText;
        COLORREF checkFrame;
        COLORREF upperBar;
        COLORREF middleBar;
        COLORREF lowerBar;
        COLORREF line;
        COLORREF focusedOption;
        COLORREF option;
        COLORREF focusedOptionBackground;
        COLORREF buttonText;

        // These belong to a skin's settings too, but the parts that they name are pictures here.
        COLORREF frame;
        COLORREF button;
        COLORREF selection;
        COLORREF focusedComboKey;
        COLORREF separator;
    };

    struct SavedStyles {
        DWORD text = 0;
        DWORD option = 0;
        DWORD button = 0;
        DWORD dontShow = 0;
    };

    static Colors ReadColors();

    // Opening and closing
    bool Begin(Kind kind, UINT titleId);
    void SaveStyles();
    void RestoreStyles();
    void HideContents();
    void HideComboControls();
    void ResetTextPlace();
    void ShowText(const std::u16string& text);
    void ShowUpperText(UINT textId);
    void AddChoice(UINT id, Role role, UINT value, const std::u16string& text, COLORREF color);
    void AddButtons(const std::vector<UINT>& buttons);
    void AddDontShowCheck(UINT textId);
    void BlendBars();
    void PlaceButtons(UINT firstId, int count, POINT origin, int size, int gap);

    // Focus and answers
    const Slot* FocusedSlot() const;
    std::optional<std::size_t> FindSlot(UINT controlId) const;
    bool CanTakeFocus(const Slot& slot) const;
    void SetFocus(std::size_t index);
    void Highlight(const Slot& slot);
    void Unhighlight(const Slot& slot);
    int AnswerOf(const Slot& button) const;
    int ToggleDontShow();
    int ToggleCheckItem(UINT id);
    void RefreshCheckMarks();

    IMessageBoxHost& m_host;
    CMsgComboBox& m_comboBox;
    COsdMgr* m_pOsd = nullptr;
    const Colors m_colors;
    RECT m_textArea;

    Kind m_kind = Kind::Message;
    bool m_bShown = false;
    bool m_bChecked = false;
    std::vector<Slot> m_ring;
    std::size_t m_nFocused = 0;
    std::size_t m_nMarked = 0;
    SavedStyles m_savedStyles;
};
