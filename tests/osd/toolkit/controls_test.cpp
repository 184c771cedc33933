/*
 * Drives the on-screen controls through COsdMgr on a screen that can be painted and read back
 * pixel by pixel. Touches and commands go in; out come the commands that a control sends, its
 * state, and its pixels, often compared with a second painting. The MainControls tests use the
 * real set of the main screen, while many later ones build a small set around a single icon.
 * Commands pile up until TakeCommands empties the list, so each check covers what was sent since
 * the one before.
 */
#include <algorithm>
#include <thread>

#include "foundation/registry_helpers.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/descriptors/set_builder.h"
#include "osd/picture_ids.h"
#include "osd_screen.h"
#include "platform/core/journal.h"

namespace {

using test::OsdScreen;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr POINT kOnThePicture{400, 240};
// The low word is 0x1BE8 = 7144, the number that a press of the shutter sends, and the high word
// is 7.
constexpr WPARAM kShutterReleased = 0x71BE8;

class MainControls : public testing::Test, protected OsdScreen {
protected:
    MainControls() : OsdScreen(MakeMainDescriptors()) {}

    /// Whether the icon stands upright on the landscape screen with exactly that frame of its strip.
    bool ShowsFrame(UINT id, int frame) {
        Paint();
        const CDibImage& strip = *resources.GetGifResource(osd.GetImage(id), library.Get());
        const RECT place = PlaceOf(id);
        for (LONG y = 0; y < place.Height(); ++y) {
            for (LONG x = 0; x < place.Width(); ++x) {
                // The frames lie side by side: with frames 128 wide, frame 2 begins at column 256.
                const BYTE index = strip.Row(y)[frame * place.Width() + x];
                const COLORREF color =
                    index == strip.Transparent() ? kKeyColor : strip.Palette()->entries[index].Color();
                // The screen holds 16-bit pixels, so the palette colour is reduced in the same way
                // before it is compared.
                if (Pixel({place.left + x, place.top + y}) != ToRgb565(color)) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(MainControls, AButtonShowsItsPressAndSendsOnlyOnAReleaseInside) {
    osd.Show(IDC_CMD_FLASH);
    osd.SetState(IDC_CMD_FLASH, FlashFrame::Auto);
    EXPECT_TRUE(ShowsFrame(IDC_CMD_FLASH, 2));

    EXPECT_TRUE(Press(CentreOf(IDC_CMD_FLASH)));
    // Pressed pictures follow the four normal ones in the strip, so state 2 shows frame 2 + 4 = 6.
    EXPECT_TRUE(ShowsFrame(IDC_CMD_FLASH, 6));
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Release(CentreOf(IDC_CMD_FLASH));
    EXPECT_THAT(TakeCommands(), ElementsAre(IDC_CMD_FLASH));

    Press(CentreOf(IDC_CMD_FLASH));
    // The button still takes the release, as the press was its own, but sends nothing and goes
    // back to frame 2.
    EXPECT_TRUE(Release(kOnThePicture));
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_TRUE(ShowsFrame(IDC_CMD_FLASH, 2));
    EXPECT_FALSE(Press(kOnThePicture));
}

TEST_F(MainControls, TheShutterReportsPressAndReleaseAlsoWhenTheFingerSlidesOff) {
    Press(CentreOf(IDC_CMD_SHUTTER));
    EXPECT_THAT(TakeCommands(), ElementsAre(7144));
    Release(CentreOf(IDC_CMD_SHUTTER));
    EXPECT_THAT(TakeCommands(), ElementsAre(kShutterReleased));

    Press(CentreOf(IDC_CMD_SHUTTER));
    Move(kOnThePicture);
    Release(kOnThePicture);
    EXPECT_THAT(TakeCommands(), ElementsAre(7144, kShutterReleased));
}

TEST_F(MainControls, AButtonHiddenUnderTheFingerIsReleasedSilently) {
    // The command arrives during the press and hides the button, so the release that Tap sends
    // afterwards finds it gone: no release code follows and the state is back to 0.
    onCommand = [this](UINT id) { osd.Hide(id); };
    Tap(IDC_CMD_SHUTTER);
    EXPECT_THAT(TakeCommands(), ElementsAre(IDC_CMD_SHUTTER));
    EXPECT_EQ(osd.GetState(IDC_CMD_SHUTTER), 0);

    osd.Show(IDC_CMD_EXIT);
    Press(CentreOf(IDC_CMD_EXIT));
    // Hiding ends the press. Showing the button again before the release does not bring it back,
    // so no command is sent.
    osd.Hide(IDC_CMD_EXIT);
    osd.Show(IDC_CMD_EXIT);
    Release(CentreOf(IDC_CMD_EXIT));
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_TRUE(ShowsFrame(IDC_CMD_EXIT, 0));
}

TEST_F(MainControls, AClickableIconSendsOnThePressAndADisabledOneBeeps) {
    osd.Show(IDC_CMD_ALBUM);
    Press(CentreOf(IDC_CMD_ALBUM));
    EXPECT_THAT(TakeCommands(), ElementsAre(IDC_CMD_ALBUM));
    Release(CentreOf(IDC_CMD_ALBUM));

    osd.Enable(IDC_CMD_ALBUM, false);
    Tap(IDC_CMD_ALBUM);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_THAT(platform::ReadJournal(), testing::Contains("beep -1"));
}

TEST_F(MainControls, ASecondLayerButtonPressesItsMirror) {
    osd.Show({IDC_OSD_TOGGLE_OSD_2, IDC_OSD_TOGGLE_OSD_3});
    Press(CentreOf(IDC_OSD_TOGGLE_OSD_2));
    EXPECT_TRUE(ShowsFrame(IDC_OSD_TOGGLE_OSD_2, 1));
    Release(CentreOf(IDC_OSD_TOGGLE_OSD_2));
    EXPECT_TRUE(ShowsFrame(IDC_OSD_TOGGLE_OSD_2, 0));
    EXPECT_THAT(TakeCommands(), ElementsAre(IDC_OSD_TOGGLE_OSD_3));
}

TEST_F(MainControls, TapsFollowATurnedDisplay) {
    osd.SetScreenRotation(Rotation::Clockwise270);
    osd.SetScreenRotation(Rotation::Half);
    EXPECT_TRUE(osd.OnMouseDown(CentreOf(IDC_CMD_SHUTTER)));
}

TEST_F(MainControls, ShiftsAndPositionsCanBeUndone) {
    const RECT home = PlaceOf(IDC_CPANEL_TITLE);
    osd.Command(IDC_CPANEL_TITLE, OSDCMD_SHIFT, -80, 10);
    EXPECT_EQ(PlaceOf(IDC_CPANEL_TITLE), home.Offset(-80, 10));
    osd.Command(IDC_CPANEL_TITLE, OSDCMD_UNSHIFT);
    // The second undoing has nothing left to undo and must not move the title by another 80 and
    // 10.
    osd.Command(IDC_CPANEL_TITLE, OSDCMD_UNSHIFT);
    EXPECT_EQ(PlaceOf(IDC_CPANEL_TITLE), home);

    osd.Command(IDC_CPANEL_TITLE, OSDCMD_SET_POS0, 1, 2);
    EXPECT_EQ(osd.GetPosition(IDC_CPANEL_TITLE), (POINT{1, 2}));
    osd.Command(IDC_CPANEL_TITLE, OSDCMD_RESTORE_POS);
    EXPECT_EQ(PlaceOf(IDC_CPANEL_TITLE), home);
}

TEST_F(MainControls, WhatCannotBeDoneChangesNothing) {
    EXPECT_EQ(osd.Command(6025, OSDCMD_SHOW, 1), 0);
    EXPECT_EQ(osd.Command(IDC_CMD_SHUTTER, OSDCMD_SET_STATE, 0, 2), 0);
    osd.SetImage(IDC_CMD_SHUTTER, 1);
    EXPECT_EQ(osd.GetImage(IDC_CMD_SHUTTER), IDP_SHUTTER);
    EXPECT_TRUE(ShowsFrame(IDC_CMD_SHUTTER, 0));
}

TEST_F(MainControls, ABarWithoutAValueDrawsOnlyOnRequest) {
    osd.Show(IDC_CPANEL_FRAME);
    osd.SetBarColors(IDC_CPANEL_FRAME, kWhite);
    // Without a value the key colour stays visible even though the control is shown; once empty
    // drawing is asked for, the white fill covers it.
    osd.Command(IDC_CPANEL_FRAME, OSDCMD_SET_VALUE, 0, 0);
    Paint();
    EXPECT_EQ(Pixel(kOnThePicture), kKeyPixel);
    osd.Command(IDC_CPANEL_FRAME, OSDCMD_SET_BAR_DRAW_EMPTY, 1);
    Paint();
    EXPECT_EQ(Pixel(kOnThePicture), ToRgb565(kWhite));
}

TEST_F(MainControls, TheSuspendNoticeStandsOutOnAllFourEdgesFromTheBlackOfAReleasedCamera) {
    // As the screen's set-up dresses it, with the factory's background.
    constexpr COLORREF kBackground = 0x292421;
    constexpr COLORREF kFrame = 0x7F7F7F;
    constexpr int kVisibleStep = 0x40;
    // Gives the largest difference in one of the three channels. The background alone would be too
    // close to black, 0x29 = 41 against the 64 that are asked for; the frame is 127 from black and
    // 127 - 33 = 94 from the background.
    const auto step = [](COLORREF a, COLORREF b) {
        return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                         std::abs(GetBValue(a) - GetBValue(b))});
    };
    osd.SetText(IDC_OSD_SUSPEND_MSG, u"Paused");
    osd.SetBkColor(IDC_OSD_SUSPEND_MSG, kBackground);
    osd.SetFrameColor(IDC_OSD_SUSPEND_MSG, kFrame);
    osd.Show(IDC_OSD_SUSPEND_MSG);
    Paint(kBlack);

    const RECT notice = PlaceOf(IDC_OSD_SUSPEND_MSG);
    const POINT middle = CentreOf(IDC_OSD_SUSPEND_MSG);
    const POINT edges[] = {
        {notice.left, middle.y}, {middle.x, notice.top}, {notice.right - 1, middle.y}, {middle.x, notice.bottom - 1}};
    for (const POINT edge : edges) {
        const COLORREF shown = FromRgb565(Pixel(edge));
        EXPECT_GE(step(shown, kBlack), kVisibleStep) << edge.x << ", " << edge.y;
        EXPECT_GE(step(shown, kBackground), kVisibleStep) << edge.x << ", " << edge.y;
    }
}

TEST_F(MainControls, WrappingBreaksPathsAndLeavesLongNamesWhole) {
    const std::u16string name(60, u'x');
    // A path too wide for 400 gets a space after its last backslash, which gives the text a place
    // to break before the file name. A name without a path has no such place and stays whole.
    const std::pair<std::u16string, std::u16string> kCases[] = {
        {u"\\a\\b.jpg", u"\\a\\b.jpg"},
        {u"\\Documents\\Photographs\\IMAG0001.jpg", u"\\Documents\\Photographs\\ IMAG0001.jpg"},
        {name, name},
        {u"\\" + name + u"\\" + name, u"\\" + name + u"\\ " + name},
        {u"Delete this long-named file?\n\\A\\B\\C.jpg", u"Delete this long-named file?\n\\A\\B\\C.jpg"},
    };
    for (auto [text, expected] : kCases) {
        EXPECT_TRUE(osd.WrapText(IDC_MSGBOX_TEXT, text, 400));
        EXPECT_EQ(text, expected);
    }
}

TEST(Controls, AnIconTakesNoTapUntilTheLoadingThreadGivesItsPicture) {
    EXPECT_FALSE(COsdMgr().OnMouseDown({}));

    OsdScreen screen(MakeMainDescriptors(), false);
    screen.osd.Show(IDC_CMD_EXIT);
    EXPECT_FALSE(screen.Press(screen.CentreOf(IDC_CMD_EXIT)));
    {
        // The picture is loaded while Paint runs on this thread. The jthread joins at the end of
        // the block, so the press below comes after the loading.
        const std::jthread loader(
            [&] { screen.osd.ReloadResource(IDP_EXIT, OsdImageKind::Strip, screen.library.Get()); });
        screen.Paint();
    }
    EXPECT_TRUE(screen.Press(screen.CentreOf(IDC_CMD_EXIT)));
}

TEST(Controls, OnlyATextThatIsTooWideScrolls) {
    constexpr UINT kTimer = 147;
    OsdScreen screen(MakeMenuDescriptors());
    COsdMgr& osd = screen.osd;
    osd.Show(IDC_MENU_OPTION);
    osd.SetText(IDC_MENU_OPTION, u"Short");
    EXPECT_EQ(osd.Command(IDC_MENU_OPTION, OSDCMD_MARQUEE_START, kTimer, 150), 0);

    osd.SetText(IDC_MENU_OPTION, std::u16string(60, u'W'));
    // Three pictures are told apart: the text cut off, the same text ready to scroll, and the text
    // moved by a step. Stopping has to bring back the first exactly.
    const auto cut = screen.Paint();
    EXPECT_EQ(osd.Command(IDC_MENU_OPTION, OSDCMD_MARQUEE_START, kTimer, 150), 1);
    const auto atStart = screen.Paint();
    osd.Command(IDC_MENU_OPTION, OSDCMD_MARQUEE_STEP, 2, 1);
    EXPECT_TRUE(atStart != cut && screen.Paint() != atStart);
    osd.Command(IDC_MENU_OPTION, OSDCMD_MARQUEE_STOP, kTimer);
    EXPECT_TRUE(screen.Paint() == cut);
}

TEST(Controls, TheSharedTextBufferDrawsTheSamePicture) {
    const auto paint = [] {
        OsdScreen screen(MakeMainDescriptors());
        screen.osd.Show(IDC_OSD_SUSPEND_MSG);
        return screen.Paint(kWhite);
    };
    const auto direct = paint();
    WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\General\\TuneFontQualityInARGBSurface", 1);
    EXPECT_TRUE(paint() == direct);
}

constexpr UINT kIcon = 1;

/// One visible icon with eight states.
OsdDescriptorSet SetWithIcon(DWORD style) {
    SetBuilder set(kKeyColor);
    set.Icon(kIcon, style, {100, 20, 128, 60}, IDP_FLASH, 8).Visible();
    return set.Take();
}

TEST(Controls, ACyclingIconStepsThroughItsStates) {
    OsdScreen screen(SetWithIcon(OSDS_ICON_CYCLE));
    screen.osd.SetState(kIcon, 7);
    screen.Tap(kIcon);
    EXPECT_EQ(screen.osd.GetState(kIcon), 0);
    screen.osd.Command(kIcon, OSDCMD_SET_STATE_COUNT, 1);
    screen.Tap(kIcon);
    EXPECT_THAT(screen.TakeCommands(), ElementsAre(kIcon));
}

TEST(Controls, APopUpOffersTheStatesOfItsMask) {
    OsdScreen screen(SetWithIcon(OSDS_ICON_POPUP));
    COsdMgr& osd = screen.osd;
    const POINT icon = screen.CentreOf(kIcon);
    // 63 below the centre is outside the icon, which is 60 high and so ends 30 below it.
    const POINT firstEntry{icon.x, icon.y + 63};
    osd.SetState(kIcon, 2);
    osd.Command(kIcon, OSDCMD_ENABLE_POPUP, 1);
    // Mask 0b0101 offers states 0 and 2, and the list opens on 2. One step on goes past the end to
    // 0, not to state 3, which the mask leaves out.
    osd.Command(kIcon, OSDCMD_OPEN_POPUP, 0b0101, 2);
    EXPECT_EQ(osd.Command(kIcon, OSDCMD_GET_POPUP_SEL), 2);
    osd.Command(kIcon, OSDCMD_MOVE_POPUP_SEL, 1);
    EXPECT_EQ(osd.Command(kIcon, OSDCMD_GET_POPUP_SEL), 0);
    screen.Paint();
    EXPECT_NE(screen.Pixel(firstEntry), kKeyPixel);

    osd.Command(kIcon, OSDCMD_CLOSE_POPUP);
    EXPECT_EQ(osd.Command(kIcon, OSDCMD_GET_POPUP_SEL), -1);
    screen.Paint();
    EXPECT_EQ(screen.Pixel(firstEntry), kKeyPixel);
}

TEST(Controls, AStripListDrawsItsCellsInARow) {
    OsdScreen screen(SetWithIcon(OSDS_ICON_STRIP_LIST));
    const POINT first = screen.CentreOf(kIcon);
    screen.osd.Command(kIcon, OSDCMD_SET_LIST, 3, static_cast<LPARAM>(StripDirection::Down));
    screen.Paint();
    // Cells are 128 apart, the icon's width; the fourth is looked at to see that three cells end
    // the row.
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(screen.Pixel({first.x + cell * 128, first.y}) != kKeyPixel, cell < 3) << cell;
    }
}

TEST(Controls, ABitmapFontDrawsTheFramesOfItsCharactersAndLeavesGapsForOthers) {
    constexpr UINT kText = 2;
    const auto paint = [](const std::u16string& text, int iconState) {
        SetBuilder builder(kKeyColor);
        builder.Icon(kIcon, 0, {356, 20, 128, 60}, IDP_FLASH, 8).Visible();
        builder.Text(kText, OSDS_TEXT_RIGHT, {100, 20, 384, 60}, {}, text).Visible();
        OsdDescriptorSet set = builder.Take();
        *set.FindText(kText) = {
            .bitmapFontId = IDP_FLASH, .characterSize = {128, 60}, .characterMap = u"abcdefgh", .initialText = text};
        OsdScreen screen(set);
        screen.osd.Show(kIcon, text.empty());
        screen.osd.SetState(kIcon, iconState);
        return screen.Paint();
    };
    // The letter c is third in the map and so draws frame 2. The text is 384 wide, three cells of
    // 128, and ends at 484; aligned right, its last cell starts at 356, where the icon stands.
    // With the unknown ? after it, c moves one cell left and the pictures differ.
    EXPECT_TRUE(paint(u"?c", 0) == paint(u"", 2));
    EXPECT_FALSE(paint(u"c?", 0) == paint(u"", 2));
}

TEST(Controls, TurnedUpsideDownAnIconIsTheSamePictureFromTheOtherEnd) {
    OsdScreen screen(SetWithIcon(0));
    const POINT place = screen.osd.GetPosition(kIcon);
    // The size is that of the landscape icon, so width and height change places on the portrait
    // screen.
    const SIZE size = screen.osd.GetSize(kIcon).Exchanged();
    std::vector<WORD> expected = screen.Paint();
    std::ranges::reverse(expected);

    screen.osd.SetOrientation(Rotation::Clockwise270, OsdCoordinates::UpsideDown, false);
    // Measured from the other end, a control 60 wide at 20 on a screen 480 wide goes to 480 - 20 -
    // 60 = 400.
    screen.osd.SetPosition(kIcon, {kPortraitScreen.cx - place.x - size.cx, kPortraitScreen.cy - place.y - size.cy});
    EXPECT_TRUE(screen.Paint() == expected);
}

TEST(Controls, OnATargetWithAlphaAControlMakesJustItsOwnPlaceOpaque) {
    constexpr int kDepth = 32;
    OsdScreen screen(SetWithIcon(0));
    const DibSection frame = CreateDIBSection(kPortraitScreen, kDepth);
    const DibSection work = CreateDIBSection(kPortraitScreen.Exchanged(), kDepth);
    const DibSection scratch = CreateDIBSection(kPortraitScreen, kDepth);
    const MemoryDC dc(nullptr, frame.bitmap.Get());
    OsdDrawContext context{.dc = dc.Get(),
                           .updateRect = RECT::At({}, kPortraitScreen),
                           .workBitmap = work.bitmap.Get(),
                           .scratchBitmap = scratch.bitmap.Get()};
    ASSERT_TRUE(screen.osd.Draw(context));

    const auto alphaAt = [&](LONG x, LONG y) { return frame.bits[(y * kPortraitScreen.cx + x) * sizeof(DWORD) + 3]; };
    const POINT corner = screen.osd.GetPosition(kIcon);
    // The icon stands 60 wide and 128 high on the portrait screen, so this is its middle; the next
    // point is just outside its left edge.
    EXPECT_EQ(alphaAt(corner.x + 30, corner.y + 64), kOpaqueAlpha);
    EXPECT_EQ(alphaAt(corner.x - 1, corner.y), 0);
}

}  // namespace
