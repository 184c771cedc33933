// The control panels and the settings menu.
#include <optional>

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

// The kFirst values open runs of consecutive numbers, to which the tests add an index from 0: slot
// 2 of a panel is 7109 and row 3 of a menu page is 15016.
enum CommandId : unsigned {
    kFirstMode = 4008,
    kOpenMenu = 7002,
    kSwitchCamera = 7014,
    kFirstSlot = 7107,
    kModePanel = 7121,
    kQuickPanel = 7122,
    kCloseMenu = 14000,
    kNextItemPage = 14015,
    kNextOptionPage = 14017,
    kStepUp = 14064,
    kAdjustmentsOk = 14066,
    kAdjustmentsCancel = 14067,
    kDone = 14072,
    kCancel = 14073,
    kFirstRow = 15013,
    kFirstOption = 15034,
};

// The order must match the camera's: a value is added to kFirstMode to select the mode and is also
// compared with CurrentCaptureMode, so kGps is command 4016 and state 8.
enum CaptureType : unsigned { kPhoto, kVideo, kTheme, kContact, kMms, kPanorama, kBurst, kSport, kGps, kShare };

constexpr int kRowsPerPage = 4;

/// A value of the camera's in the registry, or some bits of the stored record of settings.
struct Stored {
    // Left implicit, like the one below, so that the table can write a bare path or three numbers
    // in braces.
    Stored(const char* registryPath) : path(registryPath) {}
    Stored(int recordOffset, int first, int count) : offset(recordOffset), firstBit(first), bitCount(count) {}

    std::string path;
    int offset = 0;
    int firstBit = 0;
    int bitCount = 0;
};

/// The item at `place` in its menu is tapped and, if it opens a list, the option in `row` of that list's page
/// `pagesOn` further is chosen.
struct Choice {
    int place;
    // Empty for an item that opens no list and changes as soon as it is entered.
    std::optional<int> row = std::nullopt;
    int pagesOn = 0;
};

struct Change {
    std::string item;
    Choice choice;
    Stored where;
    std::uint32_t expected;
};

struct MenuCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    CaptureType type;
    std::vector<Change> changes;
    std::vector<std::string> switches = {};  ///< the maker's values that are set to 1
    bool secondCamera = false;
};

void PrintTo(const MenuCase& menu, std::ostream* out) {
    *out << menu.name;
}

// Places belong to the menu of the mode, so the limit is item 3 for video but item 2 for sharing.
// In the first row {0, 0, 1} opens item 0, turns its list one page on and picks row 0, after which
// the registry must hold 1024. {144, 7, 1} is bit 7 of the word at byte 144.
const MenuCase kMenuCases[] = {
    {"Photo",
     kPhoto,
     {{"size", {0, 0, 1}, R"(P1\MainCamCaptSize)", 1024},
      {"wide screen", {1}, {212, 0, 32}, 0},
      {"touch focus", {2}, {220, 0, 32}, 0},
      {"review", {3, 3}, {156, 1, 2}, 3},
      {"quality", {4, 0}, {99, 0, 8}, 65},
      {"date stamp", {6}, {144, 7, 1}, 1},
      {"backlight", {7}, {160, 0, 32}, 0},
      {"shutter sound", {8}, {144, 6, 1}, 0},
      {"effect", {10, 2}, {104, 0, 8}, 4},
      {"metering", {11}, {164, 0, 2}, 1},
      {"file names", {12, 2}, {156, 3, 2}, 2},
      {"flicker", {14, 2}, {101, 0, 8}, 4},
      {"grid", {15}, {156, 13, 1}, 1}}},
    {"OperatorsPhoto",
     kPhoto,
     {{"share reminder", {0}, {204, 0, 32}, 1}, {"shoot option", {10, 2}, {176, 0, 32}, 2}},
     {R"(Image\EnableUpload2ZentelLite)", R"(General\EnableNaviShootOption)"}},
    {"SecondCameraPhoto",
     kPhoto,
     {{"size", {0}, R"(P1\2ndCamCaptSize)", 16}, {"storage", {6}, {144, 0, 3}, 1}},
     {},
     true},
    {"Video",
     kVideo,
     {{"size", {0, 2, 1}, R"(P2\MainCamCaptSize)", 16},
      {"format", {2, 3}, R"(P2\CaptureFormat)", 8},
      {"limit", {3, 0, 1}, R"(P2\RecLimitSize)", 250},
      {"sound", {5}, {144, 12, 1}, 0}}},
    {"SecondCameraVideo", kVideo, {{"size", {0, 0}, R"(P2\2ndCamCaptSize)", 2}}, {}, true},
    {"Mms", kMms, {{"size", {0}, R"(P3\MainCamCaptSize)", 2}, {"format", {2}, R"(P3\CaptureFormat)", 16}}},
    {"SecondCameraMms", kMms, {{"size", {0}, R"(P3\2ndCamCaptSize)", 2}}, {}, true},
    {"Contact", kContact, {{"offer to assign", {11}, {172, 0, 32}, 0}}},
    {"Theme", kTheme, {{"frame", {2, 1}, {0, 0, 0}, 1}, {"frames from", {13}, {144, 22, 1}, 1}}},
    {"Panorama",
     kPanorama,
     {{"size", {0}, R"(P6\MainCamCaptSize)", 16},
      {"direction", {12, 1}, {148, 7, 2}, 1},
      {"shots", {13, 2}, {148, 9, 5}, 5}}},
    {"Sport", kSport, {{"speed", {3, 0}, {84, 0, 32}, 900}, {"shots", {4, 3}, {148, 0, 6}, 10}}},
    {"Burst", kBurst, {{"speed", {3, 0}, {88, 0, 32}, 900}}},
    // A new size looks for the position again, and the menu stays shut meanwhile.
    {"Gps", kGps, {{"position age", {4, 3}, {168, 0, 32}, 1800000}, {"size", {0, 0, 1}, R"(P9\MainCamCaptSize)", 16}}},
    {"Share", kShare, {{"format", {1}, R"(P10\CaptureFormat)", 16}, {"limit", {2, 2}, R"(P10\RecLimitSize)", 180}}},
};

