#pragma once

#include <optional>
#include <string>

#include "foundation/messages.h"
#include "platform/core/types.h"

/// What a command line asks for.
struct CommandLine {
    static constexpr int kEmpty = -1;
    static constexpr int kCaptureNow = COPYDATA_ACT_AT_ONCE;

    int mode = kEmpty;  ///< a ProfileType, or one of the two above
    std::u16string trimmed;
    bool requestLaunch = false;  ///< a program that is about to send a capture request has started the camera
    bool actionScreen = false;
    DWORD captureFormat = 0;  ///< 0 when not given, as are the next two
    DWORD captureSize = 0;
    DWORD audio = 0;  ///< 1 records without sound, any other with
    std::optional<DWORD> quality;
};

namespace CamGFunc {

/// Switches are found anywhere in the line, also inside a longer word. A mode that no enabled profile key offers
/// becomes the photo mode.
CommandLine ParseCommandLine(std::u16string_view line);

}  // namespace CamGFunc
