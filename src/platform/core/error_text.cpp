/*
 * Turns an error code into a short English sentence by searching a constant table of literals, so
 * the view handed out stays valid for the whole run and nobody frees it.
 */
#include "platform/core/error_text.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace {

struct ErrorText {
    DWORD error;
    std::u16string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {ERROR_FILE_NOT_FOUND, u"There is no such file."},
    {ERROR_PATH_NOT_FOUND, u"There is no such folder."},
    {ERROR_ACCESS_DENIED, u"That is not allowed."},
    {ERROR_INVALID_HANDLE, u"The handle names nothing."},
    {ERROR_NOT_ENOUGH_MEMORY, u"There is too little memory."},
    {ERROR_WRITE_PROTECT, u"The storage is protected."},
    {ERROR_NOT_READY, u"The storage is not there."},
    {ERROR_WRITE_FAULT, u"The storage could not be written."},
    {ERROR_SHARING_VIOLATION, u"The file is in use."},
    {ERROR_INVALID_PARAMETER, u"An argument is wrong."},
    {ERROR_DISK_FULL, u"The storage is full."},
    {ERROR_ALREADY_EXISTS, u"The name is taken."},
    {ERROR_TIMEOUT, u"The time ran out."},
};

}  // namespace

// A code without an entry, such as ERROR_SUCCESS or ERROR_GEN_FAILURE, gives an empty view, so the
// caller needs words of its own for that case.
std::u16string_view FormatMessage(DWORD error) {
    const auto* found = std::ranges::find(kErrorTexts, error, &ErrorText::error);
    return found != std::end(kErrorTexts) ? found->text : u"";
}
