// Everything that can happen to the camera, in any order. Afterwards it still has to take a photo.
#include <numeric>
#include <set>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "osd/control_ids.h"
#include "phone/commands.h"
#include "platform/core/file_system.h"
#include "platform/core/text.h"
#include "platform/devices/contact_chooser.h"
#include "platform/window/display.h"
#include "platform/window/message_box.h"
#include "stress/campaigns/album.h"
#include "stress/campaigns/camera_driver.h"
#include "stress/campaigns/campaign.h"

namespace stress {
namespace {

using namespace std::chrono_literals;

constexpr std::u16string_view kCallCount = u"System\\State\\Phone\\Active Call Count";
constexpr DWORD kProfileTypes = static_cast<DWORD>(ProfileType::Last) + 1;
constexpr std::size_t kMostInstances = 3;
constexpr const char* kPosition = "48.1,11.5";
/// Whether a return to the view asks for the storage, until it has been checked once.
constexpr std::u16string_view kStoragePrompt = u"General\\EnableStorageCardPlugInMsg";
constexpr auto kShortestClip = 500ms;
/// How long a person may take before the next press.
constexpr auto kLongestHesitation = 300ms;
/// How long the camera may take to follow a press before the steering tries again.
constexpr auto kSteeringPatience = 2s;
/// A press of the focus key posts its capture only when the camera has waited a second for a long press, and the
/// focus run that this capture begins may take its two-second time-out before it captures once more.
constexpr auto kFocusPressAftermath = 3s;
constexpr auto kModeNameShown = static_cast<DWORD>(OsdShowMode::Normal);
constexpr auto kControlsHidden = static_cast<DWORD>(OsdShowMode::AutoHide);
constexpr const char* kSwitches[] = {"/i", "/v", "/m", "/pa", "/p", "/t", "/b", "/s", "/g", "/1vs", "/c", "/a", ""};

struct IdRange {
    UINT first;
    UINT last;
};

/// With their gaps, so ids that nothing has come too.
constexpr IdRange kCommandRanges[] = {
    {IDC_CMD_NEXT_CAPTURE_MODE, IDC_CMD_TEMPLATE_FIRST + 3},
    {IDC_CMD_VIDEO_FORMAT_8, IDC_CMD_VIDEO_FORMAT_4096},
    {IDC_CMD_EXIT, IDC_CMD_OPEN_CONTROL_PANEL},
    {IDC_CPANEL_SLOT, IDC_COMBO_BOTTOM},
    {IDC_CMD_CLOSE_MENU, IDC_MENU_SEPARATOR},
    {IDC_MENU_ITEM, IDC_MENU_ADJ_MINUS},
    {IDC_MSGBOX_ENTRY, IDC_MSGBOX_BAR},
    {IDC_MSGBOX_BUTTON, IDC_MSGBOX_DONT_SHOW},
};

/// These open the doors to the other states, so they come more often.
constexpr UINT kMainCommands[] = {
    IDC_CMD_CAPTURE,       IDC_CMD_STOPCAPTURE,     IDC_CMD_BACKTOPREVIEW,   IDC_CMD_MENU,
    IDC_CMD_CLOSE_MENU,    IDC_CMD_CONTROL_PANEL_1, IDC_CMD_CONTROL_PANEL_2, IDC_CMD_AS_DELETE,
    IDC_CMD_AS_SEND,       IDC_CMD_REVIEW_NEXT,     IDC_CMD_STORAGE,         IDC_CMD_SWITCH_CAMERA,
    IDC_CMD_SELFTIMER_OFF, IDC_CMD_RESOLUTION,      IDC_CMD_NEXT_TEMPLATE,   IDC_CMD_FORCE_STOP_CAPTURE,
};

struct Circumstance {
    const char* name;
    const char* usual;
    std::vector<const char*> unusual;
};

/// The camera does little while these are unusual, so they never stay so for long.
const Circumstance kObstacles[] = {
    {"foreground", "camera", {"other"}},
    {"start-menu", "closed", {"open"}},
    {"power", "resume", {"suspend"}},
};

const Circumstance kSurroundings[] = {
    {"card", "in", {"out", "out", "protected"}},
    {"power", "ac", {"battery", "battery", "battery", "battery", "low"}},
    {"gps", kPosition, {"none"}},
    {"light", "bright", {"low"}},
    {"focus", "ok", {"fail"}},
    {"orientation", "1", {"0", "2", "3"}},
    {"tilt", "-1000,0,0", {"0,-1000,0", "500,500,700"}},
    {"rotation", "0", {"90", "270"}},
};

class EventStorm {
public:
    explicit EventStorm(const Run& run) : m_dice(run.dice), m_camera(run.camera), m_figures(run.figures) {}

