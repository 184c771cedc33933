/*
 * Applies the state of the simulated hardware to storage: whether an action may go ahead, and how
 * many bytes of a write get through. MayWrite adds the write fault to the test in MayChange.
 * TakeSpace lets a pending mishap cut the amount first and then the free space.
 */
#include "platform/core/storage/storage_rules.h"

#include <algorithm>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/hardware.h"

namespace platform {
namespace {

/// How many of the bytes are stored before the mishap, which then happens.
ULONGLONG CountDownToMishap(HardwareState& state, ULONGLONG bytes) {
    // With 100 bytes to go, storing 60 leaves 40; storing 50 next exceeds that, so 40 are stored
    // and the mishap happens. An exact fit leaves 0 and does not set it off yet.
    if (bytes <= state.mishap->afterBytes) {
        state.mishap->afterBytes -= bytes;
        return bytes;
    }
    const Mishap mishap = *std::exchange(state.mishap, std::nullopt);
    if (mishap.kind == Mishap::Kind::Full) {
        // TakeSpace subtracts these same bytes right afterwards, which leaves no free space.
        state.freeSpace = mishap.afterBytes;
    } else if (state.card != Card::Out) {
        state.card = mishap.kind == Mishap::Kind::Pulled ? Card::Out : Card::Protected;
    }
    return mishap.afterBytes;
}

}  // namespace

bool MayRead(bool onCard) {
    return !onCard || ReadHardware().card != Card::Out || Fail(ERROR_NOT_READY);
}

bool MayChange(bool onCard) {
    const Card card = onCard ? ReadHardware().card : Card::In;
    return card == Card::In || Fail(card == Card::Out ? ERROR_NOT_READY : ERROR_WRITE_PROTECT);
}

bool MayWrite(bool onCard) {
    return MayChange(onCard) && (ReadHardware().fault != Fault::Write || Fail(ERROR_WRITE_FAULT));
}

ULONGLONG TakeSpace(ULONGLONG bytes) {
    ChangeHardware([&bytes](HardwareState& state) {
        if (state.mishap) {
            bytes = CountDownToMishap(state, bytes);
        }
        if (state.freeSpace) {
            bytes = std::min(bytes, *state.freeSpace);
            *state.freeSpace -= bytes;
        }
    });
    return bytes;
}

void ReturnSpace(ULONGLONG bytes) {
    ChangeHardware([bytes](HardwareState& state) {
        // Without a limit there is no count to give back to.
        if (state.freeSpace) {
            *state.freeSpace += bytes;
        }
    });
}

}  // namespace platform
