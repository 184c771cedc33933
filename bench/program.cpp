// The rows that take the whole program: the camera runs on this process's phone, headless, and is watched from
// outside as a person or another program would. The waits that the camera's settings fix (its animations, the focus
// sound) are switched off by those settings; the mode's name shows for its shortest time, outside what is measured.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/modes/file_namer.h"
#include "bench/frames.h"
#include "bench/jpeg_peer.h"
#include "bench/programs.h"
#include "bench/rows.h"
#include "foundation/capture_codes.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/input.h"

namespace bench {
namespace {

using std::chrono::milliseconds;

constexpr const char* kPictureFolder = "My Documents/My Pictures";
constexpr const char* kClipFolder = "My Documents/My Videos";

/// Bits and values of the state variables.
constexpr unsigned kPreview = 0x2;
constexpr unsigned kRecording = 0x8;
constexpr unsigned kStill = 0x10;
constexpr unsigned kReview = 0x400;
constexpr unsigned kControlsHidden = 1;

constexpr unsigned kFiveMegapixelCode = 2048;
constexpr unsigned kShortestModeNameMs = 1000;
constexpr milliseconds kSettleTime{500};
/// Longer than the shutter sound, so that the next one does not wait for it.
constexpr milliseconds kSoundTime{500};
constexpr auto kPollPeriod = std::chrono::microseconds(500);

constexpr int kPercent = 100;
constexpr double kMillisecondsPerSecond = 1000;

int Repeats(int full) {
    constexpr int kQuickRepeats = 2;
    return Quick() ? kQuickRepeats : full;
}

milliseconds Stretch(milliseconds full) {
    constexpr milliseconds kQuick{1500};
    return Quick() ? kQuick : full;
}

/// Switches off what the settings time: the animations and the focus sound. The mode's name shows for its shortest
/// time. The photos are five megapixels, and not wide. The shutter sound stays on: switched off, it would make the
/// focus lock pause in silence instead; it plays beside the shot, and the shots are far enough apart for it to end.
void MakePhoneQuiet() {
    const struct {
        const char* path;
        unsigned value;
    } settings[] = {{"Common\\LaunchAniAmount", 0},
                    {"Common\\DisableCapAnimation", 1},
                    {"Common\\EnableAFSound", 0},
                    {"General\\Timer4ShowCamMode", kShortestModeNameMs},
                    {"General\\EnableWideScreenCapture", 0},
                    {"P1\\MainCamCaptSize", kFiveMegapixelCode}};
    for (const auto& setting : settings) {
        SetCameraValue(setting.path, setting.value);
    }
    Phone({"reg", "set", R"(HKLM\Software\Ombrix\UnitTester\Camera\AutoTestEnable)", "dword", "1"});
}

/// The camera, with its state variables watched from its start.
class Camera {
public:
    explicit Camera(const std::map<std::string, std::string>& variables = {}, const Command& arguments = {})
        : m_watch(std::make_unique<StateWatch>()), m_process(CommandOf(arguments), variables) {}

    ~Camera() {
        m_process.Signal(SIGTERM);
        m_process.Wait();
    }

    bool InReadyPreview() {
        return m_watch->WaitUntil("CurrentMode", kPreview) && m_watch->WaitUntil("OsdShowMode", kControlsHidden);
    }

