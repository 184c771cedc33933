#pragma once

#include "platform/core/handle.h"
#include "platform/devices/keypad.h"

/// Takes two hardware keys away from the rest of the phone while the camera is in front, and answers the keyboard
/// driver for them on a thread of its own. For the user-interface thread.
class KeyManager {
public:
    enum class Keys { Claim = 0, Release = 1 };

    KeyManager();
    KeyManager(const KeyManager&) = delete;
    KeyManager& operator=(const KeyManager&) = delete;
    ~KeyManager();

    bool Init();
    void Deinit();

    /// The keys count as claimed or released afterwards even when the driver failed, which the result tells.
    bool SetKeyEnable(Keys wanted);
    bool HoldsKeys() const { return m_stKeyNotifyInfo.bIsEnable != FALSE; }

private:
    static DWORD MonitorThread(HANDLE exitEvent, HANDLE keyEvent, HANDLE answerEvent);

    bool StartMonitor();
    bool SendClaimRecord() const;

    KeyNotifyInfo m_stKeyNotifyInfo;
    UniqueHandle m_hExitEvent;
    UniqueHandle m_hKeyEvent;
    UniqueHandle m_hAnswerEvent;
    UniqueHandle m_hMonitorThread;
};
