#include "platform/window/program.h"

#include <malloc.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/core/debug_output.h"
#include "platform/core/file_system.h"
#include "platform/core/immortal.h"
#include "platform/core/kernel_object.h"
#include "platform/core/waiting.h"
#include "platform/window/desktop.h"
#include "platform/window/internal/close_request.h"
#include "platform/window/internal/session.h"
#include "platform/window/messages.h"

namespace platform {
namespace {

constexpr std::u16string_view kMainProgram = u"Camera.exe";
constexpr std::chrono::seconds kTimeToClose{10};
/// In bytes: glibc's own first choice for both, which it would otherwise raise to the largest block freed.
constexpr int kLargestHeapBlock = 128 * 1024;

std::atomic<bool> g_closeRequested = false;

HWND MainWindow() {
    HWND oldest;
    const DesktopSnapshot state = ReadDesktop();
    for (const WindowRecord* window : state->ChildrenOf(nullptr)) {
        if (window->program == ThisProgram() && window->IsShown() && (!oldest || window->handle < oldest)) {
            oldest = window->handle;
        }
    }
    return oldest;
}

/// A signal handler may do next to nothing, so it hands the signal to a thread.
class SignalRelay {
public:
    void Start() {
        struct sigaction action {};
        action.sa_handler = [](int signal) { Immortal<SignalRelay>().OnSignal(signal); };
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGUSR1, &action, nullptr);
        std::thread([this] { Relay(); }).detach();
    }

private:
    void OnSignal(int signal) {
        const int interruptedError = errno;
        if (signal == SIGUSR1) {
            m_handlesAsked.Set();
        } else {
            m_signal = signal;
            m_arrived.Set();
        }
        errno = interruptedError;
    }

    [[noreturn]] void Relay() {
        const int descriptors[] = {m_arrived.Descriptor(), m_handlesAsked.Descriptor()};
        Deadline patienceEnds = kNoDeadline;
        while (true) {
            if (WaitForReadable(descriptors, kNoDeadline) && m_handlesAsked.Clear()) {
                TellUser("open handles: " + std::to_string(CountHandles()));
            }
            if (!m_arrived.Clear()) {
                continue;
            }
            if (WaitClock::now() > patienceEnds) {
                std::signal(m_signal, SIG_DFL);
                std::raise(m_signal);
            }
            patienceEnds = std::min(patienceEnds, WaitClock::now() + kTimeToClose);
            RequestClose();
        }
    }

    PollableFlag m_arrived;
    PollableFlag m_handlesAsked;
    std::atomic<int> m_signal = 0;
};

}  // namespace

void RequestClose() {
    g_closeRequested = true;
    ResumeCloseRequest();
}

void ResumeCloseRequest() {
    if (const HWND window = g_closeRequested ? MainWindow() : nullptr; window && g_closeRequested.exchange(false)) {
        PostMessage(window, WM_CLOSE);
    }
}

/// Frames and pictures are blocks of megabytes that many threads take and free. With a threshold that follows them,
/// the heaps of those threads keep what they freed, and a camera that runs for hours keeps growing. A sanitizer's
/// allocator ignores this, which is no failure.
void ReturnLargeBlocksToTheHost() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
}

int RunProgram(int argc, const char* const* argv, const std::function<int(const ProgramStart&)>& winMain) {
    ReturnLargeBlocksToTheHost();
    Immortal<SignalRelay>().Start();
    const ProgramStart start = ParseProgramStart(argc, argv);
    const UniqueHandle announcement = AnnounceProcess(start.path.empty() ? kMainProgram : FileNameOf(start.path));
    return winMain(start);
}

}  // namespace platform