// Drives the camera by posted commands without waiting between them, so CaughtUp has to come
// before a key press or a look at the journal that depends on them. Stop has to come before Read.
class SettingsScenario : public CameraScenario {
protected:
    SettingsScenario() {
        MakePhoneQuick();
        m_phone.SetRegistry(R"(Common\ContinueKeyInterval2)", 0);
    }

    // Keys and taps are posted, like the commands between them, so that all arrive in their order.
    void PostEnter() { m_phone.Tool({"post", "0x100", "0x0D", "0"}); }

    void Post(unsigned command, int times = 1) {
        for (; times > 0; --times) {
            m_phone.PostCommand(command);
        }
    }

    void SwitchTo(CaptureType type) {
        Post(kFirstMode + unsigned{type});
        EXPECT_TRUE(InPreviewOf(type));
    }

    /// For GPS photos, that is after the notice that the position is being looked for.
    [[nodiscard]] bool InPreviewOf(CaptureType type) {
        // The mode is awaited first, because the camera may still be in the preview of the mode it
        // is leaving. The GPS notice comes before the preview, so it has to be seen before
        // kPreview is awaited.
        return m_phone.State().WaitUntil("CurrentCaptureMode", type) &&
               (type != kGps || m_phone.State().WaitFor("CurrentMode", kIdle | kMessageBox)) && InMode(kPreview);
    }

    /// Opens the menu and chooses the item.
    void OpenItem(int place) {
        // The steps are counted from the first page, so the menu has to open there. Place 13 gives
        // three page steps and row 1, command 15014; Enter then acts on the marked row.
        Post(kOpenMenu);
        Post(kNextItemPage, place / kRowsPerPage);
        Post(kFirstRow + place % kRowsPerPage);
        PostEnter();
    }

    /// Opens the menu, makes the choice and closes the menu.
    void Choose(const Choice& choice, CommandId button = kDone) {
        OpenItem(choice.place);
        // Without a list Enter has already changed the item, so button plays no part and kCancel
        // would not undo it.
        if (choice.row) {
            Post(kNextOptionPage, choice.pagesOn);
            Post(kFirstOption + *choice.row);
            Post(button);
        }
        Post(kCloseMenu);
    }

    void InsertCard() {
        constexpr std::uint32_t kNeverAsk = 4;
        m_phone.SetRegistry(R"(General\EnableStorageCardPlugInMsg)", kNeverAsk);
        m_phone.Set("card", "in");
    }

    /// Waits until the camera has handled all that was posted to it.
    [[nodiscard]] bool CaughtUp() {
        // The camera logs the number of a command even if it does not know it, and takes what is
        // posted in order, so this line in the log means that all before it is done. A new number
        // for each call keeps an earlier line from answering.
        const unsigned unknownCommand = m_nextUnknownCommand++;
        Post(unknownCommand);
        return m_phone.WaitForLog("nID=" + std::to_string(unknownCommand));
    }

