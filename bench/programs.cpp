/*
 * Starts programs as child processes, waits for them, measures them through /proc and reads the
 * state reports of one of them. Process owns a child's id and the read end of its output pipe; Run
 * and Phone are built on it, and SetCameraValue goes through Phone. StateWatch keeps one child
 * running while a reader thread turns its lines into a map, which callers query under a shared
 * mutex. PreparePhone comes first, since children inherit this process's environment.
 */
#include "bench/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(1);
constexpr double kKilobytesPerMegabyte = 1024;

std::filesystem::path OwnFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A name given in variables replaces the inherited one: with A set to 1, the inherited "A=0" is
// left out and "A=1" is added at the end, so the child never sees both.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& variables) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (!variables.contains(entry.substr(0, entry.find('=')))) {
            environment.push_back(entry);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

// The pointers reach into the strings, so the vector passed in must outlive their use and stay
// unchanged. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool PreparePhone() {
    const char* const phone = std::getenv("CAMERA_DEVICE");
    const char* const headless = std::getenv("CAMERA_HEADLESS");
    if (phone == nullptr || headless == nullptr || std::string_view(headless) != "1") {
        return false;
    }
    // Removed before the first child starts, because EnvironmentWith copies whatever is in environ
    // at that moment.
    unsetenv("CAMERA_SOURCE");
    Phone({"init"});
    return true;
}

std::string BuiltProgram(const std::string& name) {
    return OwnFolder() / name;
}

Process::Process(const Command& command, const std::map<std::string, std::string>& variables, bool readsOutput) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe[2] = {-1, -1};
    // O_CLOEXEC closes both original ends in the child when it executes; the copy that dup2 makes
    // on standard output does not carry the flag and stays open. If no pipe can be made, output
    // goes to /dev/null and Output() stays -1.
    if (readsOutput && pipe2(pipe, O_CLOEXEC) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        m_output = pipe[0];
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Command arguments = command;
    std::vector<std::string> environment = EnvironmentWith(variables);
    const int failed = posix_spawnp(&m_id, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end, or a reader would never see the end of the output
    // after the child exits.
    if (pipe[1] >= 0) {
        close(pipe[1]);
    }
    if (failed != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
}

Process::~Process() {
    // An empty status means that the child has not been reaped. Wait after the kill collects it,
    // so that no zombie is left; a child already reaped is not signalled, as its id may belong to
    // another process by then.
    if (!m_status) {
        Signal(SIGKILL);
        Wait();
    }
    if (m_output >= 0) {
        close(m_output);
    }
}

// Polls without blocking and keeps the status, so later calls return it at once. A child ended by
// a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
std::optional<int> Process::Wait(std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (!m_status) {
        int status = 0;
        if (waitpid(m_id, &status, WNOHANG) == m_id) {
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (Clock::now() > end) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(kPollPeriod);
        }
    }
    return m_status;
}

void Process::Signal(int signal) const {
    kill(m_id, signal);
}

double Process::ProcessorSeconds() const {
    // The process's own account, which keeps the time of threads that have ended: a sum over the threads that still
    // run would fall when one ends. In clock ticks, a hundredth of a second here.
    constexpr int kFieldsBeforeUserTime = 11;  // after the name: state .. cmajflt
    std::ifstream file("/proc/" + std::to_string(m_id) + "/stat");
    std::string line;
    std::getline(file, line);
    // The name stands in parentheses and may itself hold spaces or a ')', so fields are counted
    // only from the last one.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 0; field < kFieldsBeforeUserTime; ++field) {
        fields >> skipped;
    }
    double userTicks = 0;
    double systemTicks = 0;
    fields >> userTicks >> systemTicks;
    // With 100 ticks a second, 250 user and 50 system ticks give 3 seconds.
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The field includes its colon. For "VmRSS: 20480 kB", stod skips the blanks and stops at the
// unit, and 20480 / 1024 gives 20. Without such a line, as when the process is gone, the result is
// 0.
double Process::StatusMegabytes(std::string_view field) const {
    std::ifstream file("/proc/" + std::to_string(m_id) + "/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / kKilobytesPerMegabyte;
        }
    }
    return 0;
}

double Process::ResidentMegabytes() const {
    return StatusMegabytes("VmRSS:");
}

double Process::PeakResidentMegabytes() const {
    return StatusMegabytes("VmHWM:");
}

// Gives -1 at the deadline; the Process then kills the child as it goes out of scope.
int Run(const Command& command) {
    Process process(command);
    return process.Wait().value_or(-1);
}

void Phone(const Command& arguments) {
    Command command{BuiltProgram("phone")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (Run(command) != 0) {
        throw std::runtime_error("phone " + arguments.front() + " failed");
    }
}

void SetCameraValue(const std::string& path, unsigned value) {
    Phone({"reg", "set", "HKLM\\SOFTWARE\\Ombrix\\Camera\\" + path, "dword", std::to_string(value)});
}

// The thread starts last because m_reader is declared last: by then the child, the mutex and the
// map that Read uses all exist.
StateWatch::StateWatch() : m_watch({BuiltProgram("phone"), "watch"}, {}, true), m_reader([this] { Read(); }) {}

// Once the child has ended, its pipe closes and Read leaves its loop. The members then go in
// reverse order, so the thread is joined before m_watch closes the descriptor that it reads.
StateWatch::~StateWatch() {
    m_watch.Signal(SIGTERM);
    m_watch.Wait();
}

void StateWatch::Read() {
    std::string pending;
    char buffer[4096];
    for (ssize_t count; (count = read(m_watch.Output(), buffer, sizeof buffer)) > 0;) {
        // A read may end in the middle of a line. Whole lines are taken off the front, and the
        // rest waits for the next read.
        pending.append(buffer, count);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            std::string name;
            unsigned value = 0;
            if (line >> name >> value) {
                const std::lock_guard lock(m_mutex);
                m_latest[name] = value;
                m_reported.notify_all();
            }
        }
    }
}

bool StateWatch::WaitUntil(const std::string& name, unsigned value, std::chrono::milliseconds deadline) {
    return WaitUntil(
        name, [value](unsigned latest) { return latest == value; }, deadline);
}

// A report that came before the call counts too, as the condition is tested before any waiting.
// Only the latest value is kept, so one that is quickly replaced can be missed. The function holds
// runs with the mutex locked and must not call back into this object.
bool StateWatch::WaitUntil(const std::string& name, const std::function<bool(unsigned)>& holds,
                           std::chrono::milliseconds deadline) {
    std::unique_lock lock(m_mutex);
    return m_reported.wait_for(lock, deadline, [&] {
        const auto found = m_latest.find(name);
        return found != m_latest.end() && holds(found->second);
    });
}

std::optional<unsigned> StateWatch::Latest(const std::string& name) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_latest.find(name);
    return found == m_latest.end() ? std::nullopt : std::optional(found->second);
}

// Needs CAMERA_DEVICE to be set, which PreparePhone checks.
std::filesystem::path HostPath(const std::string& folder) {
    return std::filesystem::path(std::getenv("CAMERA_DEVICE")) / "files" / folder;
}

std::size_t CountFiles(const std::filesystem::path& folder, const std::string& ending) {
    std::size_t count = 0;
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields an empty range, and so a count of
    // 0, instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        count += entry.path().string().ends_with(ending) ? 1 : 0;
    }
    return count;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace bench
