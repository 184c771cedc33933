// Sends a file by e-mail without asking for the account, where there is only one. For the user-interface thread.
#pragma once

#include <string_view>

#include "platform/core/hresult.h"

/// Opens the composer with the file attached, trying three times. S_OK when it opened and the composer's error when
/// it did not; S_FALSE when there is not exactly one account, or the messaging service cannot be used.
HRESULT EnumEmailAddByUser(std::u16string_view filePath);

/// Whether the ActiveSync partner of that key name synchronises e-mail.
bool IsActiveSyncMailEnabled(std::u16string_view partner);