    void Stop() {
        EXPECT_TRUE(CaughtUp());
        m_templateIndex = m_phone.State().Latest("TemplateIndex").value_or(0);
        EXPECT_TRUE(m_phone.StopCamera());
    }

    /// After Stop. No bits at all stand for the index of the frame template.
    std::uint32_t Read(const Stored& where) {
        if (!where.path.empty()) {
            return std::stoul(m_phone.Registry(where.path));
        }
        const std::string record = m_phone.Registry(R"(HKCU\Software\Ombrix\Camera\6.26\Preferences\Values)");
        std::uint64_t word = 0;
        // The record has two hex digits a byte, the lowest byte of a word first, so the loop
        // starts at the fourth: the text 84030000 gives 0x384, which is 900.
        for (int byte = 3; byte >= 0; --byte) {
            word = word << 8 | std::stoul(record.substr(2 * (where.offset + byte), 2), nullptr, 16);
        }
        // The shift binds tighter than the mask. For {156, 3, 2} a word of 0x10 gives 2. The 1 has
        // 64 bits because a count of 32 would overflow a 32-bit shift.
        return where.bitCount == 0 ? m_templateIndex : word >> where.firstBit & ((1ULL << where.bitCount) - 1);
    }

private:
    unsigned m_nextUnknownCommand = 61000;
    std::uint32_t m_templateIndex = 0;
};

class MenuScenario : public SettingsScenario, public testing::WithParamInterface<MenuCase> {
protected:
    MenuScenario() {
        for (const std::string& name : GetParam().switches) {
            m_phone.SetRegistry(name, 1);
        }
        m_phone.Set("gps", "48.1,11.5");
        InsertCard();
    }

    /// Runs the camera once in the case's mode, and gives what is stored afterwards for each of its items.
    std::vector<std::uint32_t> RunCamera(const std::function<void(const Change&)>& step) {
        EXPECT_TRUE(Start({"/i"}));
        // One switch in each run reaches the second camera only if a start begins with the main
        // one.
        Post(kSwitchCamera, GetParam().secondCamera ? 1 : 0);
        SwitchTo(GetParam().type);
        std::ranges::for_each(GetParam().changes, step);
        Stop();
        std::vector<std::uint32_t> stored;
        for (const Change& change : GetParam().changes) {
            stored.push_back(Read(change.where));
        }
        return stored;
    }
};

// The three runs share one phone and its registry, so their order matters: the untouched values
// come first, the cancelled run must leave them as they are, and the confirmed run comes last
// because its values stay.
TEST_P(MenuScenario, OnlyAConfirmedChoiceChangesASettingAndItIsStored) {
    const auto untouched = RunCamera([](const Change&) {});
    const auto cancelled = RunCamera([this](const Change& change) {
        if (change.choice.row) {
            Choose(change.choice, kCancel);
        } else {
            // Such an item has no list to cancel, so opening and closing the menu must leave it
            // alone.
            Post(kOpenMenu);
            Post(kCloseMenu);
        }
    });
    const auto chosen = RunCamera([this](const Change& change) { Choose(change.choice); });
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        const Change& change = GetParam().changes[index];
        EXPECT_NE(untouched[index], change.expected) << change.item;
        EXPECT_EQ(cancelled[index], untouched[index]) << change.item;
        EXPECT_EQ(chosen[index], change.expected) << change.item;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuScenario, testing::ValuesIn(kMenuCases), testing::PrintToStringParamName());

TEST_F(SettingsScenario, AMarkedEffectShowsBesideItsListUntilItIsCancelled) {
    constexpr int kEffectItem = 10;
    // Gives a check for one pixel of the preview. Grey means red and blue close to green; green
    // above 60 keeps a black screen from counting as grey.
    const auto previewIsInColour = [](bool expected) {
        return [expected](const Picture& screen) {
            const Color shown = screen.At(100, 100);
            const bool grey = shown.IsAbout({shown.green, shown.green, shown.green}) && shown.green > 60;
            return expected ? shown.IsAbout(kUpperLeft) : grey;
        };
    };
    UseTestCard();
    ASSERT_TRUE(Start());
    // Either way out before kDone has to drop the marked effect: the list's cancel button, and
    // closing the whole menu.
    for (const CommandId ending : {kCancel, kCloseMenu}) {
        OpenItem(kEffectItem);
        Post(kFirstOption + 1);
        EXPECT_TRUE(ScreenEventually(previewIsInColour(false)));
        Post(ending);
        Post(kCloseMenu);
        EXPECT_TRUE(ScreenEventually(previewIsInColour(true)));
    }
}

