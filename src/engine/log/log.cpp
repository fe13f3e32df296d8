#include "engine/log/log.hpp"

#include <array>
#include <cstdio>

namespace Engine::Log {
namespace {

Sink currentSink;
Channel quietestPrinted = Channel::Warning;
int exceptionCount = 0;

void Write(Channel channel, std::string_view line) {
    static constexpr std::array Labels{"", "warning: ", "error: ", "exception: "};
    if (currentSink)
        currentSink(channel, line);
    else if (channel >= quietestPrinted)
        std::fprintf(stderr, "%s%.*s\n", Labels[static_cast<int>(channel)], static_cast<int>(line.size()), line.data());
}

} // namespace

void Info(std::string_view line) {
    Write(Channel::Info, line);
}

void Warning(std::string_view line) {
    Write(Channel::Warning, line);
}

void Error(std::string_view line) {
    Write(Channel::Error, line);
}

void Exception(const std::exception& exception) {
    ++exceptionCount;
    Write(Channel::Exception, exception.what());
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void SetQuietestPrinted(Channel channel) {
    quietestPrinted = channel;
}

int ExceptionCount() {
    return exceptionCount;
}

} // namespace Engine::Log
