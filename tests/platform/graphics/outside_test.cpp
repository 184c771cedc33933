// The screen as another program and the desktop see it.
#include <gmock/gmock.h>

#include <memory>

#include "platform/core/phone_folder.h"
#include "support/process.h"

namespace {

using test::BuiltProgram;
using test::OutputOf;
using testing::HasSubstr;

const std::string kRed("\xFF\0\0", 3);
const std::string kGreen("\0\xFF\0", 3);
const std::string kBlue("\0\0\xFF", 3);

/// The red, green and blue bytes of one pixel of what ffmpeg reads from `input`.
std::string PixelOf(test::Command input, int x, int y) {
    const std::string crop = "format=rgb24,crop=1:1:" + std::to_string(x) + ":" + std::to_string(y);
    input.insert(input.begin(), {"ffmpeg", "-nostdin", "-v", "error"});
    input.insert(input.end(), {"-frames:v", "1", "-vf", crop, "-f", "rawvideo", "-"});
    return test::RunProcess(input).output;
}

TEST(Screenshot, ShowsAnotherProgramsScreenUprightOrWhatCoversIt) {
    const test::TempFolder folder;
    const std::string file = folder.Path() / "screen.png";
    test::Process viewer({BuiltProgram("test_viewer")});
    ASSERT_TRUE(viewer.WaitForOutput("ready"));

    OutputOf({BuiltProgram("phone"), "screenshot", file});
    EXPECT_EQ(PixelOf({"-i", file}, 399, 239), kRed);
    EXPECT_EQ(PixelOf({"-i", file}, 400, 240), kBlue);

    OutputOf({BuiltProgram("phone"), "set", "foreground", "other"});
    OutputOf({BuiltProgram("phone"), "screenshot", file});
    EXPECT_THAT(PixelOf({"-i", file}, 10, 10), testing::AllOf(testing::SizeIs(3), testing::Ne(kRed)));

    EXPECT_EQ(test::RunProcess({BuiltProgram("phone"), "screenshot", folder.Path() / "no/folder.png"}).status, 1);
    // Nothing went wrong, so the program said only where the files are.
    EXPECT_EQ(viewer.Errors(), "test_viewer: the phone's files are in " + platform::FilesFolder().string() + "\n");
}

TEST(DesktopWindow, WithoutADisplayTheProgramSaysSoAndRuns) {
    for (const std::string display : {"", ":nonsense"}) {
        test::Process viewer({BuiltProgram("test_viewer")},
                             {{"CAMERA_HEADLESS", "0"}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}});
        ASSERT_TRUE(test::Eventually([&] { return viewer.Errors().find("no display") != std::string::npos; }));
        EXPECT_THAT(viewer.Errors(), HasSubstr(platform::FilesFolder()));
        EXPECT_TRUE(viewer.IsRunning());
    }
}

class DesktopWindowOnXvfb : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.WaitForOutput("\n"));
        m_display = ":" + test::SplitLines(m_server.Output()).front();
        // The X libraries keep memory to the end, which the leak checker would report.
        m_viewer = std::make_unique<test::Process>(test::Command{BuiltProgram("test_viewer")},
                                                   test::Environment{{"CAMERA_HEADLESS", "0"},
                                                                     {"DISPLAY", m_display},
                                                                     {"SDL_VIDEODRIVER", "x11"},
                                                                     {"SDL_RENDER_DRIVER", "software"},
                                                                     {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                                                                     {"LSAN_OPTIONS", "detect_leaks=0"}});
        m_window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "Ombrix Camera"});
        Xdotool({"windowmove", "--sync", m_window, "0", "0", "windowfocus", m_window});
    }

    void TearDown() override {
        m_viewer.reset();
        m_server.Signal(SIGTERM);  // Lets it remove its lock file.
        m_server.Wait();
    }

    std::string Xdotool(test::Command arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return OutputOf(arguments, {{"DISPLAY", m_display}});
    }

    bool Shows(int x, int y, const std::string& color) {
        return test::Eventually([&] {
            return PixelOf({"-f", "x11grab", "-draw_mouse", "0", "-i", m_display}, x, y) == color;
        });
    }

    test::Process m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"}};
    std::string m_display;
    std::unique_ptr<test::Process> m_viewer;
    std::string m_window;
};

TEST_F(DesktopWindowOnXvfb, ShowsTheScreenUprightAndAClickArrivesAtItsPlaceAtAnySize) {
    ASSERT_TRUE(Shows(398, 238, kRed));
    EXPECT_TRUE(Shows(402, 242, kBlue));
    Xdotool({"mousemove", "100", "50", "click", "1"});
    EXPECT_TRUE(m_viewer->WaitForOutput("down 429 100\nup 429 100\n")) << m_viewer->Output();

    // Twice the size, with bars of 120 pixels above and below.
    Xdotool({"windowsize", "--sync", m_window, "1600", "1200"});
    ASSERT_TRUE(Shows(790, 590, kRed));
    Xdotool({"mousemove", "1400", "920", "click", "1"});
    EXPECT_TRUE(m_viewer->WaitForOutput("down 79 700\nup 79 700\n")) << m_viewer->Output();
}

TEST_F(DesktopWindowOnXvfb, KeysArriveAsThePersonSeesThemAndChangesAreShown) {
    ASSERT_TRUE(Shows(10, 10, kRed));
    Xdotool({"key", "Return", "space", "Up", "Right", "Down", "Left", "Escape"});
    EXPECT_TRUE(m_viewer->WaitForOutput("key 13\nkey 13\nkey 39\nkey 40\nkey 37\nkey 38\ncommand 1\n"))
        << m_viewer->Output();
    EXPECT_TRUE(Shows(10, 10, kGreen));

    m_viewer->Signal(SIGTERM);
    EXPECT_EQ(m_viewer->Wait(), 0);
}

}  // namespace
