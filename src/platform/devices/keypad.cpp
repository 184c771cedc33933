/*
 * Lets a program claim keys and tells the claimant about each press and release. A control request
 * becomes a claim in a table shared by the whole program, and each claim holds a subscription to
 * the key input. When its key comes by, the claimant is signalled through a pair of named events,
 * and the watcher waits for the answer.
 */
#include "platform/devices/keypad.h"

#include <map>
#include <mutex>

#include "platform/core/immortal.h"
#include "platform/core/journal.h"
#include "platform/core/sync.h"
#include "platform/devices/driver_support.h"
#include "platform/window/input.h"

std::u16string KeyEventName(DWORD notifyId) {
    return Format(u"GetFromKeyEvent_%d", notifyId);
}

std::u16string KeyAnswerEventName(DWORD notifyId) {
    return Format(u"SendBackToKeyEvent_%d", notifyId);
}

namespace platform {
namespace {

// The longest that one key event is held up by a claimant that does not answer.
constexpr DWORD kAnswerTimeoutMs = 2000;

/// Tells the claimant of a key, and notes how it answered.
void ReportKey(DWORD notifyId, UINT virtualKey, KeyAction action) {
    const UniqueHandle keyEvent = OpenEvent(KeyEventName(notifyId));
    const UniqueHandle answerEvent = OpenEvent(KeyAnswerEventName(notifyId));
    // Key 0x70 going down packs to 0x70 << 4 | 1 = 0x701.
    const KeyEventData key{static_cast<BYTE>(virtualKey), action == KeyAction::Down};

    // The order matters. The answer event is reset first, so a late answer to an earlier key is
    // not taken for this one, and the data is stored before the signal that makes the claimant
    // read it. The first step that fails ends the chain, and the key counts as not taken.
    const bool taken = ResetEvent(answerEvent) && SetEventData(keyEvent, key.Pack()) && SetEvent(keyEvent) &&
                       WaitForSingleObject(answerEvent, kAnswerTimeoutMs) == WAIT_OBJECT_0 &&
                       GetEventData(answerEvent) == kKeyTaken;
    Journal(u"device KBD1: key 0x%X %s %s", virtualKey, key.isDown ? u"down" : u"up", taken ? u"taken" : u"not taken");
}

/// This program's claims. They outlast the handles through which they were made.
class KeyClaims {
public:
    void Apply(const KeyNotifyInfo& claim) {
        const std::lock_guard lock(m_mutex);
        if (claim.bIsEnable == FALSE) {
            // Releasing a key that was never claimed does nothing.
            m_watches.erase(claim.byKeyCode);
            return;
        }
        // A key has one claim at a time: a second claim replaces the first, and its notify id is
        // the one signalled from then on.
        m_watches[claim.byKeyCode] = WatchKeys([claim](UINT virtualKey, KeyAction action) {
            if (virtualKey == claim.byKeyCode) {
                ReportKey(claim.dwNotifyID, virtualKey, action);
            }
        });
    }

private:
    std::mutex m_mutex;
    std::map<DWORD, Subscription> m_watches;
};

class Keypad final : public Device {
public:
    DWORD Control(DWORD code, std::span<const BYTE> input, std::span<BYTE>, DWORD&) override {
        const auto claim = RequestIn<KeyNotifyInfo>(input);
        // A wrong code and an input of the wrong size give the same error, and neither touches the
        // claims.
        if (code != IOCTL_KEYPAD_SET_KEY_NOTIFY || !claim) {
            return ERROR_INVALID_PARAMETER;
        }
        Immortal<KeyClaims>().Apply(*claim);
        Journal(u"device KBD1: %s 0x%X id %u priority 0x%X", claim->bIsEnable != FALSE ? u"claim" : u"release",
                claim->byKeyCode, claim->dwNotifyID, claim->dwPriorityNum);
        return ERROR_SUCCESS;
    }
};

}  // namespace

std::unique_ptr<Device> OpenKeypad() {
    return OpenIfPresent<Keypad>(Part::Keypad);
}

}  // namespace platform
