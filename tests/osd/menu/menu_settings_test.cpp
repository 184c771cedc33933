// The menu's values and rules, on the factory's profiles.
#include "osd/menu/menu_settings.h"

#include <gmock/gmock.h>

#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "test_menu_host.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Brings BeginEditing and EndEditing into public reach, so the tests can work on the settings
// without any controls.
struct Settings final : CMenuSettings {
    using CMenuSettings::BeginEditing;
    using CMenuSettings::CMenuSettings;
    using CMenuSettings::EndEditing;

    // Goes through a choice as a whole: the option is stored, the commit follows, and the rules
    // come last, because they judge the other items by the new value.
    void Choose(MenuItem item, int option) {
        PickOption(item, option);
        OnValueCommitted(item);
        ApplyOptionRules();
    }
};

class MenuSettingsTest : public testing::Test {
protected:
    test::MenuHost m_host;
    Settings m_menu{m_host};
};

TEST_F(MenuSettingsTest, ConvertsBetweenSettingsAndOptions) {
    // GetItem shows the option number and GetValue the setting it stands for. An effect of 16 is
    // option 4, as 1 << 4 = 16. Quality 70 has no option of its own, falls to option 0 and reads
    // back as 65; an interval of 123 falls to option 2 and reads back as 400. The grid's two
    // options run the other way round from its values.
    const struct {
        MenuItem item;
        int value;
        int option;
        // Rows without a fourth number expect to read back what was set.
        int readBack = value;
    } cases[] = {
        {ITEM_WHITE_BALANCE, 16, 2},
        {ITEM_EFFECT, 16, 4},
        {ITEM_QUALITY, 85, 2},
        {ITEM_QUALITY, 70, 0, 65},
        {ITEM_GRID, 1, 0},
        {ITEM_GRID, 0, 1},
        {ITEM_DATE_STAMP, -1, -1, 0},
        {ITEM_PHOTO_SIZE, SIZE_1280x960, 5},
        {ITEM_PHOTO_SIZE_2ND, SIZE_1280x960, 4},
        {ITEM_PHOTO_SIZE, SIZE_2592x1944, 8},
        {ITEM_PHOTO_FORMAT, FORMAT_BMP, 1},
        {ITEM_VIDEO_SIZE, SIZE_VIDEO_640x480, 4},
        {ITEM_VIDEO_FORMAT, FORMAT_3G2, 1},
        {ITEM_VIDEO_FORMAT, 7, 2, FORMAT_MP4},
        {ITEM_PANORAMA_SHOTS, 5, 2},
        {ITEM_SPORT_INTERVAL, 600, 1},
        {ITEM_SPORT_INTERVAL, 123, 2, 400},
        {ITEM_SPORT_SHOTS, 7, 2},
        {ITEM_POSITION_AGE, 450000, 2, 600000},
        {ITEM_CAMERA, 0, 0, 1},
        {ITEM_BRIGHTNESS, 9, 8},
        {ITEM_CAPTURE_MODE, static_cast<int>(ProfileType::Burst), 7, 7},
        {ITEM_PHOTO_COUNTER, 321, 321},
    };
    for (const auto& [item, value, option, readBack] : cases) {
        m_menu.SetValue(item, value);
        EXPECT_EQ(m_menu.GetItem(item).nValue, option) << "item " << item << ", value " << value;
        EXPECT_EQ(m_menu.GetValue(item), readBack) << "item " << item << ", value " << value;
    }
}

TEST_F(MenuSettingsTest, ASizeWithoutAnOptionStaysUntilAnotherIsPicked) {
    m_menu.SetValue(ITEM_PHOTO_SIZE, SIZE_3264x2448);
    m_menu.BeginEditing(false, CameraModule::Main);
    m_menu.Choose(ITEM_WIDE_SCREEN, 1);
    EXPECT_EQ(m_menu.GetValue(ITEM_PHOTO_SIZE), SIZE_3264x2448);
    EXPECT_EQ(m_menu.OptionValueText(ITEM_PHOTO_SIZE), u"8 MP (3264 × 2448)");

    m_menu.Choose(ITEM_PHOTO_SIZE, 2);
    EXPECT_EQ(m_menu.GetValue(ITEM_PHOTO_SIZE), SIZE_640x480);
}

TEST_F(MenuSettingsTest, ARangeWithoutAChoiceGreysForGoodAndABadOneIsIgnored) {
    // Mask 0x2 leaves option 1 as the single one, so there is nothing to choose and the item
    // greys. The next call opens up three options but changes neither the value nor the grey. The
    // last, whose range ends before it starts, is not taken, and neither is its value 2.
    m_menu.SetItemRange(ITEM_FLICKER, IDS_FLICKER_AUTO, IDS_FLICKER_60HZ, 1, 0x2);
    m_menu.SetItemRange(ITEM_FLICKER, IDS_FLICKER_AUTO, IDS_FLICKER_60HZ, kMenuAuto, kMenuAuto);
    m_menu.SetItemRange(ITEM_FLICKER, IDS_FLICKER_60HZ, IDS_FLICKER_AUTO, 2, 0x4);
    EXPECT_THAT(m_menu.AvailableOptions(ITEM_FLICKER), ElementsAre(0, 1, 2));
    EXPECT_EQ(m_menu.GetItem(ITEM_FLICKER).nValue, 1);
    EXPECT_TRUE(m_menu.IsGrey(ITEM_FLICKER));

    // Written past the table, these would land in what follows it.
    m_menu.SetItemRange(MENU_ITEM_COUNT, 1, 1, 1, 1);
    m_menu.SetItemRange(-1, 1, 1, 1, 1);
    EXPECT_EQ(m_menu.GetValue(ITEM_SELF_TIMER), 0);
}

