#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Channel { Info, Warning, Error, Exception };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Exception(const std::exception& exception);

using Sink = std::function<void(Channel, std::string_view)>;
/// Sends every line to `sink`; an empty sink restores standard error.
void SetSink(Sink sink);
/// Standard error gets the lines of this channel and the graver ones. At first: from `Warning` on.
void SetQuietestPrinted(Channel channel);
/// Until the run ends, writes `secret` as *** in every line, in each form in which a reply may repeat it: as it is;
/// percent-encoded in upper or lower-case hex, a space also as +; and escaped for JSON, a slash also as \/ and any
/// character also as a \u escape. A line may mix these forms. An empty secret masks nothing.
void Mask(std::string_view secret);
/// How many exceptions have been logged since launch.
int ExceptionCount();

/// Runs `work`, and logs an exception that escapes it. Returns whether it ran to its end.
bool Guarded(auto&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

} // namespace Engine::Log
