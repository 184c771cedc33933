// What the world outside has seen of the phone: sounds, driver requests, programs started, mails and uploads.
// All programs of the phone write to the one journal. Any thread may call these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/format.h"

namespace platform {

/// Appends one line, whose first word says what kind of thing happened. Line ends in it become blanks.
void WriteJournal(std::u16string_view line);

/// Such as Journal(u"sound %d", id).
template <typename... Arguments>
void Journal(std::u16string_view format, const Arguments&... arguments) {
    WriteJournal(Format(format, arguments...));
}

/// The lines in UTF-8, oldest first.
std::vector<std::string> ReadJournal();

}  // namespace platform
