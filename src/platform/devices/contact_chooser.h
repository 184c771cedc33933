// The library that lets the user choose a contact. It is loaded by its file name and may be absent.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/module.h"
#include "platform/devices/contacts.h"

inline constexpr std::u16string_view kContactChooserLibrary = u"pimstore.dll";
inline constexpr std::u16string_view kContactChooserClass = u"MSContactChooser";

/// Choose a contact as a whole, and not one of its properties.
inline constexpr DWORD CCF_CHOOSECONTACTONLY = 0x2;

struct CHOOSECONTACT {
    HWND hwndOwner = nullptr;
    DWORD dwFlags = 0;
    std::u16string lpstrTitle = {};  ///< Empty for the chooser's own.

    CEOID oidContactID = 0;               ///< Out.
    std::u16string bstrContactName = {};  ///< Out.
};

/// "ChooseContact": shows a window of kContactChooserClass in the caller's process and pumps messages until a contact
/// is tapped or chosen with the arrows and the capture key (S_OK), or the window is cancelled or closed (E_ABORT).
using ChooseContactFunction = HRESULT(CHOOSECONTACT& choice);

namespace platform {

std::vector<Export> ContactChooserExports();
inline const LibraryRegistration kContactChooser{kContactChooserLibrary, ContactChooserExports};

}  // namespace platform