    /// Half of the phones keep their sounds and animations, whose threads are part of what is attacked.
    void Begin() {
        SetMakerValue(kStoragePrompt, m_dice.Below(3U));
        SetMakerValue(u"P1\\MainCamCaptSize", m_dice.Pick<DWORD>({SIZE_640x480, SIZE_1280x960, SIZE_2592x1944}));
        SetMakerValue(u"P9\\MainCamCaptSize", SIZE_640x480);
        if (m_dice.OneIn(2)) {
            SetMakerValue(u"General\\DisableShutterSound", 0);
            SetMakerValue(u"Common\\DisableCapAnimation", 0);
            SetMakerValue(u"Common\\LaunchAniAmount", 2);
        }
        SetDevice("gps", kPosition);
    }

    /// The dice decide what happens and when, never the camera: only so does a seed give the same events again.
    void SendOne() {
        KeepRunning(m_dice.Pick(kSwitches));
        ++m_figures["events"];
        ++m_figures["events in profile type " + std::to_string(m_camera.State("CurrentCaptureMode"))];
        (this->*ChooseKind())();
        if (m_obstacle != nullptr && m_dice.OneIn(4)) {
            RemoveObstacle();
        }
        // Events come in bunches, and now and then there is time for a shot or a timer.
        m_camera.Pause(m_dice.UpTo(m_dice.OneIn(25) ? 800ms : m_dice.OneIn(2) ? 50ms : 0ms));
        if (m_dice.OneIn(4)) {
            m_camera.Ping();
        }
    }

    void CalmDown() {
        Trace("calm down");
        m_camera.Await("the second starts to end", [this] { return m_camera.RunningInstances() <= 1; });
        RemoveObstacle();
        for (const Circumstance& circumstance : kSurroundings) {
            Set(circumstance.name, circumstance.usual);
        }
        WriteRegDword(kCallCount, 0);
        Do(phone::Touch, "touch", {"0", "0", "up"});
        Do(phone::PressKey, "key", {"focus", "up"});
        // Without this, an earlier press's capture could start a recording amid the presses that follow.
        if (std::exchange(m_focusPressed, false)) {
            m_camera.Ping();
            m_camera.Pause(kFocusPressAftermath);
        }
    }

    /// Whatever is open, and also when an earlier event still ends the program.
    void TakePhotoSomehow() {
        std::vector<std::filesystem::path> known = ListMediaFiles();
        const auto hasPhoto = [&] {
            const auto earlier = std::exchange(known, ListMediaFiles());
            return IsPhotoProfile() && std::ranges::any_of(known, [&](const std::filesystem::path& file) {
                       return IsPicture(file) && !std::ranges::binary_search(earlier, file);
                   });
        };
        m_camera.Await("a photo after the events", [&] {
            SteerToPreview(ProfileType::Photo);
            Do(phone::PressKey, "key", {"capture"});
            return m_camera.Waited(2s, hasPhoto);
        });
    }

    /// From whatever state the events left, with a review that waits for its answer.
    void ReviewNewClip() {
        const auto stepOrGiveUp = [this](const char*, const std::function<bool()>& holds) {
            return m_camera.Waited(kSteeringPatience, holds);
        };
        m_camera.Await("a clip under review", [&] {
            SteerToPreview(ProfileType::Video);
            m_camera.Command(IDC_CMD_REVIEW_NO_TIMEOUT);
            return m_camera.Waited(kSteeringPatience, [this] { return IsInPreview(ProfileType::Video); }) &&
                   RecordWithEnter(stepOrGiveUp) &&
                   m_camera.Waited(kSteeringPatience, [this] { return IsReviewing(); });
        });
    }

