#pragma once

#include "foundation/orientation.h"

/// How far the controls are turned against the arrow keys, clockwise.
Rotation ArrowTurnFor(OSAngle display, Rotation controls);

/// The arrow that lies that many quarter turns clockwise of this one. Every other key stays.
UINT TurnArrowKey(UINT key, Rotation turn);

constexpr Rotation Inverse(Rotation turn) {
    return IsQuarterTurn(turn) ? (turn == Rotation::Clockwise90 ? Rotation::Clockwise270 : Rotation::Clockwise90)
                               : turn;
}
