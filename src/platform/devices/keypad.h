// "KBD1:", the keyboard driver, from which a program can claim keys.
//
// Before a claimed key reaches a window of its claimant, the driver signals the event "GetFromKeyEvent_<id>", whose
// data is a KeyEventData, and awaits "SendBackToKeyEvent_<id>", whose data is kKeyTaken when the claimant takes the
// key.
#pragma once

#include <string>

#include "platform/core/device.h"

inline constexpr std::u16string_view kKeypadName = u"KBD1:";

/// Its input is a KeyNotifyInfo.
inline constexpr DWORD IOCTL_KEYPAD_SET_KEY_NOTIFY = 0xB2028;

struct KeyNotifyInfo {
    DWORD dwNotifyID = 0;
    DWORD byKeyCode = 0;
    BOOL bIsEnable = FALSE;  ///< TRUE claims the key, FALSE releases it.
    DWORD dwPriorityNum = 0;
};
static_assert(sizeof(KeyNotifyInfo) == 16);

struct KeyEventData {
    BYTE keyCode = 0;
    bool isDown = false;

    static constexpr int kKeyCodeShift = 4;

    static constexpr KeyEventData Unpack(DWORD data) {
        return {static_cast<BYTE>(data >> kKeyCodeShift), (data & 1) != 0};
    }
    constexpr DWORD Pack() const { return DWORD{keyCode} << kKeyCodeShift | DWORD{isDown}; }
};

inline constexpr DWORD kKeyTaken = 1;

std::u16string KeyEventName(DWORD notifyId);
std::u16string KeyAnswerEventName(DWORD notifyId);

namespace platform {

std::unique_ptr<Device> OpenKeypad();
inline const DeviceRegistration kKeypad{kKeypadName, OpenKeypad};

}  // namespace platform