    /// Play, and when the player has gone, Enter keeps the clip; in the preview that follows two more presses of
    /// Enter have to make a new clip, which is then reviewed.
    void PlayReviewedClipAndRecordAgain() {
        m_camera.MarkReports();
        // The command that a tap on Play sends, wherever the layout has put the button.
        m_camera.PostCommand(IDC_OSD_DETAIL_VIEW_2);
        m_camera.Await("the review after the video player", [this] {
            return m_camera.ReportedSinceMark("Activate", {0, 1}) && IsReviewing();
        });
        m_camera.Pause(m_dice.UpTo(kLongestHesitation));
        m_camera.MarkReports();
        Do(phone::PressKey, "key", {"capture"});
        // The mode's name shows first, and a capture key that comes meanwhile is dropped.
        m_camera.Await("the preview after the video player", [this] {
            return IsInPreview(ProfileType::Video) &&
                   m_camera.ReportedSinceMark("OsdShowMode", {kModeNameShown, kControlsHidden});
        });
        m_camera.Pause(m_dice.UpTo(kLongestHesitation));
        RecordWithEnter([this](const char* what, const std::function<bool()>& holds) {
            m_camera.Await(std::string(what) + " after the video player", holds);
            return true;
        });
        m_camera.Await("the review of the clip after the video player", [this] { return IsReviewing(); });
        ++m_figures["clips recorded after the video player"];
    }

    bool WasCutOff(const MediaFile& file) const { return m_cutOffClips.contains(file.path); }

private:
    using Kind = void (EventStorm::*)();

    Kind ChooseKind() {
        static constexpr std::pair<int, Kind> kWeights[] = {
            {24, &EventStorm::PressCapture},
            {32, &EventStorm::PressOtherKey},
            {50, &EventStorm::Touch},
            {30, &EventStorm::AnyCommand},
            {28, &EventStorm::MainCommand},
            {8, &EventStorm::SwitchProfile},
            {2, &EventStorm::StartAgain},
            {3, &EventStorm::Request},
            {2, &EventStorm::CancelRequest},
            {2, &EventStorm::Call},
            {14, &EventStorm::ChangeSurroundings},
            {4, &EventStorm::RaiseObstacle},
            {1, &EventStorm::PlayAndRecordAgain},
        };
        int roll = m_dice.Below(std::accumulate(std::begin(kWeights), std::end(kWeights), 0,
                                                [](int sum, const auto& kind) { return sum + kind.first; }));
        return std::ranges::find_if(kWeights, [&roll](const auto& kind) { return (roll -= kind.first) < 0; })->second;
    }

    void PressCapture() { PressKey(m_dice.Pick({"capture", "capture", "capture", "focus"})); }

    void PressOtherKey() { PressKey(m_dice.OneIn(30) ? "power" : m_dice.Pick({"up", "down", "left", "right"})); }

    void PressKey(const char* key) {
        const char* action = m_dice.Pick({"", "", "", "down", "up"});
        m_focusPressed |= std::string_view(key) == "focus" && std::string_view(action) != "up";
        Do(phone::PressKey, "key", {key}, action);
    }

    void Touch() {
        const test::Command point{std::to_string(m_dice.Below(platform::kViewSize.cx)),
                                  std::to_string(m_dice.Below(platform::kViewSize.cy))};
        Do(phone::Touch, "touch", point, m_dice.Pick({"", "", "", "", "", "down", "move", "up"}));
    }

    void AnyCommand() {
        const IdRange range = m_dice.Pick(kCommandRanges);
        const UINT id = range.first + m_dice.Below(range.last - range.first + 1);
        Post(WM_COMMAND, MAKELONG(id, m_dice.OneIn(5) ? m_dice.Below(kProfileTypes + 2) : 0));
    }

    void MainCommand() { Post(WM_COMMAND, m_dice.Pick(kMainCommands)); }

    void SwitchProfile() { Post(WM_COMMAND, IDC_CMD_SELECT_MODE_BY_TYPE + m_dice.Below(kProfileTypes)); }

    void StartAgain() {
        const std::string commandLine = m_dice.Pick(kSwitches);
        m_camera.Await("a second start to end", [this] { return m_camera.RunningInstances() < kMostInstances; });
        m_camera.Launch({commandLine});
        ++m_figures["second starts"];
    }

