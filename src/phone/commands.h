// The commands of the tool, by the file that holds them. The table in main.cpp says what each takes and does.
#pragma once

#include "phone/command.h"

namespace phone {

// stored_state.cpp
void Init(Arguments arguments);
void GetRegistryValue(Arguments arguments);
void SetRegistryValue(Arguments arguments);
void DeleteFromRegistry(Arguments arguments);
void PrintJournal(Arguments arguments);

// fingers.cpp
void PressKey(Arguments arguments);
void Touch(Arguments arguments);

// screenshot.cpp
void Screenshot(Arguments arguments);

// messages.cpp
void PostCommand(Arguments arguments);
void Post(Arguments arguments);
void CopyData(Arguments arguments);

// request.cpp
void Request(Arguments arguments);

// watch.cpp
void Watch(Arguments arguments);

// settings.cpp
void Set(Arguments arguments);
/// One line for each name that Set takes, with its values.
std::vector<std::string> DescribeSettings();

}  // namespace phone
