/*
 * Runs the camera and the `phone` tool as child processes that share one phone folder inside the
 * test's scratch folder. Variables points each program at that folder, and CommandFor picks the
 * program built beside the test. Keys, settings, registry and journal go through the tool, while
 * the camera itself is followed through the StateWatcher and its captured error output. Camera,
 * State and WaitForLog need an earlier LaunchCamera or StartCamera, as there is no camera or
 * watcher before that.
 */
#include "support/phone.h"

#include <algorithm>
#include <iostream>

namespace test {
namespace {

constexpr const char* kPhoneFolder = "phone";
constexpr const char* kAutoTestSwitch = R"(HKLM\Software\Ombrix\UnitTester\Camera\AutoTestEnable)";

Command CommandFor(const std::string& program, Command arguments) {
    arguments.insert(arguments.begin(), BuiltProgram(program));
    return arguments;
}

// Only the first two letters are tested, so HKLM and HKCU paths both pass unchanged, and a
// relative path must not begin with "HK".
std::string FullRegistryPath(const std::string& path) {
    return path.starts_with("HK") ? path : R"(HKLM\SOFTWARE\Ombrix\Camera\)" + path;
}

/// The end is what explains a failure; a sanitizer's report, too, is there.
std::string EndOf(const std::string& log) {
    constexpr std::size_t kShownBytes = 20'000;
    // A log of 25,000 bytes is cut at 5,000, and one of 300 is shown whole. Without the minimum
    // the subtraction would wrap round and substr would throw.
    return log.substr(log.size() - std::min(log.size(), kShownBytes));
}

}  // namespace

Phone::~Phone() {
    // The members still exist in this body, so the logs can be read before the folders go. TryTool
    // is used because Tool would add a failure of its own.
    if (testing::Test::HasFailure() && !m_cameras.empty()) {
        for (const Process& camera : m_cameras) {
            std::cerr << "--- debug output of camera " << camera.Id() << "\n" << EndOf(camera.Errors());
        }
        std::cerr << "--- journal\n" << EndOf(TryTool({"journal"}).output);
    }
}

Environment Phone::Variables(Environment added) const {
    // emplace leaves an existing entry alone, so a value that the caller added wins over these
    // defaults.
    added.emplace("CAMERA_DEVICE", ScratchPath(kPhoneFolder));
    added.emplace("CAMERA_HEADLESS", "1");
    return added;
}

testing::AssertionResult Phone::StartCamera(const Command& arguments, const Environment& added) {
    Process& camera = LaunchCamera(arguments, added);
    // Also stops when the camera ends, so that an early exit is reported at once and not after the
    // whole deadline.
    const bool settled = Eventually([&] { return !State().History("Activate").empty() || !camera.IsRunning(); });
    if (!camera.IsRunning()) {
        return testing::AssertionFailure() << "the camera ended with status " << *camera.Wait();
    }
    return settled ? State().WaitFor("Activate", 1) : testing::AssertionFailure() << "the camera reports nothing";
}

Process& Phone::LaunchCamera(const Command& arguments, const Environment& added) {
    SetRegistry(kAutoTestSwitch, 1);
    m_state.reset();  // first, so that the queue ends and takes an earlier camera's unread reports with it
    // Made before the camera starts, so that its first reports already have a reader.
    m_state = std::make_unique<StateWatcher>(Variables());
    Environment variables = Variables(added);
    variables.emplace("CAMERA_DEBUG", "1");
    // A list keeps its elements in place, so references from earlier launches stay valid when
    // another camera is added.
    return m_cameras.emplace_back(CommandFor("camera", arguments), variables);
}

RunResult Phone::RunSecondCamera(const Command& arguments) const {
    // Not added to m_cameras, so Camera and State still refer to the one launched before.
    return RunProcess(CommandFor("camera", arguments), Variables({{"CAMERA_DEBUG", "1"}}));
}

testing::AssertionResult Phone::StopCamera() {
    Camera().Signal(SIGTERM);
    const std::optional<int> status = Camera().Wait();
    // No status means that the deadline passed. The process is then still there, and its
    // destructor kills it.
    if (!status) {
        return testing::AssertionFailure() << "the camera does not end";
    }
    return testing::AssertionResult(*status == 0) << "the camera ended with status " << *status;
}

bool Phone::WaitForLog(const std::string& text) const {
    return Eventually([&] { return m_cameras.back().Errors().find(text) != std::string::npos; });
}

std::string Phone::Tool(const Command& arguments) const {
    return OutputOf(CommandFor("phone", arguments), Variables());
}

RunResult Phone::TryTool(const Command& arguments) const {
    return RunProcess(CommandFor("phone", arguments), Variables());
}

std::unique_ptr<Process> Phone::StartTool(const Command& arguments) const {
    return std::make_unique<Process>(CommandFor("phone", arguments), Variables());
}

void Phone::SetRegistry(const std::string& path, std::uint32_t number) const {
    Tool({"reg", "set", FullRegistryPath(path), "dword", std::to_string(number)});
}

void Phone::SetRegistry(const std::string& path, const std::string& text) const {
    Tool({"reg", "set", FullRegistryPath(path), "text", text});
}

std::string Phone::Registry(const std::string& path) const {
    return Tool({"reg", "get", FullRegistryPath(path)});
}

std::vector<std::string> Phone::Journal(const std::string& start) const {
    std::vector<std::string> lines = SplitLines(Tool({"journal"}));
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    return lines;
}

bool Phone::WaitForJournal(const std::string& start, std::size_t count) const {
    // Every poll runs the tool again, and more lines than asked for also satisfy it.
    return Eventually([&] { return Journal(start).size() >= count; });
}

std::filesystem::path Phone::HostPath(std::string path) const {
    const std::filesystem::path root = ScratchPath(kPhoneFolder) / "files";
    if (!std::filesystem::exists(root)) {
        Tool({"init"});
    }
    std::ranges::replace(path, '\\', '/');
    // "\My Documents" has become "/My Documents" here. Joined as it is, an absolute path would
    // replace the root, so relative_path drops the leading slash.
    return root / std::filesystem::path(path).relative_path();
}

std::vector<std::string> Phone::Files(const std::string& folder, const std::string& ending) const {
    const std::filesystem::path root = HostPath(folder);
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a missing folder gives an iterator at its end, and so an empty list
    // instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        std::string name = entry.path().lexically_relative(root);
        if (entry.is_regular_file(missing) && name.ends_with(ending)) {
            std::ranges::replace(name, '/', '\\');
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no defined order, so sorting makes the result comparable.
    std::ranges::sort(names);
    return names;
}

}  // namespace test