    void Request() {
        const auto type = static_cast<ProfileType>(m_dice.Below(kProfileTypes));
        const bool records = IsRecordingType(type);
        CAPTUREREQUIRE record{
            .nDestinationMode = static_cast<DWORD>(type),
            .nFileType = records ? m_dice.Pick<DWORD>({FORMAT_MP4, FORMAT_3GP, FORMAT_AVI}) : FORMAT_JPEG,
            .nResolution = m_dice.Pick<DWORD>({SIZE_176x144, SIZE_320x240, SIZE_640x480}),
            .dwVideoLimitSize = records ? m_dice.Pick<DWORD>({0, 2, 50000}) : 0,
            .dwAllowChangeParams = m_dice.Below(2U * ALLOW_CHANGE_STORAGE),
            .dwCaptureFlag = m_dice.Below(2U * CAPTURE_WIDE_SCREEN)};
        CopyText(record.szSaveFolder, m_dice.Pick({u"", u"\\My Documents", u"\\Storage Card"}));
        const RequestForm form = m_dice.Pick({RequestForm::First, RequestForm::Short, RequestForm::Long});
        Trace("request of type " + std::to_string(record.nDestinationMode));
        m_figures["requests accepted"] += m_camera.OtherProgram().Send(record, form) ? 1 : 0;
    }

    void CancelRequest() { Post(VqM_CANCEL_REQUIRE, 0); }

    void Call() {
        const bool inCall = m_dice.OneIn(3);
        Trace(inCall ? "call" : "no call");
        WriteRegDword(kCallCount, inCall ? 1 : 0);
    }

    void ChangeSurroundings() {
        const Circumstance& circumstance = kSurroundings[m_dice.Below(std::size(kSurroundings))];
        Set(circumstance.name, m_dice.OneIn(2) ? circumstance.usual : Unusual(circumstance));
    }

    void RaiseObstacle() {
        RemoveObstacle();
        m_obstacle = &kObstacles[m_dice.Below(std::size(kObstacles))];
        Set(m_obstacle->name, Unusual(*m_obstacle));
    }

    void RemoveObstacle() {
        if (const Circumstance* obstacle = std::exchange(m_obstacle, nullptr)) {
            Set(obstacle->name, obstacle->usual);
            Set("foreground", "camera");
        }
    }

    const char* Unusual(const Circumstance& circumstance) {
        return circumstance.unusual[m_dice.Below(circumstance.unusual.size())];
    }

    /// Some events end the program, as they should.
    void KeepRunning(const std::string& commandLine) {
        if (m_camera.RunningInstances() == 0) {
            Set("power", "ac");
            m_camera.Launch({commandLine});
            m_camera.Await("the camera's window",
                           [this] { return FindWindow(kMainWindowClass) || m_camera.RunningInstances() == 0; });
            ++m_figures["starts"];
        }
    }

    bool IsPhotoProfile() const { return ProfileType{m_camera.State("CurrentCaptureMode")} == ProfileType::Photo; }

    void SteerToPreview(ProfileType type) {
        KeepRunning("/i");
        // It waits for a person, who would leave it with Cancel.
        if (const HWND chooser = FindWindow(kContactChooserClass)) {
            Trace("cancel the contact chooser");
            PostMessage(chooser, WM_CLOSE);
        }
        if (!FindWindow(platform::kDialogClass)) {
            Set("foreground", "camera");
        }
        if (m_camera.InMode(MODE_MSGBOX)) {
            m_camera.AnswerMessageBox();
        }
        Post(VqM_CANCEL_REQUIRE, 0);
        // Back to the preview also leaves the action screen, which has let the camera go.
        for (const UINT id : {IDC_CMD_STOPCAPTURE, IDC_CMD_CANCEL_SELFTIMER, IDC_CMD_CLOSE_MENU,
                              IDC_CMD_CLOSE_CONTROL_PANEL, IDC_CMD_SELFTIMER_OFF, IDC_CMD_BACKTOPREVIEW}) {
            m_camera.Command(id);
        }
        if (ProfileType{m_camera.State("CurrentCaptureMode")} != type) {
            m_camera.Command(IDC_CMD_SELECT_MODE_BY_TYPE + static_cast<UINT>(type));
        }
    }

    void PlayAndRecordAgain() {
        Trace("play a clip, and record again");
        CalmDown();
        // Its question would take the presses of Enter that are meant for the recording.
        const DWORD storagePrompt = ReadRegDwordOr(MakerPath(kStoragePrompt), 0);
        SetMakerValue(kStoragePrompt, 0);
        ReviewNewClip();
        PlayReviewedClipAndRecordAgain();
        SetMakerValue(kStoragePrompt, storagePrompt);
    }

