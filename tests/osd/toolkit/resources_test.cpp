// The pictures, sounds, texts and places that the code relies on.
#include <bitset>
#include <set>

#include "foundation/error_ids.h"
#include "foundation/image/gif_codec.h"
#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/animation/focus_animation.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/menu/menu_items.h"
#include "osd/picture_ids.h"
#include "osd/select_focus.h"
#include "osd_screen.h"
#include "platform/core/format.h"
#include "platform/graphics/display_processor.h"
#include "services/sound/sound_ids.h"

namespace {

using testing::ElementsAre;

// The library is declared first and so outlives the resource manager that loads from it. Each test
// gets a fresh manager, with no pictures left from another test.
class Resources : public testing::Test {
protected:
    /// Also checks that nothing visible has a colour that the screen takes for transparent.
    void ExpectStrip(UINT id, SIZE frame, int frameCount) {
        SCOPED_TRACE(id);
        const CDibImage* strip = m_resources.GetGifResource(id, m_library.Get());
        // A failed ASSERT leaves just this function, so the calling loop goes on to the next
        // picture.
        ASSERT_NE(strip, nullptr);
        // The frames stand side by side: four frames of 766 by 90 need a strip 3064 wide and 90
        // high.
        EXPECT_EQ(strip->Width(), frame.cx * frameCount);
        EXPECT_EQ(strip->Height(), frame.cy);

        std::bitset<PaletteBlock::kCapacity> visible;
        for (int y = 0; y < strip->Height(); ++y) {
            std::ranges::for_each(strip->Row(y), [&](BYTE index) { visible[index] = true; });
        }
        // The transparent index is taken out after the scan, and at least one other index must
        // remain, or the picture would be blank. bitset::reset throws for a position out of range,
        // so the strip has to name a transparent index within the palette's capacity.
        visible.reset(strip->Transparent());
        EXPECT_TRUE(visible.any());
        for (std::size_t index = 0; index < visible.size(); ++index) {
            // Compared as 565 values, because different 24-bit colours can fall together there. A
            // special colour may stand in the palette as long as no pixel uses it.
            const WORD pixel = ToRgb565(strip->Palette()->entries[index].Color());
            const bool special = pixel == 0 || pixel == kKeyPixel || pixel == ToRgb565(kMenuKeyColor) ||
                                 pixel == ToRgb565(kOsdBlendColor);
            EXPECT_FALSE(visible[index] && special) << "index " << index;
        }
    }

