// Reports the program's state to a test harness outside, when the registry switches that on.
#pragma once

#include <string_view>

#include "platform/core/types.h"

namespace AutoTestLib {

inline constexpr std::u16string_view kQueueName = u"OmbrixAutoTesting";

/// What the harness reads from the queue.
struct StateMessage {
    WCHAR name[48];
    DWORD reserved;
    DWORD value;
    BYTE padding[124];
};
static_assert(sizeof(StateMessage) == 228);

/// Opens the queue. False when testing is off for the application.
bool Initialize(std::u16string_view appName);
/// Whether AutoTestEnable was set at the initialisation.
bool IsEnabled();
/// False while no queue is open. Never waits.
bool WriteStateVar(std::u16string_view name, DWORD value);
bool Deinitialize();

}  // namespace AutoTestLib

bool AutoTestInit(std::u16string_view appName);
bool AutoTestWriteStateVar(std::u16string_view name, DWORD value);
