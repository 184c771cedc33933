// What other programs send: capture requests, and any other WM_COPYDATA.
#include <thread>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/sharing/request_records.h"
#include "foundation/registry_helpers.h"
#include "platform/core/text.h"
#include "platform/window/window.h"
#include "stress/fuzz/fuzz_target.h"
#include "support/eventually.h"

namespace fuzz {
namespace {

constexpr DWORD kMmsLimitKB = 300;

/// An input is the message's dwData, and then its bytes.
Bytes Message(DWORD dwData, Input bytes) {
    // RunRequest and RunCopyData undo this layout: each takes a DWORD off the front and treats
    // what remains as the message's data.
    Bytes message = Copy(BytesOf(dwData));
    std::ranges::copy(bytes, std::back_inserter(message));
    return message;
}

std::vector<Bytes> RequestExamples() {
    CAPTUREREQUIRE photo{.cbSize = sizeof photo, .nFileType = FORMAT_JPEG, .nResolution = SIZE_640x480};
    CopyText(photo.szSaveFolder, u"\\My Documents");
    CopyText(photo.szFilename, u"asked.jpg");
    const CAPTUREREQUIRE clip{.cbSize = kShortForm2Bytes,
                              .nDestinationMode = static_cast<DWORD>(ProfileType::MmsVideo),
                              .nFileType = FORMAT_3GP,
                              .nResolution = SIZE_176x144};
    // The second example sends just as many bytes as its cbSize declares. The third skips cbSize,
    // since form 1 begins at the field after it.
    return {Message(kRequestForm2, BytesOf(photo)), Message(kRequestForm2, BytesOf(clip).first(kShortForm2Bytes)),
            Message(kRequestForm1, BytesOf(photo).subspan(sizeof photo.cbSize, kForm1Bytes))};
}

void RunRequest(Input message) {
    const auto dwData = Take<DWORD>(message);
    std::optional<ReceivedRequest> request = ParseRequest(dwData, message);
    if (!request) {
        return;
    }
    CAPTUREREQUIRE& block = request->block;
    // The block is changed in place, through the reference into the request, so the checks and the
    // reply below work on the limited values.
    LimitMmsRequest(block, kMmsLimitKB);
    const std::u16string folder(TextIn(block.szSaveFolder));
    const std::u16string name(TextIn(block.szFilename));
    Require(std::max({folder.size(), name.size(), TextIn(block.szCameraTitle).size()}) < MAX_PATH);
    if (CheckRequireParameter(block)) {
        // An accepted name cannot step out of its folder, and the two lengths share one limit:
        // with a MAX_PATH of 260, a folder of 200 characters leaves at most 59 for the name.
        Require(name.find_first_of(u"\\/\"") == name.npos && folder.size() + name.size() < MAX_PATH);
        ChooseRequestedContainer(block.nFileType, block.dwCaptureFlag);
        CaptureResult result;
        result.folder = folder;
        result.path = folder + u"\\" + name;
        MakeSuccessReply(*request, result);
    }
}

/// The whole application, on a thread of this process so that the fuzzer sees what each message reaches.
class RunningCamera {
public:
    // The registry values are written before the thread starts, so that they are in place whenever
    // the application reads them.
    RunningCamera() {
        WriteRegDword(MakerPath(u"General\\DisableShutterSound"), 1);
        WriteRegDword(MakerPath(u"Common\\DisableCapAnimation"), 1);
        WriteRegDword(MakerPath(u"Common\\LaunchAniAmount"), 0);
        WriteRegDword(MakerPath(u"P1\\MainCamCaptSize"), SIZE_640x480);
        m_thread = std::jthread([] { std::make_unique<CVqCameraApp>()->WinMain({}); });
        Require(test::Eventually([this] { return static_cast<bool>(m_window = FindWindow(kMainWindowClass)); }));
        // SendMessage returns once the window's own thread has answered, so the procedure is
        // replaced only after that thread handles messages.
        SendMessage(m_window, WM_NULL);
        // SetWindowProc gives back the earlier procedure, and the hook passes every message on to
        // it, the marker too.
        m_procedure = SetWindowProc(m_window, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == m_marker) {
                SetEvent(m_markerArrived);
            }
            return m_procedure(window, message, wParam, lParam);
        });
    }

    // The members go after this body, in reverse order of declaration. m_thread is declared last
    // and so joins first, while the event and the procedure that the hook uses still exist.
    ~RunningCamera() { PostMessage(m_window, WM_CLOSE); }

    /// Returns when the message, and all that was posted before it, has been handled.
    void Post(UINT message, WPARAM wParam = 0) {
        // Posted messages are handled in order, so the marker arrives after the message ahead of
        // it. The wait has no deadline: a camera that hangs holds the caller here.
        Require(PostMessage(m_window, message, wParam) && PostMessage(m_window, m_marker));
        WaitForSingleObject(m_markerArrived, INFINITE);
    }

private:
    // A registered message has an id of its own across the system, so it cannot be mistaken for
    // one of the camera's.
    const UINT m_marker = RegisterWindowMessage(u"FuzzMarker");
    const UniqueHandle m_markerArrived = CreateEvent();
    HWND m_window;
    WNDPROC m_procedure;
    std::jthread m_thread;
};

std::vector<Bytes> CopyDataExamples() {
    constexpr std::size_t kContactFrameBytes = 64800;
    std::vector<Bytes> examples = RequestExamples();
    examples.push_back(Message(COPYDATA_COMMAND_LINE, BytesOfText(u"/pa /r64")));
    examples.push_back(Message(COPYDATA_REVIEW_FRAME, Bytes(kContactFrameBytes)));
    examples.push_back(Message(COPYDATA_ACT_AT_ONCE, {}));
    examples.push_back(Message(static_cast<DWORD>(ProfileType::Video), {}));
    return examples;
}

void RunCopyData(Input message) {
    // Started by the first input and kept for all later ones, so what one input changes in the
    // camera can affect the next.
    static RunningCamera camera;
    const auto dwData = Take<DWORD>(message);
    SendCopyData(FindWindow(kMainWindowClass), nullptr, dwData, message);
    camera.Post(WM_TIMER, HIDE_UI_EVENT);  // While the mode's name shows, nothing is captured.
    if (SendCopyData(FindWindow(kAgentWindowClass), nullptr, dwData, message) != 0) {
        camera.Post(WM_TIMER, HIDE_UI_EVENT);
        camera.Post(WM_COMMAND, IDC_CMD_CAPTURE);
        // Handling the command may post further messages behind its marker. This second round trip
        // lets those be handled before the cancel.
        camera.Post(WM_NULL);
        camera.Post(VqM_CANCEL_REQUIRE);
    }
}

}  // namespace

const Target kRequest{"request", RequestExamples, RunRequest};
const Target kCopyData{"copydata", CopyDataExamples, RunCopyData};

}  // namespace fuzz