    UniqueModule m_library{LoadLibrary(kOsdLibraryName)};
    CRcMgr m_resources;
};

TEST_F(Resources, EveryIconHasAStripOfItsSizeAndStates) {
    for (const OsdDescriptorSet& set : {MakeMainDescriptors(), MakeMenuDescriptors()}) {
        for (const OsdControlDesc& control : set.controls) {
            // `index` points into the table of the control's own type, so it may be used on
            // `icons` only after this check.
            if (control.type != OsdControlType::Icon) {
                continue;
            }
            const OsdIconDesc& icon = set.icons[control.index];
            // These serve controls of two sizes.
            const bool isArrow = icon.pictureId == IDP_PREVIOUS || icon.pictureId == IDP_NEXT;
            // Arrows and radio marks are checked against a fixed frame size, the others against
            // the size of their control.
            const SIZE size = isArrow ? SIZE{32, 28} : icon.pictureId == IDP_RADIO_MARK ? SIZE{34, 34} : control.size;
            ExpectStrip(icon.pictureId, size, icon.stateCount);
        }
    }
}

TEST_F(Resources, ThePicturesThatIconsTakeLaterFitThem) {
    constexpr SIZE kSlot{154, 103};
    ExpectStrip(IDP_PANEL_WHITE_BALANCE, kSlot, 10);
    ExpectStrip(IDP_PANEL_BRIGHTNESS, kSlot, 2);
    ExpectStrip(IDP_PANEL_ISO, kSlot, 12);
    ExpectStrip(IDP_PANEL_STORAGE, kSlot, 10);
    ExpectStrip(IDP_PANEL_SELFTIMER, kSlot, 6);
    // Relies on the panel ids being consecutive from the first to the last; each strip is two
    // slots wide, 308 by 103.
    for (UINT id = IDP_PANEL_PHOTO; id <= IDP_PANEL_PREVIOUS_PAGE; ++id) {
        ExpectStrip(id, kSlot, 2);
    }
    for (const UINT id : {IDP_ASSIGN_CONTACT, IDP_SHARE_CLIP, IDP_SHARE_CLIP_UNAVAILABLE}) {
        ExpectStrip(id, {145, 115}, 2);
    }
    ExpectStrip(IDP_COMBO_OPEN, {766, 90}, 4);
}

TEST_F(Resources, APictureIsLoadedOnceAndAnIdHasOneKind) {
    const CDibImage* first = m_resources.GetGifResource(IDP_EXIT, m_library.Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_resources.GetGifResource(IDP_EXIT, m_library.Get()), first);
    // The id is already held as a GIF, so asking for it as a bitmap file gives null.
    EXPECT_EQ(m_resources.GetBitmapFile(IDP_EXIT, u"\\Windows\\White.bmp"), nullptr);

    // A failed load must leave no node behind. Otherwise id 1 would be taken, and the bitmap file
    // below could not be loaded under it.
    EXPECT_EQ(m_resources.GetGifResource(1, m_library.Get()), nullptr);
    EXPECT_EQ(m_resources.FindNode(1), nullptr);
    EXPECT_NE(m_resources.GetBitmapFile(1, u"\\Windows\\White.bmp"), nullptr);
}

TEST_F(Resources, TheStartUpLibraryServesItsSetAndNoOther) {
    const UniqueModule startup(LoadLibrary(kStartupLibraryName));
    COsdMgr osd;
    // The library lacks what the main set needs, so the setup fails and the manager stays unready.
    // The same manager must then still accept the set that fits.
    EXPECT_FALSE(osd.SetupControls(nullptr, startup.Get(), MakeMainDescriptors(), &m_resources));
    EXPECT_FALSE(osd.IsReady());
    EXPECT_TRUE(osd.SetupControls(nullptr, startup.Get(), MakeStartupDescriptors(), &m_resources));
}

/// The little-endian word at `offset` of a sound.
DWORD WordAt(std::span<const BYTE> sound, std::size_t offset) {
    DWORD word = 0;
    // Goes from the highest byte down to the lowest: the bytes 2C 01 00 00 give 0x12C, which is
    // 300. The index is tested before it is decremented, so the unsigned value ends the loop after
    // 0 without another pass. Four bytes must exist from `offset` on.
    for (std::size_t index = sizeof word; index-- > 0;) {
        word = word << 8 | sound[offset + index];
    }
    return word;
}

bool TagAt(std::span<const BYTE> sound, std::size_t offset, std::string_view tag) {
    // The tag has to fit in the sound, as subspan does not check its range. The projection turns
    // each character into a BYTE, so both sides compare as unsigned bytes.
    return std::ranges::equal(sound.subspan(offset, tag.size()), tag, {}, {}, [](char c) { return BYTE(c); });
}

TEST_F(Resources, TheSoundsAndThePicturesInWindowsAreThere) {
    // The sound player hands the bytes after this header to the wave device as they stand.
    constexpr std::size_t kHeaderBytes = 44;
    constexpr std::size_t kByteRateOffset = 28;
    constexpr std::size_t kDataSizeOffset = 40;
    constexpr DWORD kFinalTickMs = 250;
    for (UINT id = IDW_RECORD_START; id <= IDW_FOCUS_LOCK; ++id) {
        SCOPED_TRACE(id);
        const std::span<const BYTE> sound = FindResource(m_library.Get(), id, u"WAVE");
        // Ends the whole test on a short sound, because the reads below reach up to byte 44.
        ASSERT_GT(sound.size(), kHeaderBytes);
        EXPECT_TRUE(TagAt(sound, 0, "RIFF") && TagAt(sound, 8, "WAVE") && TagAt(sound, 36, "data"));
        // The data must fill the rest of the resource exactly; extra bytes at the end would be
        // played as sound.
        EXPECT_EQ(WordAt(sound, kDataSizeOffset), sound.size() - kHeaderBytes);
        if (id == IDW_SELFTIMER_FINAL) {
            // Bytes per second times 250 ms: a rate of 16000 needs 4000 bytes. The multiplication
            // comes first, since 250 / 1000 alone would be 0 in integers.
            EXPECT_EQ(WordAt(sound, kDataSizeOffset), WordAt(sound, kByteRateOffset) * kFinalTickMs / 1000);
        }
    }
    for (const char* name : {"Photo", "Video", "PictureTheme", "Contact", "MmsVideo", "Panorama", "Burst", "Sport",
                             "Gps", "VideoShare", "White", "OmbrixAboutLogo"}) {
        EXPECT_TRUE(SHLoadDIBitmap(Format(u"\\Windows\\%s.bmp", name))) << name;
    }
    for (int index = 0; index < 8; ++index) {
        // The numbers are padded to two digits, from 00 to 07, and UniqueBitmap releases each
        // picture after the check.
        EXPECT_TRUE(UniqueBitmap(Img_LoadPNG2ARGB(Format(u"\\Windows\\Cam_Ani_AutoFocus_%.2d.png", index)))) << index;
    }
}

TEST(Templates, EachHasAPhotoRectangleAndAMaskForEveryWindow) {
    const std::pair<std::u16string, std::size_t> kTemplates[] = {
        {u"\\Windows\\Default-Template.gif", 2},
        {u"\\My Documents\\Templates\\Film.gif", 2},
        {u"\\My Documents\\Templates\\Heart.gif", 2},
        {u"\\My Documents\\Templates\\Side by side.gif", 4},
        {u"\\My Documents\\Templates\\Two circles.gif", 4},
    };
    for (const auto& [path, frameCount] : kTemplates) {
        CImageInfo info;
        ImageFrames frames;
        CGifCodec().DecodeFileFramesClipped(path, info, frames);
        // Has to stop the test on a wrong count, because frames[1] is read next.
        ASSERT_EQ(frames.size(), frameCount);
        EXPECT_EQ(frames[1].frameRect, (RECT{0, 0, 640, 480}));
        // The last frame is a mask in which index 0 marks the window. In a template of two frames
        // it is frames[1] itself.
        const CDibImage& mask = frames.back().dib;
        EXPECT_EQ(mask.Row(mask.Height() / 2)[mask.Width() / 2], 0) << "the window";
        EXPECT_NE(mask.Row(0)[0], 0) << "the frame around it";
    }
}

TEST(Texts, EveryOptionOfARangeAndEveryLibraryErrorHasOne) {
    constexpr std::pair<UINT, UINT> kRanges[] = {
        {IDS_WHITE_BALANCE_AUTO, IDS_EFFECT_SOLARISE},
        {IDS_SIZE_QQVGA, IDS_SIZE_5M_CUSTOM},
        {IDS_PORTRAIT_SIZE_QQVGA, IDS_PORTRAIT_SIZE_5M_CUSTOM},
        {IDS_WIDE_SIZE_QQVGA, IDS_WIDE_SIZE_5M_CUSTOM},
        {IDS_QUALITY_BASIC, IDS_MODE_VIDEO_SHARE},
        {IDS_FLICKER_AUTO, IDS_VIDEO_SIZE_VGA},
        {IDS_LIMIT_250KB, IDS_SPORT_10_SHOTS},
        {IDS_NAVI_SHOOT_TOUCH_AND_PRESS, IDS_CAPTION_SHARE},
        {IDS_ERR_UNKNOWN, IDS_ERR_INVALID_STATE},
        {IDS_ERR_DISK_FULL, IDS_ERR_UNSUPPORTED_FORMAT},
        {IDS_ERR_NAME_FORBIDDEN_CHARACTER, IDS_ERR_NAME_EMPTY},
        {IDS_ERR_OUT_OF_MEMORY, IDS_ERR_CREATE_EVENT},
        {IDS_ERR_FILE_NOT_FOUND, IDS_ERR_FILE_NOT_FOUND},
        {IDS_ERR_FILE_SYSTEM, IDS_ERR_FILE_SYSTEM},
        {IDS_ERR_NO_FRAMES, IDS_ERR_NO_FRAMES},
    };
    for (const auto& [first, last] : kRanges) {
        // Both ends are included and the ids between them must have no gaps, so a new id inside a
        // range needs a text as well. A pair with equal ends checks a single id.
        for (UINT id = first; id <= last; ++id) {
            EXPECT_FALSE(LoadText(id).empty()) << id;
        }
    }
}

TEST(Texts, EveryMenuItemHasItsTitleAndEveryOption) {
    for (const OsdMenuItem& item : InitialMenuItems()) {
        SCOPED_TRACE(item.nCommandId);
        EXPECT_FALSE(LoadText(item.nTitleId).empty());
        // A first id of 0 means that the item has no options, and the loop then does not run at
        // all.
        for (UINT id = item.nFirstOptionId; id != 0 && id <= item.nLastOptionId; ++id) {
            EXPECT_FALSE(LoadText(id).empty()) << id;
        }
    }
}

TEST(Texts, FormatsTakeTheirArgument) {
    // The argument brings its own spaces, and the result has one on each side, so the text must
    // have none around its placeholder.
    EXPECT_TRUE(Format(LoadText(IDS_ERR_PROGRAM), u" <Mail> ").starts_with(u"The program <Mail> could"));
    EXPECT_EQ(Format(LoadText(IDS_ASK_DELETE_NAMED), u"IMAG0001"), u"Delete IMAG0001?");
    EXPECT_TRUE(Format(LoadText(IDS_GPS_SECONDS_LEFT), 7).ends_with(u" 7"));
}

// Gives the number of distinct control ids, then of icons, texts and bars. The std::set drops
// repeated ids, so a duplicate makes the first number smaller than the number of controls.
std::vector<std::size_t> Counts(const OsdDescriptorSet& set) {
    std::set<UINT> ids;
    for (const OsdControlDesc& control : set.controls) {
        ids.insert(control.id);
    }
    return {ids.size(), set.icons.size(), set.texts.size(), set.bars.size()};
}

TEST(Descriptors, TheSetsAreCompleteAndNoIdRepeats) {
    // The first number is the sum of the other three, 98 + 50 + 10 = 158, so each table entry has
    // a control with an id of its own. Adding a control changes two of the numbers.
    EXPECT_THAT(Counts(MakeMainDescriptors()), ElementsAre(158, 98, 50, 10));
    EXPECT_THAT(Counts(MakeMenuDescriptors()), ElementsAre(77, 21, 44, 12));
    EXPECT_THAT(Counts(MakeStartupDescriptors()), ElementsAre(2, 1, 1, 0));
}

TEST(Descriptors, ThePreviewsButtonsKeepClearOfEachOtherAndOfTheFocusArea) {
    OsdDescriptorSet set = MakeMainDescriptors();
    std::vector<RECT> taken{kFocusAreaWithControls};
    for (const UINT id :
         {IDC_CMD_EXIT, IDC_CMD_FLASH, IDC_CMD_SHUTTER, IDC_CMD_NEXT_TEMPLATE, IDC_CMD_ZOOM_IN, IDC_CMD_ZOOM_OUT,
          IDC_CMD_ALBUM, IDC_CMD_CONTROL_PANEL_1, IDC_CMD_CONTROL_PANEL_2, IDC_OSD_TOGGLE_OSD_2, IDC_CMD_SELFTIMER,
          IDC_CMD_SWITCH_CAMERA, IDC_OSD_GPS, IDC_OSD_UPLOAD}) {
        const OsdControlDesc& control = *set.Find(id);
        const RECT place = RECT::At(control.position.portrait, control.size.Exchanged());
        // Each button is compared with the focus area and with the buttons placed before it, so
        // every pair is checked once. Find's result is used without a null check, so each id
        // listed must be in the set.
        for (const RECT& other : taken) {
            EXPECT_TRUE(place.Intersection(other).IsEmpty()) << id;
        }
        taken.push_back(place);
    }
}

TEST(Descriptors, TheSelfTimersCountKeepsClearOfTheFocusBrackets) {
    // Until a finger moves it, the focus rests in the middle of the screen.
    constexpr POINT kMiddle{kPortraitScreen.cx / 2, kPortraitScreen.cy / 2};
    CDdrawARGB8888Animation focus(nullptr);
    focus.SetPosition(kMiddle);
    // kClosedBrackets is relative to the animation's rectangle, so it is shifted by that
    // rectangle's corner. The position has to be set before GetDestRect is asked.
    const RECT brackets =
        CDdrawARGB8888Animation::kClosedBrackets.Offset(focus.GetDestRect().left, focus.GetDestRect().top);
    OsdDescriptorSet set = MakeMainDescriptors();
    const OsdControlDesc& count = *set.Find(IDC_OSD_SELFTIMER_COUNT);
    EXPECT_TRUE(RECT::At(count.position.portrait, count.size.Exchanged()).Intersection(brackets).IsEmpty());
}

TEST(Descriptors, AnOptionThatScrollsStopsShortOfItsMark) {
    constexpr LONG kRoomBeforeMark = 16;
    OsdDescriptorSet set = MakeMenuDescriptors();
    const auto place = [&set](UINT id) {
        const OsdControlDesc& control = *set.Find(id);
        return RECT::At(control.position.portrait, control.size.Exchanged());
    };
    for (int row = 0; row < kMenuRowCount; ++row) {
        // The option grows by 16 pixels on every side, so a mark that stands closer than that
        // overlaps it and fails.
        const RECT option = place(IDC_MENU_OPTION + row).Inflated(kRoomBeforeMark, kRoomBeforeMark);
        EXPECT_TRUE(option.Intersection(place(IDC_MENU_OPTION_MARK + row)).IsEmpty()) << row;
    }
}

}  // namespace
