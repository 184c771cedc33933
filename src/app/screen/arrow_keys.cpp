/*
 * Works out how many quarter turns separate the controls from the arrow keys, and moves arrow key
 * codes round by that number.
 */
#include "app/screen/arrow_keys.h"

#include "platform/window/keys.h"

namespace {

constexpr int kQuarterTurns = 4;

}  // namespace

Rotation ArrowTurnFor(OSAngle display, Rotation controls) {
    if (display == OSAngle::Degrees180 || display == OSAngle::Unknown || controls == Rotation::Half) {
        return Rotation::None;
    }
    return static_cast<Rotation>((static_cast<int>(ScreenRotationOf(display)) + static_cast<int>(controls)) %
                                 kQuarterTurns);
}

UINT TurnArrowKey(UINT key, Rotation turn) {
    // The four codes run clockwise.
    static_assert(VK_UP == VK_LEFT + 1 && VK_RIGHT == VK_UP + 1 && VK_DOWN == VK_RIGHT + 1);
    if (key < VK_LEFT || key > VK_DOWN) {
        return key;
    }
    // A turn of 1 takes VK_DOWN, at offset 3, to (3 + 1) % 4 = 0, which is VK_LEFT.
    return VK_LEFT + (key - VK_LEFT + static_cast<UINT>(turn)) % kQuarterTurns;
}
