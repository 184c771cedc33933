/*
 * Chooses how a message reaches its window, and waits for the next one. A send to a window of the
 * calling thread runs the procedure at once; other sends wait for the answer, and posts go through
 * Deliver. DispatchMessage is itself a send, so a message read from the thread's own queue ends in
 * a direct call. GetMessage is PeekMessage in a loop around a wait on the queue's flag.
 */
#include "platform/window/messages.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/window/internal/delivery.h"
#include "platform/window/internal/local_window.h"
#include "platform/window/internal/session.h"

using namespace platform;

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CarriesRecord(message) ? Fail(ERROR_INVALID_PARAMETER)
                                  : Deliver({Envelope::Kind::Post, window, message, wParam, lParam});
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A thread that waited for itself to answer would never go on, hence the direct call.
    if (const auto local = LocalWindow::Find(window); local && local->IsOnThisThread()) {
        return local->Call(message, wParam, lParam);
    }
    auto envelope = EnvelopeForSending(window, message, wParam, lParam);
    return envelope ? DeliverAndWait(std::move(*envelope)) : 0;
}

LRESULT SendCopyData(HWND window, HWND sender, DWORD dwData, std::span<const BYTE> bytes) {
    const COPYDATASTRUCT data{dwData, static_cast<DWORD>(bytes.size()), bytes.empty() ? nullptr : bytes.data()};
    return SendMessage(window, WM_COPYDATA, sender.Value(), LParamFromRecord(data));
}

void PostQuitMessage(int exitCode) {
    CurrentQueue()->Quit(exitCode);
}

int GetMessage(MSG& message) {
    ThreadQueue& queue = *CurrentQueue();
    const int descriptors[] = {queue.Wake().Descriptor()};
    // A timeout means that a timer has come due, so the loop looks again; another error gives -1.
    do {
        // Cleared before looking: what arrives after the look sets the flag again and ends the
        // wait at once. Cleared afterwards, that signal could be lost.
        queue.Wake().Clear();
        if (PeekMessage(message, nullptr, 0, 0, PM_REMOVE)) {
            return message.message == WM_QUIT ? 0 : 1;
        }
    } while (WaitForReadable(descriptors, queue.NextTick()) || GetLastError() == ERROR_TIMEOUT);
    return -1;
}

bool PeekMessage(MSG& message, HWND window, UINT first, UINT last, UINT flags) {
    if ((flags & PM_QS_POSTMESSAGE) == 0) {
        RunSentMessages();
    }
    const auto next = CurrentQueue()->Next({window, first, last}, (flags & PM_REMOVE) != 0);
    // Without a match the caller's message stays as it was.
    message = next.value_or(message);
    return next.has_value();
}

LRESULT DispatchMessage(const MSG& message) {
    return message.hwnd ? SendMessage(message.hwnd, message.message, message.wParam, message.lParam) : 0;
}

UINT RegisterWindowMessage(std::u16string_view name) {
    constexpr UINT kFirstRegistered = 0xC000;
    UINT message = 0;
    ChangeDesktop([&](DesktopState& state) {
        auto& names = state.messageNames;
        const auto known = std::ranges::find_if(names, [&](const auto& other) { return EqualsNoCase(other, name); });
        // A name's place in the list makes its number, so the names must keep their order: the
        // third gets 0xC002. For a new name the search stops at the end, the place it is about to
        // take.
        message = kFirstRegistered + static_cast<UINT>(known - names.begin());
        if (known == names.end()) {
            names.emplace_back(name);
        }
    });
    return message;
}

bool SetTimer(HWND window, UINT id, UINT periodMs) {
    const auto local = LocalWindow::Find(window);
    // A period of 0 would be due again at once, and GetMessage would never sleep.
    return local && local->Queue().SetTimer(window, id, std::chrono::milliseconds(std::max<UINT>(periodMs, 1)));
}

bool KillTimer(HWND window, UINT id) {
    const auto local = LocalWindow::Find(window);
    return local && local->Queue().KillTimer(window, id);
}

void platform::BroadcastDeviceChange(WPARAM event, std::u16string_view portName) {
    DEV_BROADCAST_PORT port;
    CopyText(port.dbcp_name, portName);
    Broadcast(EnvelopeForSending(nullptr, WM_DEVICECHANGE, event, LParamFromRecord(port)).value());
}
