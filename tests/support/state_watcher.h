#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/process.h"

namespace test {

/// The state variables that the camera reports, such as "CurrentMode", as `phone watch` prints them.
class StateWatcher {
public:
    using Value = std::uint32_t;

    explicit StateWatcher(const Environment& phone);

    /// All that was reported for the variable, oldest first.
    std::vector<Value> History(const std::string& name) const;
    std::optional<Value> Latest(const std::string& name) const;

    /// Waits for a report of this value that comes after the one that the last WaitFor of the variable found. So
    /// several calls follow a sequence, and miss no state that is over quickly.
    [[nodiscard]] testing::AssertionResult WaitFor(const std::string& name, Value value);

    /// Waits until this is the variable's latest value, which it may already be. WaitFor goes on from there.
    [[nodiscard]] testing::AssertionResult WaitUntil(const std::string& name, Value value);

private:
    testing::AssertionResult Verdict(bool reached, const std::string& name, Value value) const;

    Process m_watch;
    std::map<std::string, std::size_t> m_passed;  ///< How many reports of each variable lie behind.
};

}  // namespace test
