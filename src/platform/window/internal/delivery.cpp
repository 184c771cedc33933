/*
 * Brings envelopes to the windows of this program, of other programs and of the shell. Deliver and
 * DeliverAndWait look for a local window first; failing that, the desktop state names the owner,
 * which gets the envelope over a connection of its own. Locally, keys and posts are queued,
 * invalid areas are noted in the window's queue, and the rest runs on the window's thread, its
 * result going back through the sender's connection. A thread that awaits a result goes on running
 * messages sent to it, so two threads that send to each other do not lock up.
 */
#include "platform/window/internal/delivery.h"

#include "platform/core/errors.h"
#include "platform/core/immortal.h"
#include "platform/window/input.h"
#include "platform/window/internal/listeners.h"
#include "platform/window/internal/local_window.h"
#include "platform/window/internal/packing.h"
#include "platform/window/internal/session.h"
#include "platform/window/shell.h"

namespace platform {
namespace {

using Kind = Envelope::Kind;

struct KeyListeners : Listeners<UINT, KeyAction> {};

/// Gives the procedure the record that EnvelopeForSending has copied.
LRESULT CallWithRecord(LocalWindow& window, const Envelope& envelope) {
    const std::vector<BYTE>& payload = envelope.payload;
    if (envelope.message == WM_COPYDATA) {
        // Rebuilt from what EnvelopeForSending stored: lParam holds dwData, and the payload's size
        // gives cbData. The record and its bytes last only for this call, so the procedure has to
        // copy what it wants to keep.
        const COPYDATASTRUCT data{static_cast<DWORD>(envelope.lParam), static_cast<DWORD>(payload.size()),
                                  payload.empty() ? nullptr : payload.data()};
        return window.Call(WM_COPYDATA, envelope.wParam, LParamFromRecord(data));
    }
    const auto port = Unpack<DEV_BROADCAST_PORT>(payload);
    // WM_CREATE also ends up here and gets 0 without a call, as does a payload that does not
    // unpack.
    return envelope.message == WM_DEVICECHANGE && port
               ? window.Call(WM_DEVICECHANGE, envelope.wParam, LParamFromRecord(*port))
               : 0;
}

/// On the window's thread.
LRESULT Run(LocalWindow& window, const Envelope& envelope) {
    switch (envelope.kind) {
        case Kind::Activation:
            // The news of two programs' changes may arrive in either order, so the present state has the last word.
            window.TellActive(envelope.wParam == WA_ACTIVE);
            window.TellActive(ReadDesktop()->foreground == window.Handle());
            return 0;
        case Kind::Destroy:
            window.Destroy();
            return TRUE;
        default:
            return CarriesRecord(envelope.message) ? CallWithRecord(window, envelope)
                                                   : window.Call(envelope.message, envelope.wParam, envelope.lParam);
    }
}

/// The shell's part: its start menu closes when it is tapped or told to, and the Today window does nothing.
void RunForShell(const Envelope& envelope) {
    const bool dismisses =
        envelope.message == WM_CANCELMODE || envelope.message == WM_CLOSE || envelope.message == WM_LBUTTONUP;
    if (dismisses && envelope.window == ReadDesktop()->StartMenu()) {
        CloseStartMenu();
    }
}

/// Nothing when the window is gone; no connection when it is the shell's.
std::optional<Connection> DeliverElsewhere(const Envelope& envelope) {
    const DesktopSnapshot state = ReadDesktop();
    const WindowRecord* window = state->Find(envelope.window);
    if (window != nullptr && window->program == ProgramId::Shell) {
        RunForShell(envelope);
        // An empty connection still counts as delivered: Deliver gives true, and DeliverAndWait
        // gives 0 without waiting.
        return Connection();
    }
    // A program that cannot be reached is reported like a window that does not exist.
    if (Connection receiver = window != nullptr ? Connection::Open(window->program, envelope) : Connection()) {
        return receiver;
    }
    return Fail(ERROR_INVALID_WINDOW_HANDLE, std::nullopt);
}

LRESULT AwaitResult(Connection& receiver) {
    PollableFlag& wake = CurrentQueue()->Wake();
    const int descriptors[] = {receiver.Descriptor(), wake.Descriptor()};
    while (true) {
        // Cleared before the messages are run: one that arrives after the last was taken sets the
        // flag again and ends the wait below. Cleared afterwards, that signal could be lost and
        // the sender left waiting.
        wake.Clear();
        RunSentMessages();
        const auto ready = WaitForReadable(descriptors, kNoDeadline);
        // Index 0 is the receiver, readable once a result has come or the other end has closed;
        // ReadResult gives 0 for the latter. Index 1 is the wake flag and leads to another round.
        if (!ready || *ready == 0) {
            return ready ? receiver.ReadResult() : 0;
        }
    }
}

}  // namespace

bool Deliver(Envelope envelope) {
    return LocalWindow::Find(envelope.window) ? DeliverLocally(std::move(envelope))
                                              : DeliverElsewhere(envelope).has_value();
}

LRESULT DeliverAndWait(Envelope envelope) {
    const auto window = LocalWindow::Find(envelope.window);
    if (!window) {
        auto receiver = DeliverElsewhere(envelope);
        return receiver && *receiver ? AwaitResult(*receiver) : 0;
    }
    if (window->IsOnThisThread()) {
        return Run(*window, envelope);
    }
    auto [receiver, sender] = Connection::Pair();
    // The sending end travels with the envelope. If it is destroyed unanswered, the wait ends with
    // 0.
    return receiver && DeliverLocally(std::move(envelope), std::move(sender)) ? AwaitResult(receiver) : 0;
}

// A sent envelope may pass through here twice: on a foreign thread it is put in the window's
// queue, and RunSentMessages then calls again on the window's own thread, where it runs.
bool DeliverLocally(Envelope envelope, Connection sender) {
    const auto window = LocalWindow::Find(envelope.window);
    if (!window) {
        return false;
    }
    switch (envelope.kind) {
        case Kind::Key:
            Immortal<KeyListeners>().Notify(static_cast<UINT>(envelope.wParam),
                                            envelope.message == WM_KEYDOWN ? KeyAction::Down : KeyAction::Up);
            [[fallthrough]];
        case Kind::Post:
            return window->Queue().Post({envelope.window, envelope.message, envelope.wParam, envelope.lParam});
        case Kind::Invalidate: {
            const auto area = Unpack<InvalidArea>(envelope.payload);
            return area && window->Queue().Invalidate(envelope.window, *area);
        }
        default:
            if (!window->IsOnThisThread()) {
                return window->Queue().Send({std::move(envelope), std::move(sender)});
            }
            // Does nothing when the sender is an empty connection, as it is for Deliver.
            sender.WriteResult(Run(*window, envelope));
            return true;
    }
}

void Broadcast(Envelope envelope) {
    EnumWindows([&](HWND window) {
        envelope.window = window;
        // Gets a copy for each window, and a failed delivery does not stop the round. No results
        // are awaited, but windows of the calling thread handle a Send before this returns.
        Deliver(envelope);
        return true;
    });
}

void RunSentMessages() {
    // If the window has been destroyed in the meantime, DeliverLocally drops the sender, whose
    // closing releases the waiting thread with 0.
    while (auto sent = CurrentQueue()->TakeSent()) {
        DeliverLocally(std::move(sent->envelope), std::move(sent->sender));
    }
}

bool CarriesRecord(UINT message) {
    return message == WM_CREATE || message == WM_COPYDATA || message == WM_DEVICECHANGE;
}

std::optional<Envelope> EnvelopeForSending(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Envelope envelope{Kind::Send, window, message, wParam, lParam};
    // WM_CREATE cannot be sent at all, and the other two need a record to copy.
    if (CarriesRecord(message) && (lParam == 0 || message == WM_CREATE)) {
        return Fail(ERROR_INVALID_PARAMETER, std::nullopt);
    }
    if (message == WM_COPYDATA) {
        const COPYDATASTRUCT& data = *RecordFromLParam<COPYDATASTRUCT>(lParam);
        const auto* bytes = static_cast<const BYTE*>(data.lpData);
        // The caller's pointer would mean nothing in another program, so lParam carries dwData
        // instead. A record with dwData 7 and 12 bytes travels as lParam 7 and a payload of 12.
        envelope.lParam = data.dwData;
        // With a null lpData the range is empty whatever cbData says, and the receiver sees a null
        // pointer and size 0.
        envelope.payload.assign(bytes, bytes != nullptr ? bytes + data.cbData : bytes);
    } else if (message == WM_DEVICECHANGE) {
        envelope.payload = Pack(*RecordFromLParam<DEV_BROADCAST_PORT>(lParam));
    }
    return envelope;
}

Subscription WatchKeys(std::function<void(UINT, KeyAction)> onKey) {
    return Immortal<KeyListeners>().Add(std::move(onKey));
}

}  // namespace platform
