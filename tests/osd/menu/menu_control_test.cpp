// The menu on real controls.
#include "osd/menu/menu_control.h"

#include "imaging/display/key_color.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/descriptors/set_builder.h"
#include "osd/toolkit/osd_screen.h"
#include "platform/window/keys.h"
#include "test_menu_host.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class MenuControlTest : public testing::Test {
protected:
    /// Opens the second camera's photo menu with only these items, which keep the order of its layout.
    void OpenWith(std::initializer_list<MenuItem> items) {
        // The other items are removed before the menu opens, so a row number added to
        // IDC_MENU_ITEM counts the kept items alone.
        for (int item = 0; item < MENU_ITEM_COUNT; ++item) {
            if (std::ranges::count(items, item) == 0) {
                m_menu.RemoveItem(static_cast<MenuItem>(item));
            }
        }
        m_menu.Open(false, CameraModule::Second);
    }

    void Press(std::initializer_list<UINT> keys) {
        for (const UINT key : keys) {
            m_menu.OnKeyDown(key);
        }
    }

    test::OsdScreen m_screen{MakeMenuDescriptors()};
    test::MenuHost m_host;
    COsdMenuControl m_menu{m_host, m_screen.osd};
};

TEST_F(MenuControlTest, KeysCrossPagesAndStopAtBothEnds) {
    OpenWith({ITEM_WIDE_SCREEN, ITEM_QUALITY, ITEM_DATE_STAMP, ITEM_KEEP_BACKLIGHT, ITEM_SHUTTER_SOUND, ITEM_GRID});
    // Enter flips an item of two values at once, so the item whose value changes tells which row
    // had the focus.
    const auto toggles = [this](std::initializer_list<UINT> keys, MenuItem item) {
        const int before = m_menu.GetValue(item);
        Press(keys);
        return m_menu.OnKeyDown(VK_RETURN) == MenuResult::ValueChanged && m_menu.GetValue(item) != before;
    };
    // The focus runs through rows 0, 4, 5 and 3: Up on row 0 stays there, and the last two of the
    // three downs find no row below 5.
    EXPECT_TRUE(toggles({VK_UP}, ITEM_WIDE_SCREEN));
    EXPECT_TRUE(toggles({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, ITEM_SHUTTER_SOUND));
    EXPECT_TRUE(toggles({VK_DOWN, VK_DOWN, VK_DOWN}, ITEM_GRID));
    EXPECT_TRUE(toggles({VK_UP, VK_UP}, ITEM_KEEP_BACKLIGHT));
    // Unlike the Up key, the page button goes round from the first page to the last.
    m_menu.OnCommand(IDC_MENU_ITEMS_PREV);
    EXPECT_TRUE(toggles({}, ITEM_GRID)) << "back from the first page is the last row of the last";
}

TEST_F(MenuControlTest, EnterMarksAnOptionAndThenCommitsIt) {
    OpenWith({ITEM_QUALITY});
    EXPECT_FALSE(m_screen.osd.IsVisible(IDC_MENU_ITEMS_NEXT));
    // The first Enter opens the options on the current one, basic; two downs lead past normal to
    // fine. The next Enter just marks fine, so the value is still basic until one more Enter.
    Press({VK_RETURN, VK_DOWN, VK_DOWN});
    EXPECT_EQ(m_menu.OnKeyDown(VK_RETURN), MenuResult::Handled);
    EXPECT_EQ(m_menu.GetValue(ITEM_QUALITY), QUALITY_BASIC);
    EXPECT_EQ(m_menu.OnKeyDown(VK_RETURN), MenuResult::ValueChanged);
    EXPECT_EQ(m_menu.GetValue(ITEM_QUALITY), QUALITY_FINE);
}

TEST_F(MenuControlTest, TheEffectsShiftOnceHoweverOftenTheirPageTurns) {
    m_menu.SetValue(ITEM_EFFECT, 1);
    OpenWith({ITEM_EFFECT});
    const std::vector<WORD> itemPage = m_screen.Paint();
    const RECT place = m_screen.PlaceOf(IDC_MENU_OPTION);
    // Effect values are powers of two by option, so the second page begins with option 4, value
    // 16, and going back lands on option 3, value 8. Two page turns have then been made, but the
    // options stand 260 to the right of their place on the item page, not further.
    Press({VK_RETURN});
    EXPECT_EQ(m_menu.OnCommand(IDC_MENU_OPTIONS_NEXT), MenuResult::ValueChanged);
    EXPECT_EQ(m_menu.GetValue(ITEM_EFFECT), 16);
    m_menu.OnCommand(IDC_MENU_OPTIONS_PREV);
    EXPECT_EQ(m_menu.GetValue(ITEM_EFFECT), 8);
    EXPECT_EQ(m_screen.PlaceOf(IDC_MENU_OPTION), place.Offset(260, 0));

    m_menu.OnCommand(IDC_MENU_CANCEL_2);
    EXPECT_EQ(m_menu.GetValue(ITEM_EFFECT), 1);
    EXPECT_EQ(m_screen.PlaceOf(IDC_MENU_OPTION), place);
    EXPECT_TRUE(m_screen.Paint() == itemPage);
}

TEST_F(MenuControlTest, AValueBelowEveryOptionFocusesTheFirst) {
    // Mask 0xE has bits 1 to 3 set and bit 0 clear, so the value 0 lies below the first option on
    // offer, which is option 1, normal.
    m_menu.SetItemRange(ITEM_QUALITY, 1, 4, 0, 0xE);
    OpenWith({ITEM_QUALITY});
    Press({VK_RETURN, VK_RETURN});
    EXPECT_EQ(m_menu.GetValue(ITEM_QUALITY), QUALITY_NORMAL);
}

TEST_F(MenuControlTest, TheCountersFollowTheChosenStorageAndCancelChangesNothing) {
    m_menu.SetStorageList({u"Phone", u"A", u"B", std::u16string(255, u'C')});
    m_menu.SetValue(ITEM_PHOTO_COUNTER, 42);
    OpenWith({ITEM_STORAGE, ITEM_PHOTO_COUNTER});
    // Cancel has to come before Done: the list, found empty at the start of the second round,
    // proves that cancelling loaded nothing.
    for (const UINT button : {IDC_MENU_CANCEL_2, IDC_MENU_DONE}) {
        EXPECT_THAT(m_host.loadedStorages, IsEmpty());
        Press({VK_RETURN});
        m_menu.OnCommand(IDC_MENU_OPTION + 3);
        m_menu.OnCommand(button);
    }
    EXPECT_THAT(m_host.loadedStorages, ElementsAre(3));

    // The counter's first option keeps the number; the second, reached with Down, starts a new
    // folder in storage 3 and sets the counter to 1.
    Press({VK_DOWN, VK_RETURN, VK_RETURN});
    EXPECT_EQ(m_menu.GetValue(ITEM_PHOTO_COUNTER), 42);
    Press({VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN});
    EXPECT_EQ(m_menu.GetValue(ITEM_PHOTO_COUNTER), 1);
    EXPECT_THAT(m_host.newFolders, ElementsAre(Pair(3, ITEM_PHOTO_COUNTER)));
}

TEST_F(MenuControlTest, OnlyAnOptionTooLongForItsRowScrolls) {
    m_menu.SetMarquee({.timerId = 1, .periodMs = 150});
    m_menu.SetStorageList({u"Phone", std::u16string(255, u'C'), u"B"});
    OpenWith({ITEM_STORAGE});
    Press({VK_RETURN});
    EXPECT_FALSE(m_menu.MarqueeStep());
    Press({VK_DOWN});
    EXPECT_TRUE(m_menu.MarqueeStep());
    m_menu.Close();
    EXPECT_FALSE(m_menu.MarqueeStep());
}

TEST_F(MenuControlTest, AdjustmentBarsStepResetAndCancel) {
    m_menu.SetAdjustValues({1, 2, 4});
    m_menu.SetAdjustDefaults({2, 2, 2});
    OpenWith({ITEM_ADJUSTMENTS});
    EXPECT_EQ(m_menu.OnKeyDown(VK_RETURN), MenuResult::AdjustmentsOpened);
    Press({VK_DOWN, VK_DOWN});
    EXPECT_EQ(m_menu.OnCommand(IDC_MENU_PICTURE_ARROW_1), MenuResult::LevelChanged);
    EXPECT_EQ(m_menu.GetFocusedBar(), AdjustmentBar::Sharpness);
    EXPECT_EQ(m_menu.GetFocusedLevel(), 4);
    EXPECT_EQ(m_menu.OnCommand(IDC_MENU_PICTURE), MenuResult::LevelsReset);
    EXPECT_EQ(m_menu.GetFocusedLevel(), 2);
    EXPECT_EQ(m_menu.OnCommand(IDC_MENU_CANCEL), MenuResult::LevelsCancelled);

    m_host.hasEffect = true;
    // The host is asked on each try, so an effect blocks the adjustments just as long as it lasts.
    EXPECT_EQ(m_menu.OnKeyDown(VK_RETURN), MenuResult::Handled);
    m_host.hasEffect = false;
    // Cancelling brought back the levels given at the start: the first bar shows 1, whereas its
    // default is 2.
    Press({VK_RETURN});
    EXPECT_EQ(m_menu.GetFocusedLevel(), 1);
}

TEST_F(MenuControlTest, ThePreviewBesideEffectsAndAdjustmentsFillsAllLeftOfTheOptions) {
    const MenuItem kPages[] = {ITEM_ADJUSTMENTS, ITEM_EFFECT};  // in the order of the layout's rows
    for (int row = 0; row < std::ssize(kPages); ++row) {
        OpenWith({ITEM_ADJUSTMENTS, ITEM_EFFECT});
        m_menu.OnCommand(IDC_MENU_ITEM + row);
        Press({VK_RETURN});
        m_screen.Paint();
        int covered = 0;
        const LONG optionsLeft = m_screen.PlaceOf(IDC_MENU_OPTION).left;
        for (LONG y = kSheetBody.y; y < kSheetBody.y + kSheetBody.height; ++y) {
            for (LONG x = 0; x < optionsLeft; ++x) {
                // A pixel in the key colour has nothing drawn on it; counting the others gives one
                // failure for a page instead of one for each pixel.
                covered += m_screen.Pixel({x, y}) != kKeyPixel ? 1 : 0;
            }
        }
        EXPECT_EQ(covered, 0) << kPages[row];
        if (kPages[row] == ITEM_ADJUSTMENTS) {
            const RECT level = m_screen.PlaceOf(IDC_MENU_ADJ_LABEL);
            EXPECT_TRUE(m_screen.PlaceOf(IDC_MENU_OPTION_MARK).Intersection(level).IsEmpty());
        }
        m_menu.Close();
    }
}

TEST_F(MenuControlTest, ClosingFromAnyPageLeavesNothingOnTheScreen) {
    // Painted before the first opening, this is what each of the three pages must give back on
    // closing.
    const std::vector<WORD> blank = m_screen.Paint();
    for (int row = 0; row < 3; ++row) {
        OpenWith({ITEM_ADJUSTMENTS, ITEM_EFFECT, ITEM_ABOUT});
        m_menu.OnCommand(IDC_MENU_ITEM + row);
        EXPECT_TRUE(m_menu.TakeTouchedRow());
        Press({VK_RETURN});
        EXPECT_FALSE(m_screen.osd.IsVisible(IDC_CMD_CLOSE_MENU)) << row;
        m_menu.Close();
        EXPECT_TRUE(m_screen.Paint() == blank) << row;
        EXPECT_EQ(m_menu.OnKeyDown(VK_RETURN), MenuResult::NotHandled);
    }
}

}  // namespace
