// Tells all programs of the phone that some state which they share has changed.
#pragma once

#include <functional>

#include "platform/core/subscription.h"

namespace platform {

void AnnounceChange();

/// The check runs on the program's watching thread: soon after this call, and after every later announcement.
/// It finds out for itself whether anything that it cares about has changed.
Subscription CheckOnChange(std::function<void()> check);

}  // namespace platform