    StateWatch& State() { return *m_watch; }
    Process& Program() { return m_process; }

private:
    static Command CommandOf(const Command& arguments) {
        Command command{BuiltProgram("camera")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    std::unique_ptr<StateWatch> m_watch;
    Process m_process;
};

std::map<std::string, std::string> PhotographSource() {
    return {{"CAMERA_SOURCE", Photograph().string()}};
}

void Press(platform::HardwareKey key) {
    platform::InjectKey(key, platform::KeyAction::Down);
    platform::InjectKey(key, platform::KeyAction::Up);
}

template <typename Condition>
bool PollUntil(Condition holds, milliseconds deadline = kDeadline) {
    const auto end = Clock::now() + deadline;
    while (!holds()) {
        if (Clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
    return true;
}

// Launch

/// The built-in scene's sky, at the top of the view.
bool ShowsScene(const platform::ViewImage& view) {
    constexpr POINT kSky{300, 30};
    constexpr DWORD kByte = 0xFF;
    constexpr DWORD kBrightBlue = 150;
    if (view.pixels.size() != PixelCount(platform::kViewSize)) {
        return false;
    }
    const DWORD pixel = view.pixels[kSky.y * platform::kViewSize.cx + kSky.x];
    const DWORD red = pixel >> 16 & kByte;
    const DWORD blue = pixel & kByte;
    return blue > kBrightBlue && blue > red;
}

void OursLaunch(benchmark::State& state) {
    MakePhoneQuiet();
    for (auto _ : state) {
        const auto start = Clock::now();
        Process camera({BuiltProgram("camera")});
        const bool shown = PollUntil([] { return ShowsScene(platform::RequestScreenshot()); });
        state.SetIterationTime(Seconds(Clock::now() - start));
        camera.Signal(SIGTERM);
        if (!shown || camera.Wait() != 0) {
            state.SkipWithError("the camera showed no preview, or did not end well");
            break;
        }
    }
}

void PeerLaunch(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        if (Run({"ffmpeg", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc2=s=800x480", "-frames:v", "1", "-f",
                 "null", "-"}) != 0) {
            state.SkipWithError("ffmpeg failed");
            break;
        }
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
}

// Capture

std::string Narrow(std::u16string_view text) {
    return {text.begin(), text.end()};
}

/// Where the camera puts its picture with this number, by the DCF rules.
std::filesystem::path PicturePath(int number) {
    constexpr int kFirstFolder = 100;
    constexpr int kFilesPerFolder = 500;
    char name[64];
    std::snprintf(name, sizeof name, "%03dMEDIA/IMAG%04d.jpg", kFirstFolder + (number - 1) / kFilesPerFolder, number);
    return HostPath(kPictureFolder) / name;
}

/// Takes the numbers as the camera would, and stores the same photograph under each.
void StorePictures(int count) {
    const std::filesystem::path original = HostPath(kPictureFolder) / "original.jpg";
    std::filesystem::create_directories(original.parent_path());
    std::ofstream(original, std::ios::binary)
        .write(reinterpret_cast<const char*>(PhotographJpeg(kFiveMegapixels).data()),
               static_cast<std::streamsize>(PhotographJpeg(kFiveMegapixels).size()));
    FileNamer namer;
    for (int i = 0; i < count; ++i) {
        std::string path = Narrow(namer.Next(FORMAT_JPEG).path);
        std::ranges::replace(path, '\\', '/');
        std::filesystem::create_hard_link(original, std::filesystem::path(std::getenv("CAMERA_DEVICE")) / "files" /
                                                        std::filesystem::path(path).relative_path());
    }
    std::filesystem::remove(original);
}

void OursCapture(benchmark::State& state, int stored) {
    MakePhoneQuiet();
    std::filesystem::remove_all(HostPath(kPictureFolder));
    StorePictures(stored);
    Camera camera(PhotographSource());
    if (!camera.InReadyPreview()) {
        state.SkipWithError("the camera did not start");
    }
    for (int number = stored + 1; state.KeepRunning(); ++number) {
        const std::filesystem::path picture = PicturePath(number);
        const auto start = Clock::now();
        Press(platform::HardwareKey::Capture);
        const bool written = PollUntil([&] { return std::filesystem::exists(picture); });
        state.SetIterationTime(Seconds(Clock::now() - start));
        const bool reviewed = camera.State().WaitUntil("CurrentMode", kStill | kReview);
        Press(platform::HardwareKey::Capture);
        if (!written || !reviewed || !camera.InReadyPreview()) {
            state.SkipWithError("no picture, or no way back to the preview");
            break;
        }
        std::this_thread::sleep_for(kSoundTime);
    }
    std::filesystem::remove_all(HostPath(kPictureFolder));
}

void PeerCapture(benchmark::State& state) {
    const ConstFrame frame = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420Planar).View();
    const std::filesystem::path path = HostPath("peer.jpg");
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!EncodeAndWrite(frame, kCameraQuality, path, Flush::Yes)) {
            state.SkipWithError("the peer could not write");
        }
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    std::filesystem::remove(path);
}

// Preview, background and suspension

/// The frames that the driver has left out so far, by the journal.
int DroppedFrames() {
    constexpr std::string_view kDropped = "driver dropped ";
    Process journal({BuiltProgram("phone"), "journal"}, {}, true);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(journal.Output(), buffer, sizeof buffer)) > 0;) {
        text.append(buffer, count);
    }
    journal.Wait();
    int dropped = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kDropped)) {
            dropped += std::stoi(line.substr(kDropped.size()));
        }
    }
    return dropped;
}

