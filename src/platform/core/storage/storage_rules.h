// What the simulated hardware lets happen to a storage. A refusal sets the last error.
#pragma once

#include "platform/core/types.h"

namespace platform {

/// Refused on a card that is out.
bool MayRead(bool onCard);
/// To make, remove, rename or open for writing. Refused on a protected card too.
bool MayChange(bool onCard);
/// To write contents. Refused during a write fault too.
bool MayWrite(bool onCard);

/// Takes bytes from a limited free space. Gives how many there were.
ULONGLONG TakeSpace(ULONGLONG bytes);
void ReturnSpace(ULONGLONG bytes);

}  // namespace platform
