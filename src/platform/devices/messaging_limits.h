// The two optional libraries that know the operator's rules for multimedia messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/hresult.h"
#include "platform/core/module.h"

inline constexpr std::u16string_view kCameraUtilityLibrary = u"OmbrixCameraUtility.dll";

/// "mmsGetMOVideoSizeLimit": the largest clip that a message takes, in bytes; 0 when that is unknown.
using MmsGetMOVideoSizeLimitFunction = DWORD();

inline constexpr std::u16string_view kMmsLimitLibrary = u"GetOmbrixMmsLimitDll.dll";

struct MmsMenuEntry {
    bool isEnabled = false;
    std::u16string text;
};

/// "getMMSCtxMenuInfo": what the MMS composer adds to a send menu.
using GetMMSCtxMenuInfoFunction = HRESULT(std::vector<MmsMenuEntry>& entries);

namespace platform {

std::vector<Export> CameraUtilityExports();
inline const LibraryRegistration kCameraUtility{kCameraUtilityLibrary, CameraUtilityExports};

std::vector<Export> MmsLimitExports();
inline const LibraryRegistration kMmsLimit{kMmsLimitLibrary, MmsLimitExports};

}  // namespace platform
