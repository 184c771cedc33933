#include "services/key_manager.h"

#include "foundation/log.h"
#include "platform/core/bytes.h"
#include "platform/core/file.h"
#include "platform/core/sync.h"
#include "platform/core/thread.h"
#include "platform/window/keys.h"

namespace {

constexpr DWORD kNotifyId = 3;
constexpr DWORD kClaimPriority = 0x10000;
constexpr UINT kClaimedKeys[] = {VK_F6, VK_F7};
constexpr std::u16string_view kExitEventName = u"Cam_ExitKeyMonitorThread";
constexpr DWORD kMonitorExitTimeoutMs = 2000;

void AnswerKey(HANDLE keyEvent, HANDLE answerEvent) {
    const LogScope scope(u"KeyManager : ++receive GetFromKeyEvent event",
                         u"KeyManager : --receive GetFromKeyEvent event");
    const auto key = KeyEventData::Unpack(GetEventData(keyEvent));
    AppLog(u"KeyManager : key code = 0x%x, key down = %d", key.keyCode, key.isDown);
    SetEventData(answerEvent, kKeyTaken);
    SetEvent(answerEvent);
}

}  // namespace

KeyManager::KeyManager() : m_stKeyNotifyInfo{.dwNotifyID = kNotifyId, .dwPriorityNum = kClaimPriority} {}

KeyManager::~KeyManager() {
    if (m_hMonitorThread) {
        Deinit();
    }
}

bool KeyManager::Init() {
    AppLog(u"KeyManager ++ Init ++");
    const bool started = StartMonitor();
    AppLog(started ? u"KeyManager -- Init ok..." : u"KeyManager -- Init fail!!!");
    return started;
}

bool KeyManager::StartMonitor() {
    const std::u16string keyEventName = KeyEventName(m_stKeyNotifyInfo.dwNotifyID);
    const std::u16string answerEventName = KeyAnswerEventName(m_stKeyNotifyInfo.dwNotifyID);
    AppLog(u"KeyManager : GetFromKeyEvent name is [%s]", keyEventName);
    AppLog(u"KeyManager : SendBackToKeyEvent name is [%s]", answerEventName);
    m_hKeyEvent = CreateEvent(keyEventName);
    m_hAnswerEvent = CreateEvent(answerEventName);
    if (!m_hKeyEvent || !m_hAnswerEvent) {
        AppLog(u"KeyManager : failed to create events(GetFromKeyEvent/SendBackToKeyEvent)");
        return false;
    }
    m_hExitEvent = CreateEvent(kExitEventName);
    if (!m_hExitEvent) {
        AppLog(u"KeyManager : failed to create events(Cam_ExitKeyMonitorThread)");
        return false;
    }
    m_hMonitorThread =
        CreateThread(std::bind_front(MonitorThread, m_hExitEvent.Get(), m_hKeyEvent.Get(), m_hAnswerEvent.Get()));
    if (!m_hMonitorThread) {
        AppLog(u"KeyManager : failed to create thread(MonitorThread)");
        return false;
    }
    return true;
}

void KeyManager::Deinit() {
    const TickLogScope scope(u"KeyManager ++ Deinit ++, tick = %d", u"KeyManager -- Deinit --, tick = %d");
    SetEvent(m_hExitEvent);
    if (m_hMonitorThread) {
        // A thread that takes longer finds its handles closed, and ends on that.
        WaitForSingleObject(m_hMonitorThread, kMonitorExitTimeoutMs);
    }
    m_hMonitorThread.Reset();
    m_hExitEvent.Reset();
    m_hKeyEvent.Reset();
    m_hAnswerEvent.Reset();
}

bool KeyManager::SetKeyEnable(Keys wanted) {
    const bool claim = wanted == Keys::Claim;
    AppLog(u"KeyManager ++ SetKeyEnable ++, m_stKeyNotifyInfo.bIsEnable = %d, !bEnable = %d",
           m_stKeyNotifyInfo.bIsEnable, claim);
    if (HoldsKeys() == claim) {
        AppLog(u"KeyManager, skip ///SetKeyEnable///");
        return true;
    }

    m_stKeyNotifyInfo.bIsEnable = claim ? TRUE : FALSE;
    bool allSent = true;
    for (const UINT key : kClaimedKeys) {
        m_stKeyNotifyInfo.byKeyCode = key;
        allSent &= SendClaimRecord();
        AppLog(u"KeyManager : bIsEnable = %d, byKeyCode = 0x%x, dwNotifyID = %d, dwPriorityNum = %d",
               m_stKeyNotifyInfo.bIsEnable, key, m_stKeyNotifyInfo.dwNotifyID, m_stKeyNotifyInfo.dwPriorityNum);
    }
    AppLog(allSent ? u"KeyManager -- SetKeyEnable -- ok..." : u"KeyManager -- SetKeyEnable -- fail!!!");
    return allSent;
}

bool KeyManager::SendClaimRecord() const {
    UniqueHandle driver = CreateFile(kKeypadName, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
    if (!driver) {
        AppLog(u"KeyManager : CreateFile KBD1: fail, hDevice = %d, GetLastError = %d", INVALID_HANDLE_VALUE,
               GetLastError());
        return false;
    }
    const bool sent = DeviceIoControl(driver, IOCTL_KEYPAD_SET_KEY_NOTIFY, BytesOf(m_stKeyNotifyInfo));
    if (!sent) {
        AppLog(u"KeyManager : DeviceIoControl KBD1: fail, GetLastError = %d", GetLastError());
    }
    if (!driver.Reset()) {
        AppLog(u"KeyManager : CloseHandle KBD1: fail, GetLastError = %d", GetLastError());
        return false;
    }
    return sent;
}

DWORD KeyManager::MonitorThread(HANDLE exitEvent, HANDLE keyEvent, HANDLE answerEvent) {
    constexpr DWORD kKeySignalled = WAIT_OBJECT_0 + 1;
    const LogScope scope(u"KeyManager ++ MonitorThread ++", u"KeyManager -- MonitorThread --");
    while (WaitForMultipleObjects({exitEvent, keyEvent}, INFINITE) == kKeySignalled) {
        AnswerKey(keyEvent, answerEvent);
    }
    AppLog(u"KeyManager : receive exit thread event");
    return 0;
}
