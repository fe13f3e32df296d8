/*
 * Spawns a program with its standard output in a pipe and reads that pipe by line or to its end.
 * `ReadMore` is the one place that reads; it appends to `_unread`, from which the other readers
 * take their text, so line reads and a final `ReadAll` can be mixed without losing anything.
 * `Wait` reaps the child and sets `_hasEnded`, which tells the destructor not to signal it again.
 */
#include "bench/child.hpp"

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Bench {

Child::Child(const std::vector<std::string>& command, bool keepsErrors) {
    int pipe[2];
    // Close-on-exec keeps both ends out of the new program, apart from the copy that `adddup2`
    // makes as its standard output.
    if (pipe2(pipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    if (!keepsErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // Returns the error number instead of setting `errno`, hence the use of `failure` below.
    const int failure = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, reading would never come to an end.
    close(pipe[1]);
    _output = pipe[0];
    if (failure != 0) {
        // The destructor does not run for an object whose constructor throws, so the pipe is
        // closed by hand.
        close(_output);
        throw std::system_error(failure, std::generic_category(), "Cannot start " + command.at(0));
    }
}

Child::~Child() {
    if (!_hasEnded)
        Stop();
    close(_output);
}

int Child::Stop() {
    kill(_id, SIGTERM);
    return Wait();
}

bool Child::ReadMore() {
    char buffer[4096];
    ssize_t count = 0;
    // A signal can interrupt the read before any data has come; that is not the end of the output.
    do {
        count = read(_output, buffer, sizeof buffer);
    } while (count < 0 && errno == EINTR);
    if (count <= 0)
        return false;
    _unread.append(buffer, static_cast<std::size_t>(count));
    return true;
}

std::string Child::ReadLine() {
    std::size_t end = _unread.find('\n');
    while (end == std::string::npos && ReadMore())
        end = _unread.find('\n');
    // Without a line break, `end` is `npos`, and both calls then take all that is left. An empty
    // result can thus be a blank line or the end of the output.
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end == std::string::npos ? end : end + 1);
    return line;
}

std::string Child::ReadAll() {
    while (ReadMore()) {
    }
    return std::exchange(_unread, {});
}

int Child::Wait() {
    int status = 0;
    while (waitpid(_id, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "Cannot wait for a child");
    }
    _hasEnded = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Capture(const std::vector<std::string>& command) {
    Child child{command};
    // Reading comes before waiting: a child that fills the pipe blocks until somebody reads, so
    // waiting first could hang for ever.
    std::string output = child.ReadAll();
    if (const int status = child.Wait(); status != 0)
        throw std::runtime_error(command.at(0) + " ended with status " + std::to_string(status));
    return output;
}

} // namespace Bench
