// A storage that fills, is protected or is pulled at a random byte of a capture.
#include <algorithm>

#include "app/camera_app.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/core/text.h"
#include "stress/campaigns/album.h"
#include "stress/campaigns/camera_driver.h"
#include "stress/campaigns/campaign.h"

namespace stress {
namespace {

using namespace std::chrono_literals;

constexpr auto kClipLength = 2500ms;
/// A press in the preview starts a clip only after its focus run, which may take its two-second time-out.
constexpr auto kStrayClipWait = 3s;
constexpr DWORD kCardStorage = 1;
constexpr int kPanoramaShots = 3;

// One kind of capture to spoil. A panorama needs three presses of the capture key, and a requested
// photo is first asked for by the other program.
struct Victim {
    const char* name;
    ProfileType type;
    int presses = 1;
    bool requested = false;
    bool atItsStop = false;  ///< The mishap comes just as the capture key stops the clip.
};

constexpr Victim kVictims[] = {
    {"a photo", ProfileType::Photo},
    {"a requested photo", ProfileType::Photo, 1, true},
    {"a burst", ProfileType::Burst},
    {"a sport series", ProfileType::Sport},
    {"a panorama", ProfileType::Panorama, kPanoramaShots},
    {"a clip", ProfileType::Video},
    {"a clip's stop", ProfileType::Video, 1, false, true},
};

// An armed mishap stays in the hardware's state until it strikes, so none there means that it has
// struck. Where a trial takes the card out or sets the free space to 0 instead, nothing is armed
// and this holds at once.
bool MishapHasHappened() {
    return !platform::ReadHardware().mishap;
}

/// One start of the camera: a capture that succeeds, the same with the mishap, and a photo after it.
class StorageTrial {
public:
    explicit StorageTrial(const Run& run)
        : m_run(run),
          m_camera(run.camera),
          m_victim(run.dice.Pick(kVictims)),
          m_mishap(m_victim.atItsStop ? run.dice.Pick({"full", "protected", "out", "pulled"})
                                      : run.dice.Pick({"full", "protected", "pulled"})) {}

    // The undisturbed capture comes first because its size limits where the mishap may fall: after
    // 1,000,000 bytes, the bound for the dice is 900,000. The saves are counted after it, so that
    // the difference given to Judge covers the spoilt capture alone.
    void Perform() {
        Trace("storage " + m_mishap + " in " + m_victim.name);
        Prepare();
        const std::uintmax_t bytes = CaptureUndisturbed();
        const std::size_t savesLogged = CountLoggedSaves();

        if (m_victim.atItsStop) {
            StopIntoMishap();
        } else {
            // No two captures are of the same size, and the mishap has to fall within the next.
            SetDevice("mishap", m_mishap + "," + std::to_string(m_run.dice.Below(bytes * 9 / 10)));
            CaptureIntoMishap();
        }
        Judge(CountLoggedSaves() - savesLogged);

        Recover();
        ++m_run.figures["mishaps"];
        ++m_run.figures["mishaps: storage " + m_mishap];
        ++m_run.figures[std::string("mishaps in ") + m_victim.name];
        if (m_victim.atItsStop) {
            ++m_run.figures["mishaps at a clip's stop: storage " + m_mishap];
        }
    }

private:
    bool Records() const { return IsRecordingType(m_victim.type); }

    void Prepare() {
        SetDevice("card", "in");
        m_camera.Start({"/i"});
        // Main memory can fill but can't be taken out, so it is chosen only for "full", and then
        // half the time. The other mishaps need the card.
        ChooseStorage(m_run.dice.OneIn(2) && m_mishap == "full" ? kMainMemoryStorage : kCardStorage);
        m_camera.Select(m_victim.type);
        if (Records()) {
            m_camera.ChooseClipFormat(m_run.dice.Pick(kClipFormats));
        }
    }

