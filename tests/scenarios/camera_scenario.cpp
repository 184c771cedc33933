/*
 * Carries out the steps that the scenarios share. A scenario first prepares the phone's registry
 * and the source picture, then starts the camera, and from there alternates key presses or
 * commands with waits on the state variables and files that the camera reports. Most steps return
 * an AssertionResult, and a step made of several stops at the first that fails and hands that
 * failure on. The source picture has to be chosen before Start, which passes the environment to
 * the camera.
 */
#include "scenarios/camera_scenario.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <tuple>

namespace test {
namespace {

constexpr int kCardWidth = 1280;
constexpr int kCardHeight = 960;
constexpr std::uint32_t kSize640x480 = 64;
constexpr std::uint32_t kShortestHideDelayMs = 1000;
// The two values of "OsdShowMode" that the waits tell apart: 1 once the mode's name has gone, 0
// while it shows.
constexpr std::uint32_t kControlsHidden = 1;
constexpr std::uint32_t kModeNameShown = 0;
constexpr unsigned kSelectPhotoProfile = 4043;
constexpr std::uint32_t kPhotoMode = 0;

/// More than the header of any container.
constexpr std::uintmax_t kBytesOfFirstPictures = 8000;

}  // namespace

testing::AssertionResult ShowsTestCard(const Picture& picture) {
    // Counting in eighths makes the check independent of the picture's size. In 1280 x 960, (5, 6)
    // is pixel (800, 720), well past the middle at (640, 480).
    const auto at = [&](int eighthsAcross, int eighthsDown) {
        return picture.At(picture.Width() * eighthsAcross / 8, picture.Height() * eighthsDown / 8);
    };
    // IsAbout leaves room for the small colour shifts of JPEG and scaling.
    return testing::AssertionResult(at(2, 2).IsAbout(kUpperLeft) && at(5, 2).IsAbout(kUpperRight) &&
                                    at(2, 6).IsAbout(kLowerLeft) && at(5, 6).IsAbout(kLowerRight))
           << "its quarters are " << at(2, 2) << at(5, 2) << at(2, 6) << at(5, 6);
}

testing::AssertionResult NamesItsOwnFile(const std::filesystem::path& picture) {
    constexpr std::size_t kFileDigits = 4;
    constexpr int kNameDigits = 3;
    const std::string stem = picture.stem().string();
    std::ostringstream own;
    // The last four characters become a number, which drops leading zeros, and are padded to three
    // digits: IMAG0012 gives 12 and then IMAGE_012. The width is a minimum, so 1234 would keep its
    // four digits. The characters have to begin with a number, or stoi throws.
    own << "IMAGE_" << std::setw(kNameDigits) << std::setfill('0')
        << std::stoi(stem.substr(stem.size() - std::min(stem.size(), kFileDigits)));
    const std::string comment = ExifTag(picture, "UserComment");
    const std::string description = ExifTag(picture, "ImageDescription");
    return testing::AssertionResult(comment == own.str() && description == own.str() + ".JPG")
           << picture.filename() << " calls itself " << comment << " and " << description;
}

void CameraScenario::TearDown() {
    // Some scenarios end the camera themselves, and then there is nothing left to stop.
    if (m_phone.HasRunningCamera()) {
        EXPECT_TRUE(m_phone.StopCamera());
    }
}

void CameraScenario::MakePhoneQuick() {
    m_phone.SetRegistry(R"(Common\LaunchAniAmount)", 0);
    m_phone.SetRegistry(R"(Common\DisableCapAnimation)", 1);
    m_phone.SetRegistry(R"(General\Timer4ShowCamMode)", kShortestHideDelayMs);
    m_phone.SetRegistry(R"(P1\MainCamCaptSize)", kSize640x480);
}

void CameraScenario::UseTestCard() {
    UseSource(Picture(kCardWidth, kCardHeight, [](int x, int y) {
        const bool left = x < kCardWidth / 2;
        // The middle column and row belong to the right and lower quarters: x = 639 is left, x =
        // 640 is right.
        return y < kCardHeight / 2 ? (left ? kUpperLeft : kUpperRight) : (left ? kLowerLeft : kLowerRight);
    }));
}

void CameraScenario::UseSource(const Picture& picture) {
    const std::filesystem::path file = m_phone.ScratchPath("source.jpg");
    picture.SaveJpeg(file);
    // Read when Start launches the camera, so a change made later does not reach one that runs.
    m_environment["CAMERA_SOURCE"] = file;
}

testing::AssertionResult CameraScenario::Start(const Command& arguments) {
    testing::AssertionResult started = m_phone.StartCamera(arguments, m_environment);
    // A failed launch is returned at once, without waiting for a mode that cannot come.
    return started ? InMode(kPreview) : started;
}

testing::AssertionResult CameraScenario::InMode(std::uint32_t mode) {
    // Callers name the bits together, as in kStill | kReview, which is 0x10 + 0x400 = 0x410.
    return m_phone.State().WaitUntil("CurrentMode", mode);
}

testing::AssertionResult CameraScenario::InReadyPreview() {
    testing::AssertionResult previewing = InMode(kPreview);
    return previewing ? m_phone.State().WaitUntil("OsdShowMode", kControlsHidden) : previewing;
}

testing::AssertionResult CameraScenario::ReturnToFront(const Command& back) {
    // Before the first report there is nothing to skip.
    if (const auto latest = m_phone.State().Latest("OsdShowMode")) {
        std::ignore = m_phone.State().WaitUntil("OsdShowMode", *latest);  // only what comes from here on counts
    }
    m_phone.Tool(back);
    // Waiting for the name to show, and then in InReadyPreview for it to go, proves that the
    // camera went through the return.
    testing::AssertionResult named = m_phone.State().WaitFor("OsdShowMode", kModeNameShown);
    return named ? InReadyPreview() : named;
}

testing::AssertionResult CameraScenario::TakePhoto(const std::string& folder) {
    // Counted before the key is pressed, since a photo saved quickly would otherwise be in the
    // count already and the wait for one more would fail.
    const std::size_t before = m_phone.Files(folder, ".jpg").size();
    m_phone.Key("capture");
    testing::AssertionResult reviewing = InMode(kStill | kReview);
    return reviewing ? HasFiles(folder, ".jpg", before + 1) : reviewing;
}

testing::AssertionResult CameraScenario::TakePhotoInPhotoMode() {
    m_phone.PostCommand(kSelectPhotoProfile);
    testing::AssertionResult chosen = m_phone.State().WaitUntil("CurrentCaptureMode", kPhotoMode);
    // Each step runs only if the one before succeeded, so the first failure is what the caller
    // sees.
    chosen = chosen ? InReadyPreview() : chosen;
    return chosen ? TakePhoto() : chosen;
}

testing::AssertionResult CameraScenario::StartRecording(const std::string& folder) {
    // Remembers the files of earlier recordings, so that an old clip is not taken for the new one.
    const std::vector<std::string> before = m_phone.Files(folder);
    m_phone.Key("capture");
    if (testing::AssertionResult recording = InMode(kRecording); !recording) {
        return recording;
    }
    const auto isGrowingClip = [&](const std::string& name) {
        std::error_code gone;
        const std::uintmax_t bytes = file_size(m_phone.HostPath(folder + "\\" + name), gone);
        // The file can vanish between the listing and the question for its size. file_size then
        // returns the largest possible number, so the error has to be ruled out before the
        // comparison.
        return !gone && bytes > kBytesOfFirstPictures && std::ranges::count(before, name) == 0;
    };
    return testing::AssertionResult(
               Eventually([&] { return std::ranges::any_of(m_phone.Files(folder), isGrowingClip); }))
           << "no clip grows in " << folder;
}

testing::AssertionResult CameraScenario::LeaveReview() {
    m_phone.Key("capture");
    return InReadyPreview();
}

testing::AssertionResult CameraScenario::HasFiles(const std::string& folder, const std::string& ending,
                                                  std::size_t count) {
    // The count has to match exactly, so a surplus file fails as well as one too few. The listing
    // in the message is made afresh after the wait.
    const bool reached = Eventually([&] { return m_phone.Files(folder, ending).size() == count; });
    return testing::AssertionResult(reached)
           << folder << " holds " << testing::PrintToString(m_phone.Files(folder, ending));
}

std::filesystem::path CameraScenario::LastFile(const std::string& folder, const std::string& ending) {
    const std::vector<std::string> names = m_phone.Files(folder, ending);
    // An empty list has no back(). The made-up name, such as none.mp4, lets the caller fail on the
    // file instead.
    return m_phone.HostPath(folder + "\\" + (names.empty() ? "none" + ending : names.back()));
}

Picture CameraScenario::Screenshot() {
    const std::filesystem::path file = m_phone.ScratchPath("screen.png");
    m_phone.Tool({"screenshot", file});
    return Picture(file);
}

bool CameraScenario::ScreenEventually(const std::function<bool(const Picture&)>& holds) {
    return Eventually([&] { return holds(Screenshot()); });
}

std::string ContentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    // A file that cannot be opened yields an empty string, just as an empty file does.
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& contents) {
    create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the contents are written out
    // before the function returns.
    std::ofstream(file, std::ios::binary) << contents;
}

}  // namespace test