/// Watches the camera for a while: its share of one core, its memory and the frames that it left out meanwhile.
void Observe(benchmark::State& state, Camera& camera) {
    const int droppedBefore = DroppedFrames();
    const double processorBefore = camera.Program().ProcessorSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(Stretch(std::chrono::seconds(10)));
    const double seconds = Seconds(Clock::now() - start);
    state.SetIterationTime(seconds);
    state.counters["core_percent"] = kPercent * (camera.Program().ProcessorSeconds() - processorBefore) / seconds;
    state.counters["resident_MB"] = camera.Program().ResidentMegabytes();
    state.counters["peak_resident_MB"] = camera.Program().PeakResidentMegabytes();
    state.counters["dropped_frames"] = DroppedFrames() - droppedBefore;
}

void OursPreview(benchmark::State& state) {
    MakePhoneQuiet();
    Camera camera;
    if (!camera.InReadyPreview()) {
        state.SkipWithError("the camera did not start");
    }
    std::this_thread::sleep_for(kSettleTime);
    for (auto _ : state) {
        Observe(state, camera);
    }
}

/// In the background, or suspended, from the preview.
void OursAway(benchmark::State& state, const char* setting, const char* away, const char* back) {
    MakePhoneQuiet();
    Camera camera;
    if (!camera.InReadyPreview()) {
        state.SkipWithError("the camera did not start");
    }
    for (auto _ : state) {
        Phone({"set", setting, away});
        std::this_thread::sleep_for(kSettleTime);
        Observe(state, camera);
        Phone({"set", setting, back});
        if (!camera.InReadyPreview()) {
            state.SkipWithError("the camera did not come back");
            break;
        }
    }
}

// Recording

struct StreamFigures {
    double seconds = 0;
    double frames = 0;
    double frameRate = 0;
};

/// What ffprobe finds in the clip's video and sound.
std::map<std::string, StreamFigures> Probe(const std::filesystem::path& clip) {
    const std::string command =
        "ffprobe -v error -count_frames -show_entries "
        "stream=codec_type,duration,nb_read_frames,r_frame_rate -of csv=p=0 '" +
        clip.string() + "'";
    std::map<std::string, StreamFigures> streams;
    FILE* const output = popen(command.c_str(), "r");
    if (output == nullptr) {
        return streams;
    }
    char line[256];
    while (std::fgets(line, sizeof line, output) != nullptr) {
        std::istringstream fields(line);
        std::string type, rate, duration, frames;
        std::getline(fields, type, ',');
        std::getline(fields, rate, ',');
        std::getline(fields, duration, ',');
        std::getline(fields, frames, ',');
        StreamFigures figures;
        const std::size_t slash = rate.find('/');
        if (slash != std::string::npos && std::stod(rate.substr(slash + 1)) != 0) {
            figures.frameRate = std::stod(rate.substr(0, slash)) / std::stod(rate.substr(slash + 1));
        }
        figures.seconds = duration.empty() || duration == "N/A" ? 0 : std::stod(duration);
        figures.frames = frames.empty() || frames.starts_with("N/A") ? 0 : std::stod(frames);
        streams[type] = figures;
    }
    pclose(output);
    return streams;
}

std::filesystem::path NewestFile(const std::filesystem::path& folder) {
    std::filesystem::path newest;
    auto time = std::filesystem::file_time_type::min();
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() != ".ini" && entry.last_write_time() >= time) {
            time = entry.last_write_time();
            newest = entry.path();
        }
    }
    return newest;
}

void OursRecording(benchmark::State& state) {
    MakePhoneQuiet();
    Camera camera({}, {"/v"});
    if (!camera.InReadyPreview()) {
        state.SkipWithError("the camera did not start");
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        Press(platform::HardwareKey::Capture);
        const bool recording = camera.State().WaitUntil("CurrentMode", kRecording);
        std::this_thread::sleep_for(Stretch(std::chrono::minutes(1)));
        Press(platform::HardwareKey::Capture);
        const bool ended =
            camera.State().WaitUntil("CurrentMode", [](unsigned mode) { return (mode & kRecording) == 0; });
        state.SetIterationTime(Seconds(Clock::now() - start));
        const auto streams = Probe(NewestFile(HostPath(kClipFolder)));
        if (!recording || !ended || !streams.contains("video") || !streams.contains("audio")) {
            state.SkipWithError("no clip with picture and sound");
            break;
        }
        const StreamFigures& video = streams.at("video");
        const StreamFigures& audio = streams.at("audio");
        state.counters["dropped_frames"] = std::max(0.0, std::round(audio.seconds * video.frameRate) - video.frames);
        state.counters["sound_after_picture_ms"] = std::abs(audio.seconds - video.seconds) * kMillisecondsPerSecond;
        state.counters["seconds"] = video.seconds;
        Press(platform::HardwareKey::Capture);  // ends the review
        camera.InReadyPreview();
    }
}

