// Gets an envelope to its window, on whichever thread and in whichever program that is.
#pragma once

#include "platform/window/internal/connection.h"

namespace platform {

/// Waits for no other thread. False when the window is gone.
bool Deliver(Envelope envelope);

/// Waits for the result, running what is sent to the calling thread meanwhile. 0 when the window is gone.
LRESULT DeliverAndWait(Envelope envelope);

/// For a window of this program. `sender`, if there is one, gets the result.
bool DeliverLocally(Envelope envelope, Connection sender = {});

/// Sends a copy to every top-level window, without waiting.
void Broadcast(Envelope envelope);

/// Runs all that has been sent to the calling thread.
void RunSentMessages();

/// Whether the message's lParam is the address of a record.
bool CarriesRecord(UINT message);

/// An envelope of kind Send, with a copy of the record that the message carries. Nothing when it cannot be copied.
std::optional<Envelope> EnvelopeForSending(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
