// Drives the real programs from outside, as a person with a shell would.
#pragma once

#include <filesystem>
#include <list>
#include <memory>

#include "support/process.h"
#include "support/state_watcher.h"

namespace test {

/// A new, headless phone of its own. A call of the `phone` tool that does not succeed fails the test, and a test that
/// has failed prints the camera's debug output and the journal.
class Phone {
public:
    Phone() = default;
    ~Phone();

    /// The variables that make a program run on this phone, and the added ones.
    Environment Variables(Environment added = {}) const;

    // The camera

    /// Starts the camera, with its state variables watched, and waits until it reports that it is active.
    [[nodiscard]] testing::AssertionResult StartCamera(const Command& arguments = {}, const Environment& added = {});
    /// The same without waiting, for a start that is to be refused or to stop at a message box.
    Process& LaunchCamera(const Command& arguments = {}, const Environment& added = {});
    /// Runs a further instance to its end.
    RunResult RunSecondCamera(const Command& arguments = {}) const;
    /// Closes the camera by SIGTERM; succeeds when it ends with status 0.
    [[nodiscard]] testing::AssertionResult StopCamera();

    bool HasRunningCamera() { return !m_cameras.empty() && Camera().IsRunning(); }

    /// The camera that was started last, and what it has reported.
    Process& Camera() { return m_cameras.back(); }
    StateWatcher& State() { return *m_state; }
    /// Waits until its debug output holds the text.
    [[nodiscard]] bool WaitForLog(const std::string& text) const;

    // The `phone` tool

    /// Any call; gives the output without its last line end.
    std::string Tool(const Command& arguments) const;
    /// A call that may fail.
    RunResult TryTool(const Command& arguments) const;
    /// A call that runs beside the test, such as "request".
    std::unique_ptr<Process> StartTool(const Command& arguments) const;

    void Key(const std::string& key) const { Tool({"key", key}); }
    void KeyDown(const std::string& key) const { Tool({"key", key, "down"}); }
    void KeyUp(const std::string& key) const { Tool({"key", key, "up"}); }
    void Tap(int x, int y) const { Tool({"touch", std::to_string(x), std::to_string(y)}); }
    void PostCommand(unsigned id) const { Tool({"command", std::to_string(id)}); }
    void Set(const std::string& name, const std::string& value) const { Tool({"set", name, value}); }

    /// A path that does not start with a root, such as "General\EnableGrid", is one of the camera's in HKLM.
    void SetRegistry(const std::string& path, std::uint32_t number) const;
    void SetRegistry(const std::string& path, const std::string& text) const;
    std::string Registry(const std::string& path) const;

    /// The journal's lines that start with the text.
    std::vector<std::string> Journal(const std::string& start = {}) const;
    [[nodiscard]] bool WaitForJournal(const std::string& start, std::size_t count = 1) const;

    // Files

    /// Where a path of the phone, such as "\My Documents", is on the host. The case must be the file's own.
    std::filesystem::path HostPath(std::string path) const;
    /// The sorted names of the files in and below a folder of the phone that end with the text, relative to it.
    std::vector<std::string> Files(const std::string& folder, const std::string& ending = {}) const;
    /// A place outside the phone for the test's own files, such as screenshots.
    std::filesystem::path ScratchPath(const std::string& name) const { return m_folder.Path() / name; }

private:
    TempFolder m_folder;
    std::unique_ptr<StateWatcher> m_state;
    std::list<Process> m_cameras;
};

}  // namespace test
