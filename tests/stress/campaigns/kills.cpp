// SIGKILL in the middle of everything that writes.
#include "foundation/command_ids.h"
#include "osd/control_ids.h"
#include "platform/core/file_system.h"
#include "stress/campaigns/album.h"
#include "stress/campaigns/camera_driver.h"
#include "stress/campaigns/campaign.h"

namespace stress {
namespace {

using namespace std::chrono_literals;

// Kills the camera at a random moment of a photo, a series, a clip, a delete or an exit, and
// checks what is left in the album. After each kill a new start must find the stored setting and
// add exactly one whole photo, which also leaves a running camera for the next kill. Some of the
// spans from which the moment is drawn are fixed here, others are measured on the program itself.
constexpr auto kLongestWrite = 1ms;
constexpr auto kLongestDelete = 30ms;
constexpr auto kLongestSeries = 1500ms;
constexpr auto kLongestClip = 5s;
constexpr auto kLostEndOfClip = 2s;

/// A row of two, the first of which is Yes.
constexpr UINT kYesButton = IDC_MSGBOX_BUTTON + 3;

// Begin has to come first, and StartAndTakePhoto before each KillOnce, because the attacks need a
// running camera and the times that these two measure.
class Killer {
public:
    explicit Killer(const Run& run)
        : m_dice(run.dice), m_camera(run.camera), m_album(run.album), m_figures(run.figures) {}

    /// Stores a setting that no new phone has, and learns how long an exit takes.
    void Begin() {
        m_camera.Start();
        const DWORD factoryBalance = m_camera.State("WhiteBalance");
        m_camera.Command(IDC_CMD_WHITE_BALANCE);
        m_storedBalance = m_camera.State("WhiteBalance");
        Require(m_storedBalance != factoryBalance, "the white balance does not change");
        m_exitTime = TimeOf([this] { m_camera.Stop(); });
    }

    /// The next start has to load the settings, and to take a photo that overwrites nothing.
    void StartAndTakePhoto() {
        m_camera.Start({"/i"});
        Require(m_camera.State("WhiteBalance") == m_storedBalance, "the settings are lost");
        m_photoTime = TimeOf([this] { m_camera.TakePhoto(); });
        m_camera.ReturnToPreview();
        const std::vector<MediaFile> files = m_album.Update();
        // Each attack fetches its own files from the album before it returns, so this count
        // concerns the new photo alone.
        Require(files.size() == 1, "one photo gave " + std::to_string(files.size()) + " files");
        RequireWhole(files);
    }

    void KillOnce() {
        using Attack = void (Killer::*)();
        const auto [victim, attack] = m_dice.Pick<std::pair<const char*, Attack>>({{"a photo", &Killer::KillPhoto},
                                                                                   {"a series", &Killer::KillSeries},
                                                                                   {"a clip", &Killer::KillClip},
                                                                                   {"a delete", &Killer::KillDelete},
                                                                                   {"the exit", &Killer::KillExit}});
        // Logged before the attack, so that the log names the victim even if the attack throws.
        // The figures below count only attacks that passed their checks.
        Trace(std::string("kill in ") + victim);
        (this->*attack)();
        ++m_figures["kills"];
        ++m_figures[std::string("kills in ") + victim];
    }

private:
    static Clock::duration TimeOf(const std::function<void()>& action) {
        const Clock::time_point start = Clock::now();
        action();
        return Clock::now() - start;
    }

    void KillPhoto() {
        KillDuring(m_photoTime, 1, [this] { m_camera.Capture(); });
        RequireWhole(m_album.Update());
    }

    void KillSeries() {
        constexpr int kFewestShots = 3;
        m_camera.Select(m_dice.Pick({ProfileType::Burst, ProfileType::Sport}));
        // When the kill is aimed at a file, it follows the first, second or third change, so it
        // can also hit between two shots.
        KillDuring(kLongestSeries, kFewestShots, [this] { m_camera.Capture(); });
        std::vector<MediaFile> shots = m_album.Update();
        // Only the last shot may be cut, as the kill can have come while it was written. A kill
        // before the first file leaves the list empty, and back() must not be called then.
        if (!shots.empty()) {
            m_figures["last shots of a series cut"] += shots.back().IsWhole() ? 0 : 1;
            shots.pop_back();
        }
        RequireWhole(shots);
    }