    // The command doesn't say which storage is wanted, so success is read from SaveLocation.
    // Nothing is sent if the right one is already chosen.
    void ChooseStorage(DWORD index) {
        const auto isChosen = [&] { return m_camera.State("SaveLocation") == index; };
        if (!isChosen()) {
            m_camera.Insist(
                "another storage", [this] { m_camera.Command(IDC_CMD_STORAGE); }, isChosen);
        }
    }

    // Waits for the preview between presses but not after the last one, whose outcome differs by
    // caller. With three presses the loop runs twice; with one it doesn't run, and for a clip that
    // single press starts the recording.
    void Shoot() {
        for (int press = 1; press < m_victim.presses; ++press) {
            m_camera.Capture();
            m_camera.Await("the preview for the next shot", [this] { return m_camera.InMode(MODE_PREVIEW); });
        }
        m_camera.Capture();
    }

    /// Gives the bytes that it took.
    std::uintmax_t CaptureUndisturbed() {
        Shoot();
        if (Records()) {
            m_camera.Pause(kClipLength);
            m_camera.EndRecording();
        }
        m_camera.Await("the review", [this] { return m_camera.InMode(MODE_REVIEW); });
        m_camera.ReturnToPreview();

        // Reading the album here also keeps these files out of the next Update, where Judge
        // expects to find only what the spoilt capture left.
        const std::vector<MediaFile> files = m_run.album.Update();
        Require(!files.empty(), "an undisturbed capture gave no file");
        RequireWhole(files);
        std::uintmax_t bytes = 0;
        for (const MediaFile& file : files) {
            bytes += file_size(file.path);
        }
        return bytes;
    }

    void CaptureIntoMishap() {
        if (m_victim.requested) {
            Request();
        }
        Shoot();
        m_camera.Await("the mishap", MishapHasHappened);
        // The removal is announced after the storage has failed, since this message tells of a
        // device that is already gone.
        if (m_mishap == "pulled") {
            platform::BroadcastDeviceChange(DBT_DEVICEREMOVECOMPLETE, u"DSK1:");
        }
        if (Records()) {
            m_camera.Await("the recording to stop", [this] { return !m_camera.InMode(MODE_REC_VIDEO); });
            m_camera.Ping();
            Require(!m_camera.InMode(MODE_REVIEW), "a clip that failed is shown for review");
        } else {
            // Looks at the modes seen so far and not at the present one, so a notice that has
            // already closed still counts.
            m_camera.Await("a notice", [this] { return (m_camera.ModesSeen() & MODE_MSGBOX) != 0; });
        }
    }

    /// The mishap, and at once the press of the capture key that stops the clip. The clip's file fails as it is
    /// closed at the latest, and the clip has to end as one that failed: the storage's notice where there is one, no
    /// review, and no further clip from that press.
    void StopIntoMishap() {
        Shoot();
        // The clip runs for 1250 ms and up to 1250 ms more, so the stop falls at a varying point
        // of the recording.
        m_camera.Pause(kClipLength / 2 + m_run.dice.UpTo(kClipLength / 2));
        if (m_mishap == "out") {
            SetDevice("card", "out");
        } else if (m_mishap == "full" && m_run.dice.OneIn(2)) {
            SetDevice("free-space", "0");
        } else {
            // The 0 stands where Perform puts a random byte count, so the mishap doesn't wait for
            // more of the clip to be written.
            SetDevice("mishap", m_mishap + ",0");
        }
        PressKey("capture");
        m_camera.Await("the mishap", MishapHasHappened);
        if (m_mishap == "pulled") {
            platform::BroadcastDeviceChange(DBT_DEVICEREMOVECOMPLETE, u"DSK1:");
        }
        // A review ends the wait too, though it is wrong here: the check below then names the
        // failure at once, where the wait would otherwise run out.
        m_camera.Await("the end of the clip", [this] {
            return !m_camera.InMode(MODE_REC_VIDEO) && m_camera.InMode(MODE_PREVIEW | MODE_MSGBOX | MODE_REVIEW);
        });
        Require(!m_camera.InMode(MODE_REVIEW), "a clip that failed at its stop is shown for review");
        if (m_mishap == "protected") {
            m_camera.Await("the notice of the protected card", [this] { return m_camera.InMode(MODE_MSGBOX); });
        }
        // A good trial spends the whole three seconds here. A shorter wait than the focus run's
        // two seconds could end before a stray clip begins.
        Require(!m_camera.Waited(kStrayClipWait, [this] { return m_camera.InMode(MODE_REC_VIDEO | MODE_REVIEW); }),
                "the press that stopped a clip that failed starts another, or a review");
    }

