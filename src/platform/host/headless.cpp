/*
 * Reads the environment afresh on each call, so the two answers follow any change to it. A forced
 * headless run makes LacksDisplay false, even with no display named.
 */
#include "platform/host/headless.h"

#include <cstdlib>
#include <string_view>

namespace platform::host {
namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, so unset and empty come out alike.
    return value != nullptr ? value : "";
}

bool HeadlessWasAskedFor() {
    return Variable("CAMERA_HEADLESS") == "1";
}

}  // namespace

bool IsHeadless() {
    return HeadlessWasAskedFor() || LacksDisplay();
}

bool LacksDisplay() {
    return !HeadlessWasAskedFor() && Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty();
}

}  // namespace platform::host
