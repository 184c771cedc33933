// Runs other programs from a test.
#pragma once

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/eventually.h"
#include "support/temp_folder.h"

namespace test {

/// The program, by its path or by a name on PATH, and its arguments. No shell comes between.
using Command = std::vector<std::string>;

/// Variables on top of the test's own.
using Environment = std::map<std::string, std::string>;

/// The status of a program that a signal ended, as a shell gives it.
constexpr int KilledBy(int signal) {
    return 128 + signal;
}

/// A running program. It is killed with its owner, and when the test's thread dies.
class Process {
public:
    explicit Process(const Command& command, const Environment& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Id() const { return m_id; }
    bool IsRunning();
    void Signal(int signal);

    /// The exit status; nothing when the program still runs at the deadline.
    std::optional<int> Wait(std::chrono::milliseconds deadline = kDeadline);

    /// What it has written so far to standard output, and to standard error.
    std::string Output() const;
    std::string Errors() const;

    /// Waits until its standard output holds the text.
    [[nodiscard]] bool WaitForOutput(const std::string& text) const;

private:
    TempFolder m_streams;
    int m_id = 0;
    std::optional<int> m_status;
};

struct RunResult {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a program to its end. One that outlasts the deadline is killed, and its status says so.
RunResult RunProcess(const Command& command, const Environment& environment = {});

/// The standard output of a program that has to succeed, without its last line end. Otherwise the test fails.
std::string OutputOf(const Command& command, const Environment& environment = {});

/// The path of one of our own programs, such as "camera".
std::string BuiltProgram(const std::string& name);

std::vector<std::string> SplitLines(const std::string& text);

}  // namespace test
