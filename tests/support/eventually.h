#pragma once

#include <chrono>
#include <thread>

namespace test {

/// Long enough for a sanitized build on a loaded machine. A passing test never waits it out.
inline constexpr std::chrono::seconds kDeadline{30};

/// Polls until the condition holds. False when the deadline passes first.
template <typename Condition>
[[nodiscard]] bool Eventually(Condition&& holds, std::chrono::milliseconds deadline = kDeadline) {
    constexpr std::chrono::milliseconds kPollPeriod{10};
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
    return true;
}

}  // namespace test
