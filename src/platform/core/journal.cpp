#include "platform/core/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/core/debug_output.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/host_file.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::string_view kJournalName = "journal";
constexpr std::string_view kPreviousJournalName = "journal.old";
/// A journal of this size is begun anew, so that a phone in daily use does not grow without end.
constexpr off_t kMaxJournalBytes = 8 << 20;

}  // namespace

void WriteJournal(std::u16string_view line) {
    std::string entry = ToUtf8(line);
    std::ranges::replace_if(
        entry, [](char unit) { return unit == '\n' || unit == '\r'; }, ' ');
    entry += '\n';

    // The host keeps one appending write whole.
    const UniqueFd journal = OpenPhoneState(kJournalName, O_APPEND);
    if (write(journal.Get(), entry.data(), entry.size()) != std::ssize(entry)) {
        NKDbgPrintfW(u"The journal did not take: %s", line);
    } else if (lseek(journal.Get(), 0, SEEK_CUR) > kMaxJournalBytes) {
        std::error_code triedAgainAtNextLine;
        std::filesystem::rename(PhoneFolder() / kJournalName, PhoneFolder() / kPreviousJournalName,
                                triedAgainAtNextLine);
    }
}

std::vector<std::string> ReadJournal() {
    return ReadHostLines(PhoneFolder() / kJournalName);
}

}  // namespace platform
