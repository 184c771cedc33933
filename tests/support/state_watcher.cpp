/*
 * Turns the growing output of a child process into a history per variable, and polls it for
 * expected values. Each query parses the whole output again, and since reports are only appended,
 * an index into a history stays valid. Both waits move the index in m_passed, so their order
 * matters.
 */
#include "support/state_watcher.h"

#include <algorithm>

namespace test {

StateWatcher::StateWatcher(const Environment& phone) : m_watch({BuiltProgram("phone"), "watch"}, phone) {}

std::vector<StateWatcher::Value> StateWatcher::History(const std::string& name) const {
    std::string output = m_watch.Output();
    // Without a line end, rfind gives npos, and npos + 1 wraps to 0, so everything is erased.
    output.erase(output.rfind('\n') + 1);  // a line that is still being written

    std::vector<Value> values;
    for (const std::string& line : SplitLines(output)) {
        // The space keeps a name from matching a longer one that begins with it.
        if (line.starts_with(name + " ")) {
            values.push_back(static_cast<Value>(std::stoul(line.substr(name.size()))));
        }
    }
    return values;
}

std::optional<StateWatcher::Value> StateWatcher::Latest(const std::string& name) const {
    const std::vector<Value> values = History(name);
    return values.empty() ? std::nullopt : std::optional(values.back());
}

testing::AssertionResult StateWatcher::WaitFor(const std::string& name, Value value) {
    const auto isReported = [&] {
        const std::vector<Value> values = History(name);
        const auto found = std::find(values.begin() + static_cast<std::ptrdiff_t>(m_passed[name]), values.end(), value);
        if (found != values.end()) {
            // A search from index 2 that finds index 4 stores 5, so the next call needs a later
            // report.
            m_passed[name] = static_cast<std::size_t>(found - values.begin()) + 1;
        }
        return found != values.end();
    };
    return Verdict(Eventually(isReported), name, value);
}

testing::AssertionResult StateWatcher::WaitUntil(const std::string& name, Value value) {
    const auto isLatest = [&] {
        const std::vector<Value> values = History(name);
        // Moves on at each poll, even when the wait then fails.
        m_passed[name] = values.size();
        return !values.empty() && values.back() == value;
    };
    return Verdict(Eventually(isLatest), name, value);
}

testing::AssertionResult StateWatcher::Verdict(bool reached, const std::string& name, Value value) const {
    if (reached) {
        return testing::AssertionSuccess();
    }
    testing::Message message;
    message << std::hex << std::showbase << name << " did not become " << value << "; it went:";
    for (const Value reported : History(name)) {
        message << " " << reported;
    }
    return testing::AssertionFailure(message);
}

}  // namespace test
