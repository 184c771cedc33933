/*
 * Starts programs by fork and exec, with their output and errors going to files in a folder that
 * belongs to the Process. Reading those files afresh lets a test look at the output while the
 * program still runs, with no pipe that could fill up and block it. IsRunning is where an ended
 * child is collected and its status kept; Signal, Wait and the destructor all go through it.
 * RunProcess and OutputOf build on this for programs that run to their end.
 */
#include "support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace test {
namespace {

// The status that shells, too, give for a command that was not found.
constexpr int kCouldNotStart = 127;
constexpr const char* kOutputFile = "output";
constexpr const char* kErrorsFile = "errors";

std::string Contents(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<std::string> MergedEnvironment(const Environment& added) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : added) {
        entries.push_back(name + "=" + value);
    }
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string entry = *inherited;
        // An added variable replaces the inherited one of the same name, so no name from `added`
        // appears twice.
        if (!added.contains(entry.substr(0, entry.find('=')))) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        // The pointers lead into the strings of `texts`, which must outlive them unchanged. The
        // cast is there because exec takes char* but does not write through it.
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

void Redirect(int stream, const char* path) {
    constexpr mode_t kOwnerOnly = 0600;
    // The copy that dup2 makes stays open across exec, while O_CLOEXEC closes the descriptor from
    // open.
    dup2(open(path, O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, kOwnerOnly), stream);
}

}  // namespace

Process::Process(const Command& command, const Environment& environment) {
    // All is prepared before the fork: the child of a program with threads may not allocate.
    const std::vector<std::string> variables = MergedEnvironment(environment);
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(variables);
    const std::string output = m_streams.Path() / kOutputFile;
    const std::string errors = m_streams.Path() / kErrorsFile;

    m_id = fork();
    if (m_id < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (m_id == 0) {
        // Keeps a program from outliving a test that crashes. Linux sends the signal when the
        // thread that forked ends, so that thread has to last as long as the child is needed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Redirect(STDIN_FILENO, "/dev/null");
        Redirect(STDOUT_FILENO, output.c_str());
        Redirect(STDERR_FILENO, errors.c_str());
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only if exec failed. _exit skips the exit handlers and the buffered output that
        // the child inherited from the test.
        _exit(kCouldNotStart);
    }
}

Process::~Process() {
    if (IsRunning()) {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
}

bool Process::IsRunning() {
    int status = 0;
    // waitpid yields a child's status only once, and afterwards the system may reuse the id. The
    // kept status prevents a second call.
    if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id) {
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : KilledBy(WTERMSIG(status));
    }
    return !m_status;
}

void Process::Signal(int signal) {
    // Once the child has been collected, its id may belong to another process, so nothing is sent
    // then.
    if (IsRunning()) {
        kill(m_id, signal);
    }
}

std::optional<int> Process::Wait(std::chrono::milliseconds deadline) {
    return Eventually([this] { return !IsRunning(); }, deadline) ? m_status : std::nullopt;
}

std::string Process::Output() const {
    return Contents(m_streams.Path() / kOutputFile);
}

std::string Process::Errors() const {
    return Contents(m_streams.Path() / kErrorsFile);
}

bool Process::WaitForOutput(const std::string& text) const {
    return Eventually([&] { return Output().find(text) != std::string::npos; });
}

RunResult RunProcess(const Command& command, const Environment& environment) {
    Process process(command, environment);
    // A program that overruns the deadline is reported as killed, which is what the destructor
    // then does to it.
    const int status = process.Wait().value_or(KilledBy(SIGKILL));
    return {status, process.Output(), process.Errors()};
}

std::string OutputOf(const Command& command, const Environment& environment) {
    RunResult result = RunProcess(command, environment);
    EXPECT_EQ(result.status, 0) << testing::PrintToString(command) << "\n" << result.errors;
    if (result.output.ends_with('\n')) {
        result.output.pop_back();
    }
    return result.output;
}

std::string BuiltProgram(const std::string& name) {
    // Follows the link to the running test itself, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final line end adds no empty entry: "a\nb\n" gives two lines, while "a\n\nb" gives three.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace test