TEST_F(SettingsScenario, AdjustmentsReachTheCameraAtOnceAndOnlyConfirmedOnesStay) {
    constexpr int kAdjustmentsItem = 9;
    const Stored contrast{40, 0, 32};
    const Stored sharpness{56, 0, 32};
    ASSERT_TRUE(Start());
    OpenItem(kAdjustmentsItem);
    // Two steps bring the driver's contrast to 4 before any confirmation, and the cancel has to
    // send it back to 2.
    Post(kStepUp, 2);
    EXPECT_TRUE(m_phone.WaitForJournal("driver contrast 4"));
    Post(kAdjustmentsCancel);
    ASSERT_TRUE(CaughtUp());
    EXPECT_EQ(m_phone.Journal("driver contrast").back(), "driver contrast 2");

    // No kOpenMenu here: the cancel leaves the menu open with the adjustments still marked, so
    // Enter opens them again.
    PostEnter();
    Post(kFirstOption + 2);
    Post(kStepUp);
    Post(kAdjustmentsOk);
    Post(kCloseMenu);
    Stop();
    EXPECT_EQ(Read(contrast), 3U);
    EXPECT_EQ(Read(sharpness), 4U);
}

TEST_F(SettingsScenario, TheNextFilesFollowTheMenu) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InReadyPreview());
    ASSERT_TRUE(TakePhoto());
    ASSERT_TRUE(LeaveReview());
    // Item 1 turns the wide screen off, hence 640x480, and option 1 of item 13 starts a new
    // folder, hence 101MEDIA and number 1 again.
    Choose({.place = 1});
    Choose({.place = 13, .row = 1});
    ASSERT_TRUE(CaughtUp());
    ASSERT_TRUE(TakePhoto());
    EXPECT_THAT(m_phone.Files(kPhotoFolder, ".jpg").back(), testing::MatchesRegex("101MEDIA.IMAG0001.jpg"));
    EXPECT_EQ(Picture(LastFile(kPhotoFolder, ".jpg")).Size(), "640x480");
    ASSERT_TRUE(LeaveReview());

    SwitchTo(kVideo);
    Choose({.place = 5});
    Choose({.place = 2, .row = 3});
    // The first clip still goes to 100MEDIA; the choice at the end of that round starts the folder
    // for the second.
    for (const std::string folder : {"100MEDIA", "101MEDIA"}) {
        ASSERT_TRUE(CaughtUp());
        ASSERT_TRUE(StartRecording());
        m_phone.Key("capture");
        ASSERT_TRUE(InMode(kIdle | kReview));
        EXPECT_EQ(LastFile(kClipFolder, ".avi").parent_path().filename(), folder);
        ASSERT_TRUE(LeaveReview());
        Choose({.place = 11, .row = 1});
    }
    EXPECT_EQ(ProbeClip(LastFile(kClipFolder, ".avi")).audioCodec, "");
}

TEST_F(SettingsScenario, GpsPhotosHaveACounterOfTheirOwn) {
    const std::string folder = R"(\My Documents\GPS Photos)";
    m_phone.Set("gps", "48.1,11.5");
    m_phone.SetRegistry(R"(P9\MainCamCaptSize)", 64);
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end.
    const std::string seventhOfFolder100("\x64\0\0\0\x07\0\0\0", 8);
    WriteFile(m_phone.HostPath(folder + R"(\OmbrixIndexInfo.ini)"), seventhOfFolder100);
    WriteFile(m_phone.HostPath(folder + R"(\100MEDIA\GPS_IMAG0006.jpg)"), "an older photo");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InReadyPreview());
    SwitchTo(kGps);
    Choose({.place = 13, .row = 1});
    ASSERT_TRUE(CaughtUp());
    ASSERT_TRUE(TakePhoto(folder));
    EXPECT_EQ(m_phone.Files(folder, ".jpg").back(), R"(101MEDIA\GPS_IMAG0001.jpg)");
}

TEST_F(SettingsScenario, ASizeWithoutAnOptionOutlastsTheMenuAndHelpStartsItsViewer) {
    // 8192 is 0x2000, a bit that 0x2ED0 contains, yet the list has no option for it. Choosing row
    // 0 and cancelling must not replace the stored size.
    m_phone.SetRegistry(R"(P1\MainCamSupportCaptSize)", 0x2ED0);
    m_phone.SetRegistry(R"(P1\MainCamCaptSize)", 8192);
    ASSERT_TRUE(Start());
    Choose({.place = 0, .row = 0}, kCancel);
    OpenItem(16);
    EXPECT_TRUE(m_phone.WaitForJournal("companion peghelp"));
    Stop();
    EXPECT_EQ(Read(R"(P1\MainCamCaptSize)"), 8192U);
}

