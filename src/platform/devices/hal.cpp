/*
 * Answers the single control code it knows from a text in the registry, and reports failures
 * through the last error.
 */
#include "platform/devices/hal.h"

#include "platform/core/errors.h"
#include "platform/core/registry.h"
#include "platform/devices/driver_support.h"

bool KernelIoControl(DWORD code, std::span<BYTE> output) {
    if (code != IOCTL_HAL_CHECK_CPU_7X00) {
        return platform::Fail(ERROR_NOT_SUPPORTED);
    }
    // A missing value compares unequal to the text, so it answers 0 and is no error.
    const bool is7X00 = RegistryGetString(HKEY_LOCAL_MACHINE, u"Ident", u"Processor") == u"7X00";
    return platform::AnswerWith(is7X00 ? 1 : 0, output) || platform::Fail(ERROR_INSUFFICIENT_BUFFER);
}
