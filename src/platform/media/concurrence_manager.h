// The library that arbitrates the camera between programs. It is loaded by its file name and may be absent.
#pragma once

#include <string_view>

#include "platform/core/module.h"

inline constexpr std::u16string_view kConcurrenceManagerLibrary = u"ConcurrenceMgr.dll";

/// Under HKEY_LOCAL_MACHINE. A program of higher priority, such as a video call, claims the camera by writing its name
/// to the text value kConcurrenceClaimValue, and gives it up by emptying or deleting the value.
inline constexpr std::u16string_view kConcurrenceKey = u"SOFTWARE\\Ombrix\\ConcurrenceMgr";
inline constexpr std::u16string_view kConcurrenceClaimValue = u"PriorityClaim";
/// The id of the program that was last granted the camera, until it releases it.
inline constexpr std::u16string_view kConcurrenceHolderValue = u"Holder";

/// "gCMGetNotifyMessage": the message by which the manager asks the camera's holder to close.
using CMGetNotifyMessageFunction = UINT();

/// "gCMIsHigherPriorityAPExist": 1 when a program of higher priority has claimed the camera. Otherwise 0, and with
/// request 1 the caller becomes the holder: a later claim posts the notify message to the window whose class is the
/// application id and whose text is the title.
using CMIsHigherPriorityAPExistFunction = int(std::u16string_view applicationId, std::u16string_view title,
                                              int request);

/// "gCMFinishRelease": the holder has released the camera.
using CMFinishReleaseFunction = void();

namespace platform {

std::vector<Export> ConcurrenceManagerExports();
inline const LibraryRegistration kConcurrenceManagerRegistration{kConcurrenceManagerLibrary, ConcurrenceManagerExports};

}  // namespace platform