TEST_F(SettingsScenario, TheMenuIsWorkedByTheFingerAndByTheKeys) {
    const auto rowIsFocused = [this](int row) {
        return ScreenEventually([row](const Picture& screen) {
            return screen.Count(10, 70 + 80 * row, 300, 60, [](Color c) { return c.IsAbout({255, 199, 66}); }) > 50;
        });
    };
    ASSERT_TRUE(Start());
    Post(kOpenMenu);
    ASSERT_TRUE(rowIsFocused(0));
    // At y 180 the tap is in row 1, whose strip runs from 150 to 209. It reaches the menu as key
    // 13, Enter, and so switches the wide screen.
    m_phone.Tap(200, 180);
    ASSERT_TRUE(m_phone.WaitForLog("OnKeyDown, nKey=13"));
    m_phone.Key("left");  // The phone lies on its side.
    ASSERT_TRUE(rowIsFocused(2));
    m_phone.Key("capture");
    ASSERT_TRUE(CaughtUp());
    m_phone.Tap(700, 430);
    ASSERT_TRUE(m_phone.WaitForLog("nID=14000"));
    Stop();
    EXPECT_EQ(Read({212, 0, 32}), 0U) << "wide screen";
    EXPECT_EQ(Read({220, 0, 32}), 0U) << "touch focus";
}

TEST_F(SettingsScenario, TheQuickPanelChangesItsSettingsAndClosesByItself) {
    const struct {
        unsigned slot;
        const char* variable;
        std::uint32_t expected;
    } buttons[] = {{0, "WhiteBalance", 2}, {2, "ISO", 1}, {4, "SelfTimer", 1}};
    InsertCard();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InReadyPreview());
    const auto press = [this](unsigned slot) {
        Post(kQuickPanel);
        Post(kFirstSlot + slot);
        Post(kQuickPanel);
    };
    for (const auto& [slot, variable, expected] : buttons) {
        press(slot);
        EXPECT_TRUE(m_phone.State().WaitUntil(variable, expected));
    }
    // The storage button does nothing until the camera has checked the cards, a while after its start.
    EXPECT_TRUE(Eventually([&] {
        press(3);
        // A further press may switch the storage back, so the whole history is searched for a 1
        // and not just the latest value.
        return CaughtUp() && std::ranges::count(m_phone.State().History("SaveLocation"), 1U) != 0;
    }));

    Post(kQuickPanel);
    Post(kFirstSlot + 1);
    ASSERT_TRUE(m_phone.WaitForLog("nID=7128"));
    // No command shuts the panel after this tap, so the preview awaited below also proves that it
    // closes by itself. The driver's 8 goes with 9 in the state.
    m_phone.Tap(496, 440);
    EXPECT_TRUE(m_phone.WaitForJournal("driver brightness 8"));
    EXPECT_TRUE(m_phone.State().WaitUntil("Brightness", 9));
    EXPECT_TRUE(InMode(kPreview));
}

TEST_F(SettingsScenario, TheModePanelReachesAllTenProfilesAndClosesByItself) {
    constexpr unsigned kModesPerPage = 5;
    // Indexed by place in the panel, five to a page: place 7 is slot 2 of the second page, command
    // 7109, and must give kSport.
    constexpr CaptureType kOrder[] = {kPhoto, kVideo, kPanorama, kMms, kContact, kBurst, kTheme, kSport, kShare, kGps};
    m_phone.Set("gps", "48.1,11.5");
    ASSERT_TRUE(Start());
    // It stays on its page from one opening to the next.
    for (const unsigned place : {5, 6, 7, 8, 9, 1, 2, 3, 4, 0}) {
        Post(kModePanel);
        if (place == 5 || place == 1) {
            // The slot after the five modes turns the page, forward before place 5 and back before
            // place 1.
            Post(kFirstSlot + kModesPerPage);
            ASSERT_TRUE(m_phone.WaitForLog(place == 5 ? "nID=7119" : "nID=7120"));
        }
        Post(kFirstSlot + place % kModesPerPage);
        ASSERT_TRUE(InPreviewOf(kOrder[place]));
    }
    Post(kModePanel);
    ASSERT_TRUE(InMode(kPreview | kControlPanel));
    EXPECT_TRUE(InMode(kPreview));
}

}  // namespace
}  // namespace test
