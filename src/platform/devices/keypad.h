// "KBD1:", the keyboard driver, from which a program can claim keys.
//
// The driver hands a claimed key to its claimant by the event "GetFromKeyEvent_<id>", whose data is a KeyEventData, and
// awaits "SendBackToKeyEvent_<id>". An answer with the data kKeyTaken keeps the key from the rest of the phone.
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

/// Hands a key to the program that has claimed it, if any. True when that program took it.
bool OfferKeyToClaimant(KeyEventData key);

}  // namespace platform
