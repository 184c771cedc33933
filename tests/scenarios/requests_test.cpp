// Another program asks for a capture.
#include <algorithm>

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

enum : unsigned { kExit = 7000, kAccept = 7031, kRetake = 7032, kCancel = 7033 };
constexpr unsigned kCancelRequestMessage = 0x52C;

constexpr std::size_t kTextBytes = 520;
// 4 bytes of size, 548 of Form1, two words, 2 bytes of quality, two texts of 520 and a lone
// terminator: 4 + 548 + 8 + 2 + 1040 + 2.
constexpr std::size_t kLongFormBytes = 1604;
// The size word, Form1 and one more word: 4 + 548 + 4.
constexpr std::size_t kShortFormBytes = 556;
constexpr std::uint32_t kReviewingRequest = kRequest | kStill | kReview;

std::string Words(std::initializer_list<std::uint32_t> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::uint32_t)};
}

/// As UTF-16 with its terminator, padded or cut to the size if one is given.
std::string Wide(const std::string& text, std::size_t bytes = 0) {
    std::string units;
    for (const char letter : text) {
        // A zero high byte is right for ASCII only.
        units += {letter, '\0'};
    }
    // Added bytes are zeros, so padding also terminates the text. A text that fills the size loses
    // its terminator: 520 letters make 1040 bytes, cut to 520. Without a size, two bytes are
    // added, so an empty text is a terminator alone.
    units.resize(bytes != 0 ? bytes : units.size() + 2);
    return units;
}

