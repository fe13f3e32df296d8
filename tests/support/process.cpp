/*
 * Forks each child into a temporary folder and sends its output streams to files there, which the
 * parent can read while the child still runs. Both constructors end in the same fork: a command is
 * first wrapped in a function that executes it. The status is kept once the child has been reaped,
 * and `Stop` and the destructor rely on that. `VirtualDisplay` builds on this by polling the
 * server's output until the display number has come.
 */
#include "support/process.hpp"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int CannotRun = 127;

// The pointers refer to the strings in `command`, which must therefore live until the fork; the
// delegating constructor sees to that. They are gathered before the fork, so that the child has
// only to execute.
std::function<void()> Executing(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    return [arguments] {
        execvp(arguments[0], arguments.data());
        // Reached only when `execvp` fails, so a program that cannot be run shows up as status 127
        // from `Wait`.
        _exit(CannotRun);
    };
}

void RunAsChild(const char* folder, const std::function<void()>& work) noexcept {
    // The request survives `execvp`, so a program is covered as well as a function.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(folder) != 0)
        _exit(CannotRun);
    // The names are relative, so this has to come after `chdir`; otherwise the files would land in
    // the folder of the parent.
    dup2(creat("output", S_IRUSR | S_IWUSR), STDOUT_FILENO);
    dup2(creat("errors", S_IRUSR | S_IWUSR), STDERR_FILENO);
    work();
    // Skips the exit handlers and static destructors that the child copied from its parent.
    // Buffered stdio is not flushed either, so `work` must flush what it prints.
    _exit(EXIT_SUCCESS);
}

} // namespace

Process::Process(const std::vector<std::string>& command) : Process(Executing(command)) {}

// `_folder` is declared before `_id`, so the folder exists by the time of the fork.
Process::Process(const std::function<void()>& work) : _id(fork()) {
    if (_id < 0)
        throw std::runtime_error("Cannot start a process");
    // The child never returns from this call. As it is `noexcept`, an exception from `work` aborts
    // the child, and `Wait` then gives -6 for SIGABRT.
    if (_id == 0)
        RunAsChild(_folder.Path().c_str(), work);
}

Process::~Process() {
    Stop(SIGKILL);
}

int Process::Wait() {
    // A child can be reaped only once, and its pid may be reused afterwards, so later calls answer
    // from `_status`.
    if (!_status) {
        int status = 0;
        waitpid(_id, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *_status;
}

int Process::Stop(int signal) {
    if (!_status)
        kill(_id, signal);
    return Wait();
}

bool Process::AwaitOutput(std::string_view text) const {
    return Eventually([&] { return Output().find(text) != std::string::npos; });
}

bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"}) {
    if (!_server.AwaitOutput("\n"))
        throw std::runtime_error("Xvfb did not start: " + _server.Errors());
    // `stoi` stops at the line break: "99\n" becomes ":99".
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.Output()))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    _server.Stop(SIGTERM);
}

const VirtualDisplay& VirtualDisplay::ForWindows() {
    static const VirtualDisplay display;
    return display;
}
