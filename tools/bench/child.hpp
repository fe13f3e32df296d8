#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace Bench {

/// A program that the bench starts, with its standard output in a pipe; it never outlives this object.
class Child {
public:
    /// Searches PATH for the program, and passes on this process's environment. Throws if it cannot start.
    explicit Child(const std::vector<std::string>& command, bool keepsErrors = true);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Ends it with SIGTERM unless it has ended by itself.
    ~Child();

    pid_t Id() const { return _id; }
    /// Blocks until a whole line has come, without its line break, or the output has ended.
    std::string ReadLine();
    /// Blocks until the output ends.
    std::string ReadAll();
    /// The exit status, or the negated number of the signal that ended it.
    int Wait();
    /// Sends SIGTERM and waits.
    int Stop();

private:
    /// False at the end of the output.
    bool ReadMore();

    pid_t _id = -1;
    int _output = -1;
    std::string _unread;
    bool _hasEnded = false;
};

/// What `command` prints, once it has ended; throws unless it ends with success.
std::string Capture(const std::vector<std::string>& command);

} // namespace Bench
