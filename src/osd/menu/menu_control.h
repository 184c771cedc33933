// The settings menu on the screen. It changes neither the camera nor the stored settings: it answers each key and
// command with what has happened, and the application reads the items back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/orientation.h"
#include "osd/menu/menu_colors.h"
#include "osd/menu/menu_settings.h"
#include "platform/graphics/device_context.h"

class COsdMgr;
struct OsdDescriptorSet;

enum class MenuResult {
    NotHandled = 0,
    Handled = 1,
    ValueChanged = 2,
    LevelChanged = 4,  ///< that of the focused adjustment bar
    LevelsReset = 8,
    CloseWanted = 32,
    LevelsCancelled = 64,
    AdjustmentsOpened = 128,
};

/// The adjustment bars, from the top. There is none for the hue.
enum class AdjustmentBar { Contrast, Saturation, Sharpness };

/// A level from 0 to 4 for each AdjustmentBar.
using AdjustmentLevels = std::array<int, 3>;

struct AboutInfo {
    int versionMajor = 0;
    int versionMinor = 0;
    WORD buildDate = 0;
    WORD buildTime = 0;
};

/// How an option that is too long for its row scrolls. With a zero in it, it does not.
struct MarqueeSettings {
    int speed = 2;
    bool leftToRight = true;
    UINT timerId = 0;
    UINT periodMs = 0;
};

/// For the user-interface thread. Some of its changes to the controls ask for no paint, so the caller defers painting
/// while it hands over a key or a command, and repaints the window after one that was handled.
class COsdMenuControl final : public CMenuSettings {
public:
    /// `osd` holds the menu's set by the time of the first Open, and outlives the menu.
    COsdMenuControl(IMenuHost& host, COsdMgr& osd);

    // ---- menu_control.cpp

    /// Starts at the first row of the layout for ITEM_CAPTURE_MODE and that camera.
    void Open(bool forRequest, CameraModule camera);
    /// Cancels an open list of options.
    void Close();
    bool IsOpen() const { return m_view != View::Closed; }

    /// The arrow keys are those of the screen as the user sees it.
    MenuResult OnKeyDown(UINT key);
    MenuResult OnCommand(UINT id);
    /// Arrow keys that follow each other faster are ignored.
    void SetKeyRepeatInterval(DWORD milliseconds) { m_dwKeyInterval = milliseconds; }

    /// Whether a row was touched and now waits for VK_RETURN. True once for each touch.
    bool TakeTouchedRow();

    /// Turns the About page and the positions in `descriptors` from the portrait frame of the size `screen`.
    void LayoutForOrientation(SIZE screen, Rotation rotation, bool apply, OsdDescriptorSet& descriptors);

    // ---- menu_options.cpp

    void SetMarquee(const MarqueeSettings& settings) { m_marquee = settings; }
    /// Resumes or pauses the scrolling of the focused option.
    void MarqueeStart(bool run);
    /// For the marquee's timer. False when nothing scrolls.
    bool MarqueeStep();

    // ---- menu_subpages.cpp

    /// They are also what cancelling the adjustment page goes back to.
    void SetAdjustValues(const AdjustmentLevels& levels);
    void SetAdjustDefaults(const AdjustmentLevels& levels);
    /// These two hold while the adjustment page is open.
    AdjustmentBar GetFocusedBar() const { return static_cast<AdjustmentBar>(m_list.focusedRow); }
    int GetFocusedLevel() const { return m_levels.at(m_list.focusedRow); }

    void SetAboutInfo(const AboutInfo& info) { m_about = info; }
    bool IsAboutOpen() const { return m_view == View::About; }
    const RECT& GetAboutArea() const { return m_rcAbout; }
    /// Only the About page has one; the others are made of controls.
    void PaintBackground(HDC dc) const;

private:
    enum class View { Closed, Items, Options, Adjustments, About };
    enum class Ending { Commit, Cancel };

    /// The options of the item that was chosen, four to a page.
    struct OptionList {
        MenuItem item = ITEM_ABOUT;
        std::vector<int> options;
        SavedValue valueAtOpening;
        int page = 0;
        int focusedRow = 0;
        int markedRow = 0;

        int PageCount() const;
        int RowCount() const;
        int FocusedOption() const;
    };

    // menu_control.cpp
    bool IsListOpen() const { return m_view != View::Closed && m_view != View::Items; }
    MenuResult OnEnter();
    void OnSideKey(bool right);
    void OnVerticalKey(bool down);
    MenuResult OnItemsCommand(UINT id);
    MenuResult OnListCommand(UINT id);
    void PostCommand(UINT id) const;
    void PostEnter() const;
    void ShowSoftKey(UINT icon, UINT label, UINT textId);
    void ShowBackground(bool show);
    void ShowHighlight(int row);
    void HideRows();
    static int PagesFor(std::size_t rows);

    // menu_rows.cpp
    int PageCount() const { return PagesFor(m_layout.size()); }
    /// Nothing for a row of this page that is empty.
    std::optional<MenuItem> ItemInRow(int row) const;
    void DrawPage();
    void DrawRow(int row);
    void ColorRow(int row);
    void FocusRow(int row);
    void MoveRow(bool down);
    void TurnPage(bool forward);
    void OnRowTouched(int row);
    void HighlightRow(int row);
    MenuResult ChooseRow();

    // menu_options.cpp
    void OpenOptions(MenuItem item);
    void ToggleOption(MenuItem item, const std::vector<int>& options);
    void OpenOptionList();
    void ShowPreviewBesideOptions();
    void DrawOptionPage(int entry);
    std::u16string OptionRowText(int row) const;
    void FocusOption(int row, bool mark);
    void UnfocusOption();
    bool MoveOption(bool down);
    MenuResult MarkOption(int row);
    MenuResult TurnOptionPage(bool forward);
    MenuResult FinishOptions(Ending ending);
    void CloseOptions(Ending ending);
    void CommitOption();
    void HideListControls();

    // menu_subpages.cpp
    void OpenAdjustments();
    void ShowLevels();
    MenuResult OnAdjustmentCommand(UINT id);
    MenuResult AdjustStep(int step);
    void OpenAbout();

    COsdMgr& m_osd;
    const MenuColors m_colors = MenuColors::Read();
    const bool m_bRightToLeft = CamGFunc::IsRightToLeftLanguage();

    View m_view = View::Closed;
    OsdMenuPageLayout m_layout;
    int m_nPage = 0;
    int m_nFocusedRow = 0;
    bool m_bRowTouched = false;
    OptionList m_list;

    DWORD m_dwKeyInterval = 0;
    DWORD m_dwLastKeyTick = 0;
    MarqueeSettings m_marquee;
    bool m_bMarqueeRunning = false;

    AdjustmentLevels m_levels{};
    AdjustmentLevels m_savedLevels{};
    AdjustmentLevels m_defaultLevels{};

    AboutInfo m_about;
    RECT m_rcAbout = RECT::At({}, kPortraitScreen);
};
