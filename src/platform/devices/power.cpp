/*
 * Answers power queries from the current hardware state and turns later changes of that state into
 * records on a message queue. A backlight requirement and a notification request each live as a
 * kernel object behind the returned handle. For notifications, the hardware watch hands two states
 * to Report, which sends each difference through Send, where unwanted kinds are dropped. The idle
 * timer resets stand apart and only signal a named event.
 */
#include "platform/devices/power.h"

#include "platform/core/bytes.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/kernel_object.h"
#include "platform/core/msg_queue.h"
#include "platform/core/text.h"

using platform::HardwareState;
using platform::PowerSource;

namespace {

/// An idle timer is a named event, which exists while some program of the phone keeps that timer.
void ReportActivity(std::u16string_view timerName) {
    // When no event of that name can be opened, no one keeps the timer and the call does nothing.
    if (const UniqueHandle timer = OpenEvent(timerName)) {
        SetEvent(timer);
    }
}

class BacklightRequirement final : public platform::KernelObject {
public:
    explicit BacklightRequirement(CEDEVICE_POWER_STATE state) { platform::Journal(u"device BKL1: require D%d", state); }

    bool OnClose() override {
        platform::Journal(u"device BKL1: release");
        return true;
    }
};

class PowerNotifications final : public platform::KernelObject {
public:
    PowerNotifications(UniqueHandle queue, DWORD kinds)
        : m_queue(std::move(queue)),
          m_kinds(kinds),
          m_watch(platform::WatchHardware([this](const auto& before, const auto& now) { Report(before, now); })) {}

private:
    /// Changes in quick succession arrive as one, so a whole suspend, or a whole waking spell, may lie between the two.
    void Report(const HardwareState& before, const HardwareState& now) const {
        // The count shows a suspend that is already over. With before at count 3 and now at count
        // 4, both awake, the flags alone look unchanged, yet suspend, resume and on are all sent,
        // in that order.
        const bool hasSuspended = now.suspendCount != before.suspendCount;
        if (hasSuspended) {
            Send(PBT_TRANSITION, POWER_STATE_SUSPEND, u"suspend");
        }
        if ((hasSuspended || before.suspended) && !now.suspended) {
            Send(PBT_RESUME);
            Send(PBT_TRANSITION, POWER_STATE_ON, u"on");
        }
        // Only a step to or from Ac counts here. A battery that goes low while off Ac gives just
        // the info change below, whereas plugging in gives both.
        if ((now.power == PowerSource::Ac) != (before.power == PowerSource::Ac)) {
            Send(PBT_POWERSTATUSCHANGE);
        }
        if (now.power != before.power) {
            Send(PBT_POWERINFOCHANGE);
        }
    }

    void Send(DWORD kind, DWORD flags = 0, std::u16string_view stateName = {}) const {
        if ((m_kinds & kind) == 0) {
            return;
        }
        POWER_BROADCAST broadcast{kind, flags, static_cast<DWORD>(BytesOfText(stateName).size())};
        CopyText(broadcast.SystemPowerState, stateName);
        // The zero timeout keeps the watch's callback from waiting on a reader that has fallen
        // behind.
        WriteMsgQueue(m_queue, BytesOf(broadcast), 0);
    }

    const UniqueHandle m_queue;
    const DWORD m_kinds;
    // Declared last, since its callback reads the queue and the kinds: both must be built before
    // it and destroyed after it.
    const platform::Subscription m_watch;
};

}  // namespace

std::optional<SYSTEM_POWER_STATUS_EX2> GetSystemPowerStatusEx2() {
    constexpr BYTE kChargedPercent = 80;
    constexpr BYTE kLowPercent = 4;
    const HardwareState hardware = platform::ReadHardware();
    if (!hardware.Has(platform::Part::Battery)) {
        SetLastError(ERROR_DEV_NOT_EXIST);
        return std::nullopt;
    }
    // The percentage is one of two fixed figures, not a measurement: 4 when the source is Low, 80
    // otherwise, also on Ac.
    return SYSTEM_POWER_STATUS_EX2{hardware.power == PowerSource::Ac ? AC_LINE_ONLINE : AC_LINE_OFFLINE,
                                   hardware.power == PowerSource::Low ? kLowPercent : kChargedPercent};
}

void SystemIdleTimerReset() {
    ReportActivity(kSystemIdleTimerEvent);
}

void SHIdleTimerReset() {
    ReportActivity(kShellIdleTimerEvent);
}

UniqueHandle SetPowerRequirement(std::u16string_view device, CEDEVICE_POWER_STATE state) {
    if (!EqualsNoCase(device, kBacklightDeviceName) || !platform::ReadHardware().Has(platform::Part::Backlight)) {
        return platform::Fail<UniqueHandle>(ERROR_DEV_NOT_EXIST);
    }
    return platform::AddHandle(std::make_shared<BacklightRequirement>(state));
}

DWORD ReleasePowerRequirement(UniqueHandle requirement) {
    // The handle is taken by value, so the caller has given it up whatever the result. An empty
    // one fails before Reset is tried.
    return requirement && requirement.Reset() ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

UniqueHandle RequestPowerNotifications(HANDLE queue, DWORD kinds) {
    // The object needs a write handle of its own, because the caller's handle only reads.
    UniqueHandle writeEnd = OpenMsgQueue(queue, false);
    if (!writeEnd) {
        return {};
    }
    return platform::AddHandle(std::make_shared<PowerNotifications>(std::move(writeEnd), kinds));
}
