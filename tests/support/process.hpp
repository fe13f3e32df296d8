#pragma once

#include "support/temporary_folder.hpp"

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

/// A child process whose output is kept. It never outlives this object, or the test.
class Process {
public:
    /// Runs a program, in a folder of its own.
    explicit Process(const std::vector<std::string>& command);
    /// Runs `work` in a copy of this process, which must have no other threads.
    explicit Process(const std::function<void()>& work);
    ~Process();

    /// The exit status, or the negated number of the signal that ended it.
    int Wait();
    /// Sends the signal and waits.
    int Stop(int signal);
    /// Waits until standard output holds this text; false if it still does not after a generous time.
    bool AwaitOutput(std::string_view text) const;

    pid_t Id() const { return _id; }
    std::string Output() const { return _folder.Read("output"); }
    std::string Errors() const { return _folder.Read("errors"); }

private:
    TemporaryFolder _folder;
    pid_t _id;
    std::optional<int> _status;
};

/// Polls on the real clock, for what another process or thread does; false if it has not happened after a generous
/// time.
bool Eventually(const std::function<bool()>& condition);

/// An X server of the test's own, which DISPLAY names from then on.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// The display on which this process opens its own windows, started on first use and kept until the process
    /// ends: once started, the video system stays with the first display that it met.
    static const VirtualDisplay& ForWindows();

private:
    Process _server;
};