    void KillClip() {
        m_camera.Select(ProfileType::Video);
        m_camera.ChooseClipFormat(m_dice.Pick(kClipFormats));
        m_camera.Capture();
        const std::chrono::microseconds recorded = m_dice.UpTo(kLongestClip);
        m_camera.Pause(recorded);
        m_camera.Kill();

        const std::vector<MediaFile> clips = m_album.Update();
        const std::chrono::milliseconds plays = clips.empty() ? 0ms : clips.front().playingTime;
        // A clip that was recorded for 4200 ms must still play for at least 2200 ms. Below 2000 ms
        // even a missing clip passes, as it counts as 0 ms.
        Require(plays + kLostEndOfClip >= recorded, "of " + std::to_string(recorded / 1ms) + " ms of the clip only " +
                                                        std::to_string(plays.count()) + " ms play");
    }

    /// The photo is there and whole, or it is gone.
    void KillDelete() {
        m_camera.TakePhoto();
        m_camera.Await("the review", [this] { return m_camera.InMode(MODE_REVIEW); });
        m_camera.Command(IDC_CMD_AS_DELETE);
        // Posted, because Command would return only when the delete is over, and the kill is meant
        // to fall within it.
        KillDuring(kLongestDelete, 1, [this] { m_camera.PostCommand(kYesButton); });
        const std::vector<MediaFile> kept = m_album.Update();
        RequireWhole(kept);
        m_figures["photos deleted before the kill"] += kept.empty() ? 1 : 0;
    }

    void KillExit() {
        // Sends the signal itself, since Stop would wait for the end and leave nothing to
        // interrupt. Whether the settings survived shows at the next start.
        m_camera.Instance().Signal(SIGTERM);
        m_camera.Pause(m_dice.UpTo(m_exitTime));
        m_camera.Kill();
        RequireWhole(m_album.Update());
    }

    /// Writing is a small part of the time, so every other kill is aimed at the moment after a file has come or gone.
    void KillDuring(Clock::duration length, int fileChanges, const std::function<void()>& begin) {
        if (m_dice.OneIn(2)) {
            begin();
            m_camera.Pause(m_dice.UpTo(length));
        } else {
            // The watch has to exist before the action begins, or an early change would be missed
            // and the count would be off.
            const platform::Subscription watch = KillAfterFileChanges(1 + m_dice.Below(fileChanges));
            begin();
            // SendKill does not wait for the end, so this does, while the watch is still in scope.
            m_camera.Await("a file to come or go", [this] { return m_camera.RunningInstances() == 0; });
        }
        m_camera.Kill();
    }

    platform::Subscription KillAfterFileChanges(int count) {
        // The delay is drawn here and not in the callback, so the order of the draws does not
        // depend on when files change.
        return platform::WatchFiles([this, count, delay = m_dice.UpTo(kLongestWrite)](const auto& change) mutable {
            using enum platform::FileChange::Kind;
            // Other kinds of change do not count down. With a count of 2 the second arrival or
            // removal kills; later ones take the count below zero, so there is one kill per watch.
            if ((change.kind == Created || change.kind == Deleted) && --count == 0) {
                std::this_thread::sleep_for(delay);
                m_camera.SendKill();
            }
        });
    }

    Dice& m_dice;
    CameraDriver& m_camera;
    Album& m_album;
    std::map<std::string, std::int64_t>& m_figures;
    DWORD m_storedBalance = 0;
    // Measured anew at every start, so KillPhoto draws from the time that the latest photo took.
    Clock::duration m_photoTime{};
    Clock::duration m_exitTime{};
};

}  // namespace

void KillAtRandom(const Run& run, int kills) {
    Killer killer(run);
    killer.Begin();
    killer.StartAndTakePhoto();
    for (int done = 0; done < kills; ++done) {
        killer.KillOnce();
        killer.StartAndTakePhoto();
    }
    run.camera.Stop();
}

}  // namespace stress
