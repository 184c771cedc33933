// Runs the real program and plays the world around it. It makes the `phone` tool's calls within this process, as
// starting a program for each of 100,000 events would take longer than the events.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <thread>

#include "app/app_state.h"
#include "foundation/command_ids.h"
#include "platform/core/handle.h"
#include "stress/campaigns/requester.h"
#include "support/process.h"

namespace stress {

using Clock = std::chrono::steady_clock;

inline constexpr UINT kClipFormats[] = {IDC_CMD_VIDEO_FORMAT_8, IDC_CMD_VIDEO_FORMAT_16, IDC_CMD_VIDEO_FORMAT_32};

/// A line of the run's log.
void Trace(const std::string& line);

/// As `phone set` does.
void SetDevice(const std::string& name, const std::string& value);
/// As `phone key` does: a press and its release.
void PressKey(const std::string& key);

/// Writes one of the maker's values, such as u"General\\EnableGrid".
void SetMakerValue(std::u16string_view groupAndName, DWORD value);

/// Every call that waits also requires that no camera has crashed, hangs or has a sanitizer's report.
class CameraDriver {
public:
    /// Sets the phone so that no sound, animation or delay has to be sat out, as far as there is a setting for it.
    CameraDriver();

    // The program

    /// Starts one more instance, without waiting for it.
    void Launch(const test::Command& arguments = {});
    /// Starts the only instance, and waits for its preview.
    void Start(const test::Command& arguments = {});
    /// Requires an orderly end on SIGTERM.
    void Stop();
    /// SIGKILL, from any thread. Kill also waits for the end.
    void SendKill();
    void Kill();
    std::size_t RunningInstances() const { return m_instances.size(); }
    /// The oldest that runs.
    test::Process& Instance();

    // Waiting

    void Pause(std::chrono::microseconds time);
    bool Waited(std::chrono::microseconds longest, const std::function<bool()>& holds);
    /// `what` completes "waited in vain for".
    void Await(const std::string& what, const std::function<bool()>& holds);
    /// Repeats the attempt, which the camera is free to drop, until it has had its effect.
    void Insist(const std::string& what, const std::function<void()>& attempt, const std::function<bool()>& holds);
    /// Returns once the camera's main thread looks for messages again.
    void Ping();

    // What the camera has reported. It reports at the turning points only, not at every change.

    DWORD State(const std::string& name) const;
    bool InMode(DWORD anyOfModes) const { return (State("CurrentMode") & anyOfModes) != 0; }
    /// Every bit that the mode has had since the last Capture began.
    DWORD ModesSeen() const { return m_modesSeen; }
    /// Keeps the reports that come from here on, until the next mark.
    void MarkReports() {
        m_reportsSinceMark.clear();
        m_keepsReports = true;
    }
    /// Whether the name was reported with these values since the mark, in this order and maybe with others between.
    bool ReportedSinceMark(const std::string& name, std::initializer_list<DWORD> values) const;

    // What a person does

    /// Returns when the command has been carried out.
    void Command(UINT id, UINT code = 0);
    void PostCommand(UINT id);
    void Select(ProfileType type);
    /// One of kClipFormats, for the video profile.
    void ChooseClipFormat(UINT command);
    /// From the preview until the shot or the clip has begun, or has been refused with a notice.
    void Capture();
    /// Capture, and until there is a further file.
    void TakePhoto();
    void EndRecording();
    void ReturnToPreview();
    /// Each call tries the next way out of a message box: Enter, which only opens a drop-down list, or a button.
    void AnswerMessageBox();

    Requester& OtherProgram() { return m_requester; }

    /// Keeps each instance's output, and the stacks of one that still runs, in the folder for temporary files.
    void SaveEvidence();

private:
    void Look();
    void ReadReports();
    void JudgeEndedInstances();
    void Guard(const std::stop_token& stop);

    std::list<test::Process> m_instances;
    /// The id and the output of the last that ended, for an end that was orderly but came too soon.
    std::pair<int, std::string> m_lastEnded;
    UniqueHandle m_reports;
    std::map<std::string, DWORD> m_state;
    DWORD m_modesSeen = 0;
    std::vector<std::pair<std::string, DWORD>> m_reportsSinceMark;
    /// Only from the first mark on, so that a run without one keeps none.
    bool m_keepsReports = false;
    int m_answers = 0;
    Requester m_requester;

    /// A message that is sent has no time limit, so a thread kills a camera that does not answer.
    std::atomic<Clock::time_point> m_lastLook = Clock::now();
    std::atomic<int> m_guardedId = 0;
    std::atomic<bool> m_hung = false;
    std::atomic<int> m_killedId = 0;
    std::jthread m_guard;
};

}  // namespace stress
