/*
 * Starts, operates and watches the real camera program for the stress campaigns. Commands go to
 * its main window and its state reports come back through a message queue. Look is the heart of
 * it: it handles messages, reads the reports and judges instances that have ended, and all waiting
 * is built on calling it again and again. A second thread, Guard, steps in when no Look has
 * happened for too long, because the main thread may then be stuck in a message that the camera
 * does not answer.
 */
#include "stress/campaigns/camera_driver.h"

#include <fstream>
#include <iostream>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/auto_test.h"
#include "foundation/registry_helpers.h"
#include "osd/control_ids.h"
#include "phone/commands.h"
#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/msg_queue.h"
#include "platform/core/text.h"
#include "platform/window/keys.h"
#include "stress/campaigns/album.h"
#include "stress/campaigns/campaign.h"

namespace stress {
namespace {

using namespace std::chrono_literals;

/// Three times the longest wait that the camera has, for a sanitized build on a loaded machine.
constexpr std::chrono::seconds kPatience{60};
constexpr auto kLookPeriod = 2ms;
// The time that one attempt gets to show its effect, and also the rhythm in which Guard checks.
constexpr auto kAttemptPeriod = 300ms;

constexpr std::pair<std::u16string_view, DWORD> kQuickSettings[] = {
    {u"General\\DisableShutterSound", 1},  {u"Common\\EnableAFSound", 0},
    {u"Common\\DisableCapAnimation", 1},   {u"Common\\LaunchAniAmount", 0},
    {u"General\\Timer4ShowCamMode", 1000}, {u"Captparam\\SportSpeedFast", 50},
    {u"Captparam\\DefSportInterval", 2},   {u"Captparam\\DefBurstInterval", 2},
    {u"Captparam\\DefBurstCount", 8},      {u"General\\EnableStorageCardPlugInMsg", 0},
};
constexpr DWORD kCompanionStayMs = 100;

void SaveText(const std::string& kind, int processId, const std::string& text) {
    const auto file = std::filesystem::temp_directory_path() / (kind + "-" + std::to_string(processId));
    std::ofstream(file) << text;
    Trace("saved " + file.string());
}

void SaveStacks(int processId) {
    SaveText("stacks", processId,
             test::RunProcess({"gdb", "-batch", "-ex", "thread apply all bt", "-p", std::to_string(processId)}).output);
}

/// Its programs share the camera's standard error, so their reports are found too.
void RequireNoReport(const test::Process& camera) {
    // The sanitizers end a report with a SUMMARY line or write "runtime error:" within one. The
    // line found serves as the message of the failure.
    for (const std::string& line : test::SplitLines(camera.Errors())) {
        Require(!line.starts_with("SUMMARY: ") && line.find("runtime error:") == line.npos, line);
    }
}

}  // namespace

void Trace(const std::string& line) {
    // Joined into one string before it is written, because the guard thread traces as well.
    std::cerr << std::to_string(GetTickCount()) + " " + line + "\n";
}

void SetDevice(const std::string& name, const std::string& value) {
    Trace("set " + name + " " + value);
    phone::Set(std::array{name, value});
}

void PressKey(const std::string& key) {
    Trace("key " + key);
    phone::PressKey(std::array{key});
}

void SetMakerValue(std::u16string_view groupAndName, DWORD value) {
    Require(WriteRegDword(MakerPath(groupAndName), value), "cannot write to the registry");
}

CameraDriver::CameraDriver()
    : m_reports(CreateMsgQueue(
          AutoTestLib::kQueueName,
          {.dwFlags = MSGQUEUE_ALLOW_BROKEN, .cbMaxMessage = sizeof(AutoTestLib::StateMessage), .bReadAccess = true})),
      m_guard([this](const std::stop_token& stop) { Guard(stop); }) {
    WriteRegDword(u"Software\\Ombrix\\UnitTester\\Camera\\AutoTestEnable", 1);
    WriteRegDword(u"SOFTWARE\\Ombrix\\Companions\\StayMs", kCompanionStayMs);
    for (const auto& [name, value] : kQuickSettings) {
        SetMakerValue(name, value);
    }
}

void CameraDriver::Launch(const test::Command& arguments) {
    test::Command command{test::BuiltProgram("camera")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Adds an instance without waiting for it; Start is the call that waits for the preview.
    const test::Process& camera = m_instances.emplace_back(command, test::Environment{{"CAMERA_DEBUG", "1"}});
    Trace("start " + std::to_string(camera.Id()) + (arguments.empty() ? "" : " " + arguments.front()));
}

void CameraDriver::Start(const test::Command& arguments) {
    // Takes in the last reports of an earlier camera before the state is cleared. Otherwise an old
    // "preview" could end the wait below at once.
    Look();
    m_state.clear();
    Launch(arguments);
    Await("the first preview", [this] { return Instance().IsRunning() && State("CurrentMode") == MODE_PREVIEW; });
    Ping();
}

void CameraDriver::Stop() {
    Trace("stop");
    Instance().Signal(SIGTERM);
    // The exit status is not checked here but by the Look inside the wait, which requires 0.
    Await("the end of the camera", [this] { return m_instances.empty(); });
}

void CameraDriver::SendKill() {
    // Read once into a local, since the other thread may change it between the check and the kill.
    // Guard calls this too, so it uses the id and leaves the list of instances alone.
    if (const int camera = m_guardedId; camera != 0) {
        // Noted before the signal is sent, so that the death by SIGKILL is recognised as ours
        // whenever it is seen.
        m_killedId = camera;
        kill(camera, SIGKILL);
        Trace("killed");
    }
}

void CameraDriver::Kill() {
    SendKill();
    Await("the end of the killed camera", [this] { return m_instances.empty(); });
}

test::Process& CameraDriver::Instance() {
    Require(!m_instances.empty(), "the camera has ended by itself");
    return m_instances.front();
}

void CameraDriver::Pause(std::chrono::microseconds time) {
    // The condition never holds, so the full time passes, but with Look running: reports are read
    // and a crash is noticed during the pause.
    Waited(time, [] { return false; });
}

bool CameraDriver::Waited(std::chrono::microseconds longest, const std::function<bool()>& holds) {
    const Clock::time_point end = Clock::now() + longest;
    for (Look(); !holds(); Look()) {
        if (Clock::now() >= end) {
            return false;
        }
        // Never sleeps past the end, so one last look and check fall on it. A wait of 5 ms looks
        // at about 0, 2, 4 and 5 ms.
        std::this_thread::sleep_until(std::min(end, Clock::now() + kLookPeriod));
    }
    return true;
}

void CameraDriver::Await(const std::string& what, const std::function<bool()>& holds) {
    Require(Waited(kPatience, holds), "waited in vain for " + what);
}

void CameraDriver::Insist(const std::string& what, const std::function<void()>& attempt,
                          const std::function<bool()>& holds) {
    // Each check by Await makes a new attempt and gives it 300 ms, so an attempt may be made some
    // 200 times within the 60 seconds. It has to be something that can be repeated.
    Await(what, [&] {
        attempt();
        return Waited(kAttemptPeriod, holds);
    });
}

void CameraDriver::Ping() {
    // A sent message returns after the window has handled it, so the Look that follows comes after
    // the work that was ahead of it.
    SendMessage(FindWindow(kMainWindowClass), WM_NULL);
    Look();
}

DWORD CameraDriver::State(const std::string& name) const {
    // A value that has not been reported since the start reads as 0.
    return m_state.contains(name) ? m_state.at(name) : 0;
}

bool CameraDriver::ReportedSinceMark(const std::string& name, std::initializer_list<DWORD> values) const {
    const auto* next = values.begin();
    for (const auto& [reported, value] : m_reportsSinceMark) {
        // The values have to appear in this order, but others may lie between them: reports of 1,
        // 4, 2 satisfy {1, 2} and not {2, 1}.
        if (next != values.end() && reported == name && value == *next) {
            ++next;
        }
    }
    return next == values.end();
}

void CameraDriver::Command(UINT id, UINT code) {
    Trace("command " + std::to_string(id));
    // Waits until the camera has handled the command. If it never does, Guard's kill is what frees
    // this thread.
    SendMessage(FindWindow(kMainWindowClass), WM_COMMAND, MAKELONG(id, code));
    Look();
}

void CameraDriver::PostCommand(UINT id) {
    Trace("post command " + std::to_string(id));
    PostMessage(FindWindow(kMainWindowClass), WM_COMMAND, id);
}

void CameraDriver::Select(ProfileType type) {
    Insist(
        "another profile", [&] { Command(IDC_CMD_SELECT_MODE_BY_TYPE + static_cast<UINT>(type)); },
        [&] { return ProfileType{State("CurrentCaptureMode")} == type && InMode(MODE_PREVIEW); });
}

void CameraDriver::ChooseClipFormat(UINT command) {
    constexpr UINT kVideoProfileIndex = 1;
    // The index travels in the high word of wParam, where a control's notification code would be.
    Command(command, kVideoProfileIndex);
}

void CameraDriver::Capture() {
    // Reads what is still in the queue first, so that modes from before the capture do not end up
    // in the bits cleared next.
    Look();
    m_modesSeen = 0;
    Insist(
        "a capture to begin", [this] { Command(IDC_CMD_CAPTURE); },
        [this] { return (m_modesSeen & (MODE_REC_IMAGE | MODE_REC_VIDEO | MODE_MSGBOX)) != 0 || m_instances.empty(); });
}

void CameraDriver::TakePhoto() {
    // Counted before the capture, since the file may be there by the time Capture returns.
    const std::size_t before = ListMediaFiles().size();
    Capture();
    Await("the photo's file", [&] { return ListMediaFiles().size() > before; });
}

void CameraDriver::EndRecording() {
    Command(IDC_CMD_STOPCAPTURE);
    Await("the end of the recording", [this] { return !InMode(MODE_REC_VIDEO); });
}

void CameraDriver::ReturnToPreview() {
    // Decided anew at each attempt, as a message box may appear or close in the meantime.
    const auto goBack = [this] {
        if (InMode(MODE_MSGBOX)) {
            AnswerMessageBox();
        } else {
            Command(IDC_CMD_BACKTOPREVIEW);
        }
    };
    Insist("the preview", goBack, [this] { return State("CurrentMode") == MODE_PREVIEW; });
}

void CameraDriver::AnswerMessageBox() {
    constexpr int kWays = 1 + kMsgBoxButtonCount;
    // Posted, as a person's press is: an answer may open the contact chooser, which waits for a person.
    if (const int way = m_answers++ % kWays; way == 0) {
        Trace("answer with Enter");
        PostMessage(FindWindow(kMainWindowClass), WM_KEYDOWN, VK_RETURN);
    } else {
        PostCommand(IDC_MSGBOX_BUTTON + way - 1);
    }
    Look();
}

void CameraDriver::SaveEvidence() {
    for (test::Process& camera : m_instances) {
        if (camera.IsRunning()) {
            SaveStacks(camera.Id());
        }
        SaveText("camera", camera.Id(), camera.Errors());
    }
    // An ended instance has left the list, so its output was kept when it was judged.
    if (m_lastEnded.first != 0) {
        SaveText("camera", m_lastEnded.first, m_lastEnded.second);
    }
}

void CameraDriver::Look() {
    m_lastLook = Clock::now();
    for (MSG message; PeekMessage(message, nullptr, 0, 0, PM_REMOVE);) {
        DispatchMessage(message);
    }
    // Comes before the judgement, so that the last reports of an ended camera are still taken in.
    ReadReports();
    // Must come before the instances are judged: Guard's kill is noted like a wanted one, so a
    // hung camera would otherwise pass as killed on purpose.
    Require(!m_hung, "the camera did not answer a message");
    JudgeEndedInstances();
    // Set after ended instances have been removed, so that Guard goes on with an id from the
    // current list.
    m_guardedId = m_instances.empty() ? 0 : m_instances.front().Id();
}

void CameraDriver::ReadReports() {
    // A timeout of 0 empties the queue without waiting for more.
    for (AutoTestLib::StateMessage report{}; ReadMsgQueue(m_reports, WritableBytesOf(report), 0);) {
        const std::string name = ToUtf8(TextIn(report.name));
        m_state[name] = report.value;
        // Collects the bits of each mode reported, for Capture, while m_state keeps just the
        // latest value.
        m_modesSeen |= name == "CurrentMode" ? report.value : 0;
        if (m_keepsReports) {
            m_reportsSinceMark.emplace_back(name, report.value);
        }
        Trace(ToUtf8(Format(u"    %s 0x%X", TextIn(report.name), report.value)));
    }
}

void CameraDriver::JudgeEndedInstances() {
    m_instances.remove_if([this](test::Process& camera) {
        if (camera.IsRunning()) {
            return false;
        }
        // Checked before the status, so that the failure names the sanitizer's finding rather than
        // a bare exit code.
        RequireNoReport(camera);
        const int status = *camera.Wait();
        // Death by SIGKILL is accepted for the one instance that SendKill has noted; for another
        // it is a failure.
        Require(status == 0 || (status == test::KilledBy(SIGKILL) && camera.Id() == m_killedId),
                "the camera ended with status " + std::to_string(status));
        Trace("    ended " + std::to_string(camera.Id()));
        m_lastEnded = {camera.Id(), camera.Errors()};
        return true;
    });
}

void CameraDriver::Guard(const std::stop_token& stop) {
    while (!stop.stop_requested() && !m_hung) {
        std::this_thread::sleep_for(kAttemptPeriod);
        if (const int camera = m_guardedId; camera != 0 && Clock::now() - m_lastLook.load() > kPatience) {
            // The order counts: stacks can be taken only while the process lives, and m_hung has
            // to be set before the kill releases the main thread, whose next Look must find it.
            SaveStacks(camera);
            m_hung = true;
            SendKill();
        }
    }
}

}  // namespace stress