// Touch

/// How many pixels of the view differ between two pictures of it.
std::size_t ChangedPixels(const platform::ViewImage& before, const platform::ViewImage& after) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < std::min(before.pixels.size(), after.pixels.size()); ++i) {
        changed += before.pixels[i] != after.pixels[i] ? 1 : 0;
    }
    return changed;
}

/// Taps, and waits until the screen differs from what it showed before in more than a few pixels.
bool TapAndSeeChange(benchmark::State& state, POINT point) {
    constexpr std::size_t kFewPixels = 100;
    const platform::ViewImage before = platform::RequestScreenshot();
    const auto start = Clock::now();
    platform::InjectTouch(point, platform::TouchAction::Down);
    platform::InjectTouch(point, platform::TouchAction::Up);
    const bool changed = PollUntil([&] { return ChangedPixels(before, platform::RequestScreenshot()) > kFewPixels; });
    state.SetIterationTime(Seconds(Clock::now() - start));
    return changed;
}

/// A screen of the settings that a command opens, and a tap on it. The menu has no state variable of its own.
struct TouchCase {
    const char* opening;
    std::optional<unsigned> openMode;
    POINT tap;
};

constexpr unsigned kControlPanel = 0x80000;
constexpr const char* kQuickPanel = "7122";
constexpr const char* kOpenMenu = "7002";
constexpr const char* kCloseMenu = "14000";

/// The quick settings' "All settings" opens the menu; the menu's arrow turns its page.
const TouchCase kOpenTheMenu{kQuickPanel, kPreview | kControlPanel, {474, 298}};
const TouchCase kTurnAPage{kOpenMenu, std::nullopt, {310, 430}};

/// Waits until the preview of a still picture is ready and the mode's name has gone, so that nothing but a tap changes
/// the screen.
void AwaitStillScreen(benchmark::State& state, Camera& camera) {
    if (!camera.InReadyPreview()) {
        state.SkipWithError("the camera did not start");
    }
    std::this_thread::sleep_for(milliseconds(kShortestModeNameMs) + kSettleTime);
}

/// What one screenshot of the unchanged preview costs: the observer's own share of the touch rows.
void OursScreenshot(benchmark::State& state) {
    MakePhoneQuiet();
    Camera camera(PhotographSource());
    AwaitStillScreen(state, camera);
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(platform::RequestScreenshot());
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
}

/// Each tap starts from a ready preview of a still picture, so that only the tap changes the screen.
void OursTouch(benchmark::State& state, const TouchCase& touch) {
    MakePhoneQuiet();
    Camera camera(PhotographSource());
    AwaitStillScreen(state, camera);
    for (auto _ : state) {
        Phone({"command", touch.opening});
        const bool opened = !touch.openMode || camera.State().WaitUntil("CurrentMode", *touch.openMode);
        std::this_thread::sleep_for(kSettleTime);
        const bool changed = TapAndSeeChange(state, touch.tap);
        std::this_thread::sleep_for(kSettleTime);
        Phone({"command", kCloseMenu});
        std::this_thread::sleep_for(kSettleTime);
        if (!opened || !changed || !camera.State().WaitUntil("CurrentMode", kPreview)) {
            state.SkipWithError("the screen did not change, or the menu did not open and close");
            break;
        }
    }
}

}  // namespace

void RegisterProgramBenchmarks() {
    const auto program = [](const char* name, auto function, auto... arguments) {
        return benchmark::RegisterBenchmark(name, function, arguments...)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    program("launch/ours", OursLaunch)->Iterations(Repeats(10));
    program("launch/peer", PeerLaunch)->Iterations(Repeats(10));
    program("capture/ours", OursCapture, 0)->Iterations(Repeats(20));
    program("capture/peer", PeerCapture)->Iterations(Repeats(20));
    program("capture-9000/ours", OursCapture, 9000)->Iterations(Repeats(20));
    program("menu/ours", OursTouch, kOpenTheMenu)->Iterations(Repeats(10));
    program("page/ours", OursTouch, kTurnAPage)->Iterations(Repeats(10));
    program("screenshot/ours", OursScreenshot)->Iterations(Repeats(30));
    program("preview/ours", OursPreview)->Iterations(1);
    program("recording/ours", OursRecording)->Iterations(1);
    program("background/ours", OursAway, "foreground", "other", "camera")->Iterations(1);
    program("suspended/ours", OursAway, "power", "suspend", "resume")->Iterations(1);
}

}  // namespace bench