TEST_F(MenuSettingsTest, TheVideoFormatDecidesTheSizes) {
    m_menu.SetValue(ITEM_VIDEO_SIZE, SIZE_VIDEO_640x480);
    m_menu.SetValue(ITEM_VIDEO_FORMAT, FORMAT_MP4);
    m_menu.SetValue(ITEM_SHARE_SIZE, SIZE_320x240);
    m_menu.SetValue(ITEM_SHARE_FORMAT, FORMAT_3GP);
    // The host offers 640 × 480 for MP4, so the video size stays. For 3GP it does not offer 320 ×
    // 240, and the shared size becomes 352 × 288.
    m_menu.RefreshAvailability();
    EXPECT_EQ(m_menu.GetValue(ITEM_VIDEO_SIZE), SIZE_VIDEO_640x480);
    EXPECT_EQ(m_menu.GetValue(ITEM_SHARE_SIZE), SIZE_352x288);

    m_menu.Choose(ITEM_VIDEO_FORMAT, 0);
    EXPECT_EQ(m_menu.GetValue(ITEM_VIDEO_SIZE), SIZE_352x288);
    // These are the three sizes that the host lists for 3GP; option 4, which stood for 640 × 480,
    // has gone.
    EXPECT_THAT(m_menu.AvailableOptions(ITEM_VIDEO_SIZE), ElementsAre(0, 1, 3));
}

TEST_F(MenuSettingsTest, SomeValuesGreyOtherItems) {
    const struct {
        MenuItem item;
        int greying;
        int freeing;
        MenuItem greyed;
    } cases[] = {
        {ITEM_EFFECT, 2, 0, ITEM_ADJUSTMENTS},
        {ITEM_EFFECT, 2, 0, ITEM_WHITE_BALANCE},
        {ITEM_TOUCH_FOCUS, 0, 1, ITEM_METERING},
        {ITEM_UPLOAD_OPERATOR, 0, 1, ITEM_REVIEW},
    };
    for (const auto& [item, greying, freeing, greyed] : cases) {
        for (const int option : {greying, freeing}) {
            m_menu.Choose(item, option);
            m_menu.RefreshAvailability();
            EXPECT_EQ(m_menu.IsGrey(greyed), option == greying) << "item " << greyed << ", option " << option;
        }
    }
}

TEST_F(MenuSettingsTest, ACardForcesPlainNamesButTheUsersChoiceComesBack) {
    m_menu.SetStorageList({u"Phone", u"storage card"});
    m_menu.SetValue(ITEM_FILE_NAME, 2);
    m_menu.BeginEditing(false, CameraModule::Main);
    EXPECT_FALSE(m_menu.IsGrey(ITEM_FILE_NAME));

    // The plain name, 0, holds while the card is chosen; the 2 set above is put back by
    // EndEditing.
    m_menu.Choose(ITEM_STORAGE, 1);
    EXPECT_TRUE(m_menu.IsGrey(ITEM_FILE_NAME));
    EXPECT_EQ(m_menu.GetValue(ITEM_FILE_NAME), 0);
    m_menu.EndEditing();
    EXPECT_EQ(m_menu.GetValue(ITEM_FILE_NAME), 2);
}

TEST_F(MenuSettingsTest, ARequestGreysItemsAndItsRemovalsOutlastIt) {
    m_menu.SetValue(ITEM_CAPTURE_MODE, static_cast<int>(ProfileType::Contact));
    EXPECT_THAT(m_menu.BeginEditing(false, CameraModule::Main), Contains(ITEM_HELP));
    // The request greys the counter just for its own editing, but the help item it removes stays
    // removed for the main camera. The second camera's list still has it.
    m_menu.BeginEditing(true, CameraModule::Main);
    EXPECT_TRUE(m_menu.IsGrey(ITEM_PHOTO_COUNTER));

    EXPECT_THAT(m_menu.BeginEditing(false, CameraModule::Main), Not(Contains(ITEM_HELP)));
    EXPECT_FALSE(m_menu.IsGrey(ITEM_PHOTO_COUNTER));
    EXPECT_THAT(m_menu.BeginEditing(false, CameraModule::Second), Contains(ITEM_HELP));
}

TEST_F(MenuSettingsTest, TheSmallestLimitIsTheOperators) {
    EXPECT_EQ(m_menu.OptionText(ITEM_RECORD_LIMIT, 0), u"250 KB");
    // The menu already exists when the list is written, so the text must be read from the registry
    // when it is asked for; its first number, 300, replaces 250.
    WriteRegString(u"SOFTWARE\\Ombrix\\Camera\\Video\\RecordSizeList", u"300|1024|2048");
    EXPECT_EQ(m_menu.OptionText(ITEM_RECORD_LIMIT, 0), u"300 KB");
}

}  // namespace
