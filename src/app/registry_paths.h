// The registry keys and values that more than one topic of the application uses. All are under HKEY_LOCAL_MACHINE
// unless they say otherwise.
#pragma once

#include <string>
#include <string_view>

/// The path of one of the maker's values, such as MakerPath(u"General\\EnableGrid").
inline std::u16string MakerPath(std::u16string_view groupAndName) {
    return std::u16string(u"SOFTWARE\\Ombrix\\Camera\\").append(groupAndName);
}

/// 1 while a policy forbids the camera.
inline constexpr std::u16string_view kPolicyKey = u"System\\Pictures\\Camera\\OEM\\DisablingConditions";
inline constexpr std::u16string_view kPolicyValue = u"CSPValue";

/// Under HKEY_CURRENT_USER: not 0 while the running camera is not active.
inline constexpr std::u16string_view kDeActivatePath = u"SOFTWARE\\Ombrix\\Camera\\DeActivate";

/// The clip that is being recorded; empty otherwise.
inline constexpr std::u16string_view kEncodeVdoPath = u"SOFTWARE\\Ombrix\\Camera\\Video\\EncodeVdoPath";

/// The handle of the contact chooser's window while it is open.
inline constexpr std::u16string_view kContactChooserPath = u"SOFTWARE\\Ombrix\\Camera\\Common\\ContactChooser";

inline constexpr std::u16string_view kStorageSuggestionPath = u"SOFTWARE\\Ombrix\\Camera\\General\\StorageSuggestion";

// The sections and values of the user's own key.
inline constexpr std::u16string_view kPreferencesSection = u"Preferences";
inline constexpr std::u16string_view kPreferencesValue = u"Values";
inline constexpr std::u16string_view kStringsSection = u"Strings";
inline constexpr std::u16string_view kLastFileNameValue = u"Last FileName";
