// Keys and touches.
#include "phone/commands.h"
#include "platform/window/display.h"
#include "platform/window/input.h"

namespace phone {
namespace {

using platform::HardwareKey;
using platform::KeyAction;
using platform::TouchAction;

constexpr Choice<HardwareKey> kKeys[] = {
    {"capture", HardwareKey::Capture}, {"focus", HardwareKey::Focus}, {"power", HardwareKey::Power},
    {"up", HardwareKey::Up},           {"down", HardwareKey::Down},   {"left", HardwareKey::Left},
    {"right", HardwareKey::Right},
};
constexpr Choice<KeyAction> kKeyActions[] = {{"down", KeyAction::Down}, {"up", KeyAction::Up}};
constexpr Choice<TouchAction> kTouchActions[] = {
    {"down", TouchAction::Down}, {"move", TouchAction::Move}, {"up", TouchAction::Up}};

/// The action that the optional word names; without one, down and then up.
template <typename Action, std::size_t kCount>
std::vector<Action> ActionsFrom(Arguments optionalWord, const Choice<Action> (&choices)[kCount]) {
    if (optionalWord.empty()) {
        return {Action::Down, Action::Up};
    }
    return {ChoiceFrom(optionalWord.front(), choices)};
}

}  // namespace

void PressKey(Arguments arguments) {
    const HardwareKey key = ChoiceFrom(arguments[0], kKeys);
    for (const KeyAction action : ActionsFrom(arguments.subspan(1), kKeyActions)) {
        platform::InjectKey(key, action);
    }
}

void Touch(Arguments arguments) {
    const POINT point{static_cast<LONG>(NumberFrom(arguments[0])), static_cast<LONG>(NumberFrom(arguments[1]))};
    if (!RECT::At({}, platform::kViewSize).Contains(point)) {
        throw WrongUsage("the point is outside the 800 x 480 view");
    }
    for (const TouchAction action : ActionsFrom(arguments.subspan(2), kTouchActions)) {
        platform::InjectTouch(point, action);
    }
}

}  // namespace phone
