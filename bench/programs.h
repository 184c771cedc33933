// Our programs and the peers' as the benchmarks run them: each a process of its own, on this process's phone.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

/// How long any one thing that a benchmark waits for may take before the benchmark fails.
inline constexpr std::chrono::seconds kDeadline{30};

/// Fills the phone of this process and the programs that it starts. Static initialisers already use the platform, so
/// the caller has to name the phone, a new one, in CAMERA_DEVICE, and set CAMERA_HEADLESS=1. False without them.
bool PreparePhone();

/// The path of one of our programs, beside this one.
std::string BuiltProgram(const std::string& name);

/// A running program, killed with its owner if it still runs. Its output goes nowhere unless it is read.
class Process {
public:
    explicit Process(const Command& command, const std::map<std::string, std::string>& variables = {},
                     bool readsOutput = false);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return m_id; }
    /// The exit status, or nothing at the deadline.
    std::optional<int> Wait(std::chrono::milliseconds deadline = kDeadline);
    void Signal(int signal) const;
    /// Of the standard output; -1 unless it is read.
    int Output() const { return m_output; }

    /// Seconds of processor time that all its threads have had, also those that have ended.
    double ProcessorSeconds() const;
    /// Its resident memory now, and at most so far, in megabytes.
    double ResidentMegabytes() const;
    double PeakResidentMegabytes() const;

private:
    double StatusMegabytes(std::string_view field) const;

    pid_t m_id = -1;
    int m_output = -1;
    std::optional<int> m_status;
};

/// Runs a program to its end; its exit status.
int Run(const Command& command);

/// A call of the phone tool that has to succeed.
void Phone(const Command& arguments);

/// A value of the camera's in HKLM\SOFTWARE\Ombrix\Camera, such as "Common\LaunchAniAmount".
void SetCameraValue(const std::string& path, unsigned value);

/// The state variables that the camera reports, as `phone watch` prints them.
class StateWatch {
public:
    StateWatch();
    ~StateWatch();

    /// Waits until the latest report of the variable is the value.
    bool WaitUntil(const std::string& name, unsigned value, std::chrono::milliseconds deadline = kDeadline);
    bool WaitUntil(const std::string& name, const std::function<bool(unsigned)>& holds,
                   std::chrono::milliseconds deadline = kDeadline);

    std::optional<unsigned> Latest(const std::string& name);

private:
    void Read();

    Process m_watch;
    std::mutex m_mutex;
    std::condition_variable m_reported;
    std::map<std::string, unsigned> m_latest;
    std::jthread m_reader;
};

/// The host's path of a folder of the phone, such as "My Documents/My Pictures".
std::filesystem::path HostPath(const std::string& folder);

/// The files in and below a folder of the host whose names end so.
std::size_t CountFiles(const std::filesystem::path& folder, const std::string& ending);

double Seconds(Clock::duration duration);

}  // namespace bench
