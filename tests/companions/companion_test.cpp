#include <filesystem>
#include <fstream>

#include "companions/roles.h"
#include "platform/core/file_system.h"
#include "platform/core/process.h"
#include "platform/core/text.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/contacts.h"
#include "support/device_bench.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

TEST(Companion, FindsThePathInEachFormOfCommandLine) {
    for (const char16_t* commandLine : {u"\"\\My Documents\\a b.jpg\"", u"-F \"\\My Documents\\a b.jpg",
                                        u"-directory:\\My Documents\\a b.jpg", u"\"\\My Documents\\a b.jpg\" \"0\""}) {
        EXPECT_EQ(ToUtf8(PathInCommandLine(commandLine)), "\\My Documents\\a b.jpg");
    }
    EXPECT_TRUE(PathInCommandLine(u"-mode:camera -type:image ").empty());
}

TEST(Companion, TakesTheForegroundAndGivesItBack) {
    test::RecordingWindow camera;
    ASSERT_TRUE(CreateProcess(kVideoPlayer, u"-F \"\\clip.mp4"));
    ASSERT_TRUE(camera.AwaitCompanions(1));
    EXPECT_TRUE(camera.PumpUntil([&] { return camera.Received(WM_ACTIVATE).size() == 2; }));
    EXPECT_THAT(camera.Received(WM_ACTIVATE), ElementsAre(WA_INACTIVE, WA_ACTIVE));
    EXPECT_EQ(test::JournalStartingWith("companion").front(),
              "companion OmbrixVideoPlayer.exe in front: -F \"\\clip.mp4");
}

TEST(Companion, TheContactAgentGivesThePictureToAContactWithoutOne) {
    test::PutFile(kContactAgent, "A new phone does not have it.");
    test::RecordingWindow camera;
    for (const int contact : {1, 2}) {
        const std::string picture = "face " + std::to_string(contact);
        test::PutFile(u"\\My Documents\\face.jpg", picture);
        ASSERT_TRUE(CreateProcess(kContactAgent, u"-Photo \\My Documents\\face.jpg"));
        ASSERT_TRUE(camera.AwaitCompanions(contact));
        EXPECT_EQ(test::ContentsOf(platform::ContactPicturePath(contact)), picture);
    }
}

TEST(Companion, HandsAFileToTheDesktopAsOneUntouchedArgument) {
    const test::TempFolder desktop;
    const std::filesystem::path opener = desktop.Path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n";
    permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", desktop.Path().c_str(), 1);

    const std::u16string picture = u"\\My Documents\\a b;$(reboot).jpg";
    test::PutFile(picture, "picture");
    test::RecordingWindow camera;
    ASSERT_TRUE(CreateProcess(kPictureViewer, u"-directory:\\Windows")) << "headless, so this opens nothing";
    ASSERT_TRUE(camera.AwaitCompanions(1));
    setenv("CAMERA_HEADLESS", "0", 1);
    setenv("DISPLAY", ":none", 1);
    ASSERT_TRUE(CreateProcess(kPictureViewer, u"\"" + picture + u"\""));
    ASSERT_TRUE(camera.AwaitCompanions(2));

    std::string arguments;
    EXPECT_TRUE(test::Eventually([&] { return !!std::getline(std::ifstream(opener.string() + ".log"), arguments); }));
    EXPECT_EQ(arguments, platform::HostPathOf(picture).value() + "|");
}

}  // namespace
