// Reading the maker's values: the defaults and the capability switches under the camera's machine-wide key.
#pragma once

#include <optional>

#include "app/settings/maker_settings.h"
#include "app/settings/preference_values.h"

/// By group and name, such as u"General\\EnableGrid". Nothing unless it is a DWORD.
std::optional<DWORD> MakerValue(std::u16string_view groupAndName);

/// Whether it is not 0.
bool MakerSwitch(std::u16string_view groupAndName, bool whenMissing = false);

MakerSettings ReadMakerSettings();

/// The milliseconds between the shots of a series, for each speed.
struct SeriesIntervals {
    DWORD slow = 900;
    DWORD medium = 600;
    DWORD fast = 400;
};
SeriesIntervals ReadSeriesIntervals();

/// The settings of a user who has none stored. The storage is left at the main memory.
PreferenceValues DefaultPreferences();

/// Sets the fields that are taken from the maker's values at every start, and mends those that are out of range.
void CompletePreferences(PreferenceValues& preferences);

/// Puts the phone's name into the EXIF model where there is none, or only the code name of another device.
void CompleteExifModel();