// Builds the line that the request tool is expected to print: the number, then each byte as two
// lower-case hex digits in memory order. A word of 1 thus reads 01000000 on a little-endian
// machine.
std::string ReplyLine(int dwData, const std::string& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string line = "reply " + std::to_string(dwData) + " ";
    for (const unsigned char byte : bytes) {
        line += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return line;
}

// A failed reply has the same fixed part as a good one, eight words and the folder field, 32 + 520
// = 552 bytes, but no path after it. A good reply carries that 552 in its first word, just where
// its path begins; here the word is 0.
std::string Form2Failure(std::uint32_t status) {
    return ReplyLine(48002, Words({0, status, 0, 0, 0, 0, 0, 0}) + Wide("", kTextBytes));
}

// The fields of a request, laid out by the three methods as the bytes of each form. The defaults
// ask for a photo, which comes out at 320x240 in the Form1 test. Both second forms embed Form1
// behind a word with their own total size, so a change to Form1 also shifts them and the size
// constants.
struct Request {
    std::uint32_t mode = 0;
    std::uint32_t fileType = 2;
    std::uint32_t size = 16;
    std::uint32_t limit = 0;
    std::string folder;
    std::uint32_t flags = 0;
    std::string title;
    std::string name;

    std::string Form1() const { return Words({0, mode, fileType, 0, size, limit, 0}) + Wide(folder, kTextBytes); }
    std::string ShortForm2() const { return Words({kShortFormBytes}) + Form1() + Words({0}); }
    std::string LongForm2() const {
        // Two bytes and not a word, so the title starts at byte 562 without padding.
        const std::string lowQuality = {3, 0};
        return Words({kLongFormBytes}) + Form1() + Words({0, flags}) + lowQuality + Wide(title, kTextBytes) +
               Wide(name, kTextBytes) + Wide("");
    }
};

class Requests : public CameraScenario {
protected:
    void SetUp() override {
        MakePhoneQuick();
        UseTestCard();
        create_directories(m_phone.HostPath(R"(\Inbox)"));
    }

    std::unique_ptr<Process> Send(const std::string& record) {
        // A number of its own for every request keeps a second one from overwriting the record of
        // a first that is still pending.
        const std::filesystem::path file = m_phone.ScratchPath("request" + std::to_string(++m_sent));
        WriteFile(file, record);
        // The record's length alone picks the message: Form1 has 548 bytes and goes out as 47000,
        // both second forms have at least 556 and go out as 47003.
        return m_phone.StartTool({"request", record.size() < kShortFormBytes ? "47000" : "47003", file});
    }

    /// Sends it and waits until its preview runs.
    std::unique_ptr<Process> Ask(const std::string& record) {
        // Counted before sending, because an earlier preview has left the same line in the log.
        // When one request displaces another the mode may not change at all, so only a further
        // line proves that the new preview has come.
        const std::size_t served = CountInLog("Prepare to enter camera view");
        auto requester = Send(record);
        EXPECT_TRUE(Eventually([&] { return CountInLog("Prepare to enter camera view") > served; }));
        EXPECT_TRUE(InMode(kRequest | kPreview));
        EXPECT_TRUE(m_phone.State().WaitUntil("OsdShowMode", 1));
        return requester;
    }

    // Waits for the tool to exit, then takes its last line of output; no output gives an empty
    // string, which matches no expected reply.
    static std::string ReplyTo(Process& requester) {
        EXPECT_EQ(requester.Wait(), 0) << requester.Errors();
        const std::vector<std::string> lines = SplitLines(requester.Output());
        return lines.empty() ? "" : lines.back();
    }

    // Ends in the review, where the photo waits for kAccept, kRetake or kCancel.
    void Shoot() {
        m_phone.Key("capture");
        EXPECT_TRUE(InMode(kReviewingRequest));
    }

    /// The next shot has the user's size and goes to the user's folder, and no request hears of it.
    void ExpectAnOrdinaryShot() {
        ASSERT_TRUE(InReadyPreview());
        EXPECT_TRUE(m_phone.State().WaitUntil("JpegQuality", 'U'));
        ASSERT_TRUE(TakePhoto());
        // The user's size differs from the 320x240 of a request, so settings left over from one
        // would show here.
        EXPECT_EQ(Picture(LastFile(kPhotoFolder, ".jpg")).Size(), "640x384");
    }

    // The camera must first end by itself with status 0. The shot is taken by a fresh start, so it
    // can only have the user's settings if the request did not leave its own behind. The ASSERTs
    // leave this helper only, not the test that calls it.
    void ExpectEndAndUsersSettings() {
        ASSERT_EQ(m_phone.Camera().Wait(), 0);
        ASSERT_TRUE(Start());
        ExpectAnOrdinaryShot();
    }

private:
    std::size_t CountInLog(const std::string& text) {
        // Counts lines, not occurrences, in what the camera has written to its error output.
        return std::ranges::count_if(SplitLines(m_phone.Camera().Errors()),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    int m_sent = 0;
};

TEST_F(Requests, Form1GetsThePhotoThatWasRetaken) {
    ASSERT_TRUE(Start());
    m_phone.Set("foreground", "other");
    const auto requester = Ask(Request().Form1());
    Shoot();
    m_phone.PostCommand(kRetake);
    ASSERT_TRUE(InMode(kRequest | kPreview));
    // Retaking deletes the first photo, which is why the accepted one is still IMAG0001.
    ASSERT_TRUE(HasFiles(kPhotoFolder, ".jpg", 0));
    Shoot();
    m_phone.PostCommand(kAccept);

    const std::string path = kPhotoFolder + R"(\100MEDIA\IMAG0001.jpg)";
    // The length in the reply is in bytes and includes the terminator.
    const auto length = static_cast<std::uint32_t>(Wide(path).size());
    EXPECT_EQ(ReplyTo(*requester), ReplyLine(48000, Words({0, length, 2, 320, 240}) + Wide(path)));
    const Picture photo(m_phone.HostPath(path));
    EXPECT_EQ(photo.Size(), "320x240");
    EXPECT_TRUE(ShowsTestCard(photo));
    ExpectEndAndUsersSettings();
}

TEST_F(Requests, TheShortForm2GetsAClipWithSound) {
    ASSERT_TRUE(Start());
    const auto requester =
        Ask(Request{.mode = 1, .fileType = 32, .size = 8, .limit = 300000, .folder = R"(\Inbox)"}.ShortForm2());
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kRequest | kRecording));
    ASSERT_TRUE(HasFiles(R"(\Inbox)", "", 1));
    const std::filesystem::path file = LastFile(R"(\Inbox)", "");
    // Recording goes on until the file has some content, so that the clip has something to decode.
    ASSERT_TRUE(Eventually([&] { return file_size(file) > 8000; }));
    m_phone.Key("capture");
    ASSERT_TRUE(Eventually([&] { return (m_phone.State().Latest("CurrentMode").value_or(0) & kReview) != 0; }));
    m_phone.PostCommand(kAccept);

    const std::string path = R"(\Inbox\VIDEO0001.3gp)";
    const auto length = static_cast<std::uint32_t>(Wide(path).size());
    // The reply gives the limit in whole blocks: 300000 rounded down to a multiple of 4096 is 73 *
    // 4096 = 299008.
    EXPECT_EQ(ReplyTo(*requester), ReplyLine(48002, Words({552, 0, length, 1, 32, 0, 8, 299008}) +
                                                        Wide(R"(\Inbox)", kTextBytes) + Wide(path)));
    const Clip clip = ProbeClip(m_phone.HostPath(path));
    EXPECT_EQ(clip.size, "176x144");
    EXPECT_NE(clip.audioCodec, "");
    ExpectEndAndUsersSettings();
}

TEST_F(Requests, ARequesterThatStartsTheCameraNamesTheFile) {
    m_phone.LaunchCamera({"-ombrixipc", "/v"}, m_environment);
    ASSERT_TRUE(m_phone.WaitForLog("IPC mode"));
    // Fills the title field to its last byte, leaving no terminator inside it; the name that
    // follows must still be read correctly.
    const std::string unterminated(kTextBytes, 'T');
    const auto requester = Ask(Request{.folder = R"(\Inbox)", .title = unterminated, .name = "me.jpg"}.LongForm2());
    EXPECT_TRUE(ScreenEventually([](const Picture& screen) { return screen.At(250, 120).IsAbout(kUpperLeft); }));
    Shoot();
    m_phone.PostCommand(kAccept);

    const std::string path = R"(\Inbox\me.jpg)";
    // The 28 is the path's length: 13 characters and a terminator, two bytes each.
    EXPECT_EQ(ReplyTo(*requester),
              ReplyLine(48002, Words({552, 0, 28, 0, 2, 0, 16, 0}) + Wide(R"(\Inbox)", kTextBytes) + Wide(path)));
    EXPECT_TRUE(ShowsTestCard(Picture(m_phone.HostPath(path))));
    ExpectEndAndUsersSettings();
}

TEST_F(Requests, RefusedOnesChangeNothing) {
    ASSERT_TRUE(Start());
    ExpectAnOrdinaryShot();
    // One byte too many gives 549, the length of no form, and the tool prints a result instead of
    // a reply.
    EXPECT_EQ(ReplyTo(*Send(Request().Form1() + "x")), "result 0");
    EXPECT_EQ(ReplyTo(*Send(Request{.name = R"(..\me.jpg)"}.LongForm2())), Form2Failure(4));
    // Without a folder of its own the name goes into the photo folder, whose path leaves room for 224 characters.
    EXPECT_EQ(ReplyTo(*Send(Request{.name = std::string(240, 'n') + ".jpg"}.LongForm2())), Form2Failure(4));
    ExpectAnOrdinaryShot();
}

// The second request arrives while the settings of the first are in force. If those were then
// taken for the user's, the ordinary shot at the end would not have the user's size. The camera is
// not restarted here, so the return to the user's preview is tested as well.
TEST_F(Requests, TheSecondDisplacesTheFirstAndTheUsersSettingsSurviveBoth) {
    ASSERT_TRUE(Start());
    const auto first = Ask(Request{.mode = 1, .fileType = 16}.LongForm2());
    const auto second = Ask(Request().LongForm2());
    EXPECT_EQ(ReplyTo(*first), Form2Failure(1));

    m_phone.Tool({"post", std::to_string(kCancelRequestMessage), "0", "0"});
    EXPECT_EQ(ReplyTo(*second), Form2Failure(1));
    ExpectAnOrdinaryShot();
}

TEST_F(Requests, ACancelledGpsPhotoWithoutAFixLeavesTheUsersPreview) {
    constexpr std::uint32_t kGpsPhoto = 8;
    m_phone.Set("gps", "none");
    ASSERT_TRUE(Start());
    const auto requester = Ask(Request{.mode = kGpsPhoto}.LongForm2());
    m_phone.Tool({"post", std::to_string(kCancelRequestMessage), "0", "0"});
    EXPECT_EQ(ReplyTo(*requester), Form2Failure(1));
    ExpectAnOrdinaryShot();
}

TEST_F(Requests, CancellingRemovesThePhoto) {
    ASSERT_TRUE(Start());
    const auto requester = Ask(Request().Form1());
    Shoot();
    m_phone.PostCommand(kCancel);
    // A Form1 failure is five words, the first of them 1, with no path.
    EXPECT_EQ(ReplyTo(*requester), ReplyLine(48000, Words({1, 0, 0, 0, 0})));
    EXPECT_EQ(m_phone.Camera().Wait(), 0);
    EXPECT_TRUE(HasFiles(kPhotoFolder, ".jpg", 0));
}

// The reply's status tells the causes apart: 1 when the user leaves, 6 when another program comes
// to the front during the preview, and 7 when that happens during the review.
TEST_F(Requests, LeavingAndALostForegroundAreToldApart) {
    ASSERT_TRUE(Start());
    const auto left = Ask(Request().ShortForm2());
    m_phone.PostCommand(kExit);
    EXPECT_EQ(ReplyTo(*left), Form2Failure(1));
    ASSERT_EQ(m_phone.Camera().Wait(), 0);

    for (const bool inReview : {false, true}) {
        ASSERT_TRUE(Start());
        const auto requester = Ask(Request().ShortForm2());
        if (inReview) {
            Shoot();
            // The photo is on disk before anyone accepts it. It is the only one, as the earlier
            // rounds took none.
            ASSERT_TRUE(HasFiles(kPhotoFolder, ".jpg", 1));
        }
        m_phone.Set("foreground", "other");
        EXPECT_EQ(ReplyTo(*requester), Form2Failure(inReview ? 7 : 6));
        ASSERT_EQ(m_phone.Camera().Wait(), 0);
    }
}

TEST_F(Requests, OnlyAMakerWhoOffersWideScreenLetsItBeChanged) {
    constexpr unsigned kOpenMenu = 7002;
    constexpr int kWideScreenRow = 1;
    constexpr Color kWhite{255, 255, 255};
    constexpr Color kGrey{148, 150, 156};
    for (const bool offered : {false, true}) {
        m_phone.SetRegistry(R"(General\EnableWideScreenCapture)", offered ? 1 : 0);
        ASSERT_TRUE(Start());
        const auto requester = Ask(Request().LongForm2());
        m_phone.PostCommand(kOpenMenu);
        EXPECT_TRUE(ScreenEventually([&](const Picture& screen) {
            const Color title = offered ? kWhite : kGrey;
            // Rows are 80 apart from 70 down, so row 1 is searched from 150 to 209. White and the
            // grey differ by up to 107 in a channel, far over the tolerance of 32, so no pixel
            // counts as both.
            return screen.Count(10, 70 + 80 * kWideScreenRow, 300, 60, [&](Color c) { return c.IsAbout(title); }) > 50;
        })) << "offered "
            << offered;
        m_phone.PostCommand(kExit);
        EXPECT_EQ(ReplyTo(*requester), Form2Failure(1));
        ASSERT_EQ(m_phone.Camera().Wait(), 0);
    }
}

TEST_F(Requests, ARequesterThatHasDiedHoldsNothingUp) {
    ASSERT_TRUE(Start());
    // Drops the requester while its request is still open. The camera must take the photo and end
    // normally all the same.
    Ask(Request().LongForm2()).reset();
    Shoot();
    m_phone.PostCommand(kAccept);
    ExpectEndAndUsersSettings();
}

}  // namespace
}  // namespace test
