// One long run of the camera, which must not pile anything up.
#include <algorithm>
#include <fstream>

#include "stress/campaigns/album.h"
#include "stress/campaigns/camera_driver.h"
#include "stress/campaigns/campaign.h"

namespace stress {
namespace {

using namespace std::chrono_literals;

// Repeats one round of photos, a clip and a loss of the foreground in a single instance of the
// camera, and fails if its threads, descriptors, handles or resident memory have grown by the end.
// Readings are taken at the start, after a warm-up and at the end, each time in the preview, so
// that they can be compared. Once the camera has ended, the files in the album are counted against
// the rounds.
constexpr int kPhotosPerRound = 10;
constexpr int kWarmUpPhotos = 50;
constexpr std::int64_t kAllowedGrowthKB = 5 * 1024;
constexpr auto kShortestClip = 500ms;
constexpr auto kSettlingTime = 1500ms;

struct Usage {
    std::int64_t threads = 0;
    std::int64_t descriptors = 0;
    std::int64_t handles = 0;
    std::int64_t residentKB = 0;
};

std::int64_t CountEntries(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// Skips word by word to the label, which the kernel follows with a number in kB. If the process
// has gone there is nothing to read, so Require throws and no false zero enters the comparison.
std::int64_t ResidentKB(const std::filesystem::path& process) {
    std::ifstream status(process / "status");
    std::int64_t kilobytes = 0;
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    Require(static_cast<bool>(status >> kilobytes), "cannot read the resident memory");
    return kilobytes;
}

std::int64_t CountHandles(CameraDriver& camera) {
    constexpr std::string_view kLabel = "open handles: ";
    // Remembers how much the camera has already written, so that the search below finds the answer
    // to this signal and not the one to an earlier Measure.
    const std::size_t asked = camera.Instance().Errors().size();
    camera.Instance().Signal(SIGUSR1);
    std::string output;
    camera.Await("the number of handles", [&] {
        output = camera.Instance().Errors().substr(asked);
        return output.find(kLabel) != output.npos;
    });
    return std::stoll(output.substr(output.find(kLabel) + kLabel.size()));
}

/// In the photo preview, when the threads of sounds, animations and loading have ended.
Usage Measure(const Run& run, const std::string& when) {
    run.camera.Pause(kSettlingTime);
    const std::filesystem::path process = "/proc/" + std::to_string(run.camera.Instance().Id());
    const Usage usage{CountEntries(process / "task"), CountEntries(process / "fd"), CountHandles(run.camera),
                      ResidentKB(process)};
    run.figures["threads " + when] = usage.threads;
    run.figures["descriptors " + when] = usage.descriptors;
    run.figures["handles " + when] = usage.handles;
    run.figures["KB resident " + when] = usage.residentKB;
    Trace(when + ": " + std::to_string(usage.threads) + " threads, " + std::to_string(usage.descriptors) +
          " descriptors, " + std::to_string(usage.handles) + " handles, " + std::to_string(usage.residentKB) + " KB");
    return usage;
}

/// Ten photos, a clip, and another program in front for a moment.
void DoRound(const Run& run) {
    CameraDriver& camera = run.camera;
    for (int photo = 0; photo < kPhotosPerRound; ++photo) {
        camera.TakePhoto();
        camera.ReturnToPreview();
    }

    camera.Select(ProfileType::Video);
    camera.Capture();
    // Gives a pause from 500 to just under 1000 ms.
    camera.Pause(kShortestClip + run.dice.UpTo(kShortestClip));
    camera.EndRecording();
    camera.ReturnToPreview();
    camera.Select(ProfileType::Photo);

    SetDevice("foreground", "other");
    // The loss has to be reported before the camera gets the foreground back, as the old value of
    // 1 could otherwise satisfy the next wait at once.
    camera.Await("the deactivation", [&] { return camera.State("Activate") == 0; });
    SetDevice("foreground", "camera");
    camera.Await("the preview", [&] { return camera.State("Activate") == 1 && camera.InMode(MODE_PREVIEW); });
    ++run.figures["foreground changes"];
}

}  // namespace

void Endure(const Run& run, int photos) {
    const int rounds = photos / kPhotosPerRound;
    // For 1000 photos this is min(5, 50) = 5 rounds, for 40 it is min(5, 2) = 2. A single round
    // gives 0, which the loop never reaches, so the reading at the start then serves as the warm
    // one.
    const int warmUpRounds = std::min(kWarmUpPhotos / kPhotosPerRound, rounds / 2);
    run.camera.Start({"/i"});
    const Usage atStart = Measure(run, "at the start");
    Usage warm = atStart;
    for (int round = 1; round <= rounds; ++round) {
        DoRound(run);
        if (round == warmUpRounds) {
            warm = Measure(run, "after the first photos");
        }
    }
    const Usage atEnd = Measure(run, "at the end");
    Require(atEnd.threads <= atStart.threads, "threads have piled up");
    Require(atEnd.descriptors <= atStart.descriptors, "descriptors have piled up");
    Require(atEnd.handles <= atStart.handles, "handles have piled up");
    // Memory is held against the warm reading and may exceed it by 5120 KB, while the three counts
    // above may not exceed those at the start by even one.
    Require(atEnd.residentKB <= warm.residentKB + kAllowedGrowthKB, "the resident memory has grown");
    run.camera.Stop();

    const std::vector<MediaFile> files = run.album.Update();
    RequireWhole(files);
    for (const MediaFile& file : files) {
        ++run.figures[IsPicture(file.path) ? "photos" : "clips"];
    }
    // Surplus files fail here as well as lost ones. A request for 37 photos makes 3 rounds, so
    // exactly 30 photos and 3 clips.
    Require(run.figures["photos"] == rounds * kPhotosPerRound && run.figures["clips"] == rounds, "files are missing");
}

}  // namespace stress
