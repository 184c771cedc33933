// Giving one of the phone's contacts a picture. For the user-interface thread.
#pragma once

#include <string_view>

#include "platform/devices/contacts.h"

bool LaunchContactAgent(std::u16string_view path);

inline constexpr HRESULT kOnlyChecked = 120;

namespace CamGFunc {

/// 0, a system error code, or the HRESULT of the call that failed. With `checkOnly` nothing is written, and the
/// result for a contact that could take a picture is kOnlyChecked.
HRESULT SetContactPicture(CEOID contact, std::u16string_view path, bool checkOnly);

/// Leaves it all to the contact agent where there is one; otherwise runs the chooser, which pumps messages.
/// The results are those of SetContactPicture, and E_ABORT when the user cancels or there is no chooser.
HRESULT ChooseContactAndSetPicture(HWND owner, std::u16string_view path, bool checkOnly,
                                   std::u16string_view title = {});

}  // namespace CamGFunc
