// What the scenarios share: a phone, and the steps that a person takes with its camera.
#pragma once

#include <gmock/gmock.h>

#include "scenarios/picture.h"
#include "support/phone.h"

namespace test {

/// Bits of the state variable "CurrentMode".
enum Mode : std::uint32_t {
    kIdle = 0x1,
    kPreview = 0x2,
    kRecording = 0x8,
    kStill = 0x10,
    kSelfTimer = 0x20,
    kRequest = 0x200,
    kReview = 0x400,
    kMessageBox = 0x1000,
    kMenu = 0x8000,
    kSuspended = 0x10000,
    kControlPanel = 0x80000,
    kStartupFade = 0x400000,
};

inline const std::string kPhotoFolder = R"(\My Documents\My Pictures)";
inline const std::string kClipFolder = R"(\My Documents\My Videos)";
inline const std::string kCardFolder = R"(\Storage Card\DCIM)";

/// The four colours of the test card, which fill its quarters.
inline constexpr Color kUpperLeft{200, 40, 40};
inline constexpr Color kUpperRight{40, 170, 60};
inline constexpr Color kLowerLeft{40, 70, 200};
inline constexpr Color kLowerRight{220, 200, 50};

/// Whether the picture is the test card, upright. It looks well inside each quarter, where no control lies.
testing::AssertionResult ShowsTestCard(const Picture& picture);

/// Whether the picture's EXIF, in its description and its user comment, names the picture's own file: in the main
/// memory IMAG0012.jpg, and GPS_IMAG0012.jpg too, call themselves IMAGE_012 after the factory's prefix.
testing::AssertionResult NamesItsOwnFile(const std::filesystem::path& picture);

class CameraScenario : public testing::Test {
protected:
    /// Closes a camera that still runs; it has to end well.
    void TearDown() override;

    /// Takes the animations and the four seconds of the mode's name out, and makes the photos 640 x 384.
    void MakePhoneQuick();

    /// Makes the test card what the sensor sees.
    void UseTestCard();
    void UseSource(const Picture& picture);

    /// Starts the camera and waits until its preview takes a capture.
    [[nodiscard]] testing::AssertionResult Start(const Command& arguments = {});

    /// Waits until this is the camera's mode.
    [[nodiscard]] testing::AssertionResult InMode(std::uint32_t mode);

    /// Waits for a preview in which the mode's name no longer shows, and which therefore takes a capture.
    [[nodiscard]] testing::AssertionResult InReadyPreview();

    /// Brings the camera back to the front with the `phone` call, and waits for the ready preview after the mode's
    /// name, which a return to the front shows first: a report of the earlier ready preview would pass for it.
    [[nodiscard]] testing::AssertionResult ReturnToFront(const Command& back);

    /// One press of the capture key, from the preview to the review, and until the folder has one more photo.
    [[nodiscard]] testing::AssertionResult TakePhoto(const std::string& folder = kPhotoFolder);

    /// From a preview that takes a capture, into the photo mode, and one photo there.
    [[nodiscard]] testing::AssertionResult TakePhotoInPhotoMode();

    /// Starts a recording, and waits until its clip has pictures in it.
    [[nodiscard]] testing::AssertionResult StartRecording(const std::string& folder = kClipFolder);

    /// The capture key ends the review.
    [[nodiscard]] testing::AssertionResult LeaveReview();

    /// Waits until the folder holds that many files with the ending.
    [[nodiscard]] testing::AssertionResult HasFiles(const std::string& folder, const std::string& ending,
                                                    std::size_t count);

    /// The host's path of the last file, in the order of the names.
    std::filesystem::path LastFile(const std::string& folder, const std::string& ending);

    Picture Screenshot();

    /// Takes screenshots until one satisfies the condition.
    [[nodiscard]] bool ScreenEventually(const std::function<bool(const Picture&)>& holds);

    Phone m_phone;
    Environment m_environment;
};

std::string ContentsOf(const std::filesystem::path& file);

/// Makes the folders that it needs.
void WriteFile(const std::filesystem::path& file, const std::string& contents);

}  // namespace test