    void Request() {
        CAPTUREREQUIRE record{.nFileType = FORMAT_JPEG, .nResolution = SIZE_2592x1944};
        CopyText(record.szSaveFolder, m_camera.State("SaveLocation") == kCardStorage ? u"\\Storage Card" : u"");
        Require(m_camera.OtherProgram().Send(record, RequestForm::Long), "the request is refused");
        // Compared as a whole, because the plain preview, in which the camera stood before the
        // request, must not pass for the request's own.
        m_camera.Await("the request's preview",
                       [this] { return m_camera.State("CurrentMode") == (MODE_PREVIEW | MODE_IPC); });
    }

    // A file without a line in the log is allowed, but not the reverse: three logged saves with
    // two files fail. A photo or series may leave fewer files than it would have, even none, as
    // long as those that are there are whole. A clip spoilt midway is checked only when the
    // storage filled and a file was kept.
    void Judge(std::size_t savesLogged) {
        const std::vector<MediaFile> files = m_run.album.Update();
        Require(savesLogged <= files.size(), "the log tells of more saved pictures than there are");
        if (!Records()) {
            RequireWhole(files);
        } else if (m_victim.atItsStop) {
            // What was written before the stop plays, and stays where it is.
            Require(files.size() == 1 && files.front().playingTime > 0ms, "a clip that failed at its stop is lost");
            RequireWhole(files);
        } else if (m_mishap == "full" && !files.empty()) {
            Require(files.front().playingTime > 0ms, "a clip is kept of which nothing plays");
        }
        if (m_victim.requested) {
            m_camera.Command(IDC_CMD_AS_IPC_ACCEPT);
            SendMessage(FindWindow(kMainWindowClass), VqM_CANCEL_REQUIRE);
            // Must stay a reference: the requester's window fills the optional during the wait,
            // and a copy would remain as it was before.
            const std::optional<Reply>& reply = m_camera.OtherProgram().LastReply();
            m_camera.Await("the reply", [&] { return reply.has_value(); });
            Require(reply->status != RequestStatus::Captured, "a photo that failed is answered as captured");
        }
    }

    // Undoes both ways of spoiling the storage before the camera is used again. The photo shows
    // that the same run still works after the mishap; a requested trial goes straight to the stop.
    // The album is read last, so that files finished during the stop are checked too.
    void Recover() {
        SetDevice("free-space", "host");
        SetDevice("card", "in");
        if (!m_victim.requested) {
            m_camera.ReturnToPreview();
            m_camera.Select(ProfileType::Photo);
            m_camera.TakePhoto();
        }
        m_camera.Stop();
        RequireWhole(m_run.album.Update());
    }

    // Counts over the log as a whole, so one call means little by itself; Perform takes the
    // difference of two.
    std::size_t CountLoggedSaves() {
        return std::ranges::count_if(test::SplitLines(m_camera.Instance().Errors()),
                                     [](const std::string& line) { return line.find("Save Image OK") != line.npos; });
    }

    const Run& m_run;
    CameraDriver& m_camera;
    // Must be declared before m_mishap: members are initialized in this order, and the choice of
    // the mishap reads the victim.
    const Victim m_victim;
    const std::string m_mishap;
};

}  // namespace

// Each round makes a new trial, and with it a new throw for victim and mishap and a new start of
// the camera.
void BreakStorage(const Run& run, int mishaps) {
    for (int done = 0; done < mishaps; ++done) {
        StorageTrial(run).Perform();
    }
}

}  // namespace stress