    /// Enter begins a clip and, once it has pictures, ends it. `follows` waits for the camera, and may give up.
    bool RecordWithEnter(const std::function<bool(const char* what, const std::function<bool()>& holds)>& follows) {
        const std::vector<std::filesystem::path> before = ListMediaFiles();
        Do(phone::PressKey, "key", {"capture"});
        if (!follows("a recording from Enter", [this] { return m_camera.InMode(MODE_REC_VIDEO); })) {
            return false;
        }
        m_camera.Pause(kShortestClip + m_dice.UpTo(kShortestClip));
        // A limit that the events have set may have ended it, and Enter would then leave the review.
        if (m_camera.InMode(MODE_REC_VIDEO)) {
            Do(phone::PressKey, "key", {"capture"});
        }
        return follows("a new clip from the next Enter", [&] {
            return !m_camera.InMode(MODE_REC_VIDEO) && std::ranges::any_of(ListMediaFiles(), [&](const auto& file) {
                return !IsPicture(file) && !std::ranges::binary_search(before, file);
            });
        });
    }

    bool IsInPreview(ProfileType type) const {
        return ProfileType{m_camera.State("CurrentCaptureMode")} == type &&
               m_camera.State("CurrentMode") == MODE_PREVIEW;
    }

    bool IsReviewing() const { return m_camera.State("CurrentMode") == (MODE_IDLE | MODE_REVIEW); }

    void Post(UINT message, DWORD wParam) {
        Do(phone::Post, "post", {std::to_string(message), std::to_string(wParam), "0"});
    }

    void Set(const std::string& name, const std::string& value) {
        const auto clip = name == "card" ? platform::HostPathOf(ReadRegStringOr(kEncodeVdoPath)) : std::nullopt;
        if (clip && value != "in") {
            m_cutOffClips.insert(*clip);
        }
        Do(phone::Set, "set", {name, value});
    }

    /// A call of the `phone` tool, which the log shows as one would type it.
    static void Do(void (*call)(phone::Arguments), std::string line, test::Command words,
                   const std::string& optionalWord = {}) {
        if (!optionalWord.empty()) {
            words.push_back(optionalWord);
        }
        for (const std::string& word : words) {
            line += " " + word;
        }
        Trace(line);
        try {
            call(words);
        } catch (const phone::CouldNot&) {
            Trace("    the camera has no window");
        }
    }

    Dice& m_dice;
    CameraDriver& m_camera;
    std::map<std::string, std::int64_t>& m_figures;
    const Circumstance* m_obstacle = nullptr;
    /// They were being recorded when the card was pulled or protected, so nobody could finish them.
    std::set<std::filesystem::path> m_cutOffClips;
    /// Since the last calm-down, so that only a storm that pressed the focus key waits for what its presses post.
    bool m_focusPressed = false;
};

/// Every picture and clip has to decode once the camera has ended.
void StopAndJudgeFiles(const Run& run, const EventStorm& storm) {
    if (run.camera.RunningInstances() != 0) {
        run.camera.Stop();
    }
    std::vector<MediaFile> files = run.album.Update();
    run.figures["clips cut off with their card"] +=
        std::erase_if(files, [&](const MediaFile& file) { return !file.IsWhole() && storm.WasCutOff(file); });
    RequireWhole(files);
    for (const MediaFile& file : files) {
        ++run.figures[IsPicture(file.path) ? "pictures decoded" : "clips decoded"];
    }
}

}  // namespace

void SendRandomEvents(const Run& run, int events) {
    EventStorm storm(run);
    storm.Begin();
    for (int sent = 0; sent < events; ++sent) {
        storm.SendOne();
    }
    storm.CalmDown();
    storm.TakePhotoSomehow();
    StopAndJudgeFiles(run, storm);
}

void PlayClipsAndRecordAgain(const Run& run, int tries) {
    EventStorm storm(run);
    storm.Begin();
    SetMakerValue(kStoragePrompt, 0);
    storm.ReviewNewClip();
    for (int tried = 0; tried < tries; ++tried) {
        storm.PlayReviewedClipAndRecordAgain();
    }
    StopAndJudgeFiles(run, storm);
}

}  // namespace stress
