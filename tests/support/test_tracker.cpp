/*
 * Answers the game's requests from a handshake and scripted replies that a test can change while
 * the server runs. `Serve` decides in a fixed order: echo, then a scripted reply, then acceptance.
 * Only the last of these records the form in `_accepted`, whereas `Received` reads the server's
 * own list and so includes refused requests too. `_mutex` guards the state that `Serve` shares
 * with the test's calls.
 */
#include "support/test_tracker.hpp"

#include <cctype>

#include <fmt/format.h>

namespace {

constexpr std::string_view BasePath = "/tracker";

std::string PathOf(const HttpsServer::Request& request) {
    // "/tracker/initialize" becomes "initialize"; a path outside the base is returned unchanged.
    const std::string prefix = std::string{BasePath} + '/';
    return request.path.starts_with(prefix) ? request.path.substr(prefix.size()) : request.path;
}

// Other trackers repeat a request in other forms than this game writes it in.

std::string LowerCaseHex(std::string body) {
    const auto lower = [](char& digit) { digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit))); };
    // The bound keeps both digits inside the body. In "%2F", of size 3, position 0 still
    // qualifies, and the result is "%2f".
    for (std::size_t at = 0; at + 2 < body.size(); ++at) {
        if (body[at] == '%') {
            lower(body[at + 1]);
            lower(body[at + 2]);
        }
    }
    return body;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text. Replacing "/" with "\/" would otherwise find its
    // own slash again and never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The fields in a JSON object that writes each ASCII character of a value but letters and digits as a \u escape.
std::string EscapedPunctuation(const Engine::Network::Form& form) {
    std::string json;
    for (const auto& [name, value] : form) {
        json += fmt::format("{}\"{}\":\"", json.empty() ? "{" : ",", name);
        for (const char letter : value)
            json += std::isalnum(static_cast<unsigned char>(letter)) || letter < 0
                        ? std::string{letter}
                        : fmt::format("\\u{:04X}", int{letter});
        json += '"';
    }
    return json + "}";
}

} // namespace

TestTracker::TestTracker(const std::string& certifiedName)
    : _server(std::bind_front(&TestTracker::Serve, this), certifiedName) {
    SetHandshake({{"gameSettings", {{"trackProgress", true}}}});
}

std::string TestTracker::Url() const {
    return _server.Url(BasePath);
}

// Merges rather than replaces: members that are not named keep their values, which is how the
// constructor adds to the initial reply.
void TestTracker::SetHandshake(const nlohmann::json& members) {
    const std::lock_guard lock{_mutex};
    for (const auto& [name, value] : members.items()) {
        // `dump` turns an object into text, so {"trackProgress": true} goes out as a string
        // holding that JSON and the reader has to parse it a second time.
        if (value.is_null())
            _handshake.erase(name);
        else
            _handshake[name] = value.is_object() ? nlohmann::json(value.dump()) : value;
    }
}

void TestTracker::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock{_mutex};
    _answers[path] = std::move(reply);
}

void TestTracker::Echo(int status) {
    const std::lock_guard lock{_mutex};
    _echoStatus = status;
}

// Drops the scripted replies and the echo, but keeps the handshake and the forms accepted so far.
void TestTracker::Recover() {
    const std::lock_guard lock{_mutex};
    _answers.clear();
    _echoStatus.reset();
}

TestTracker::Reply TestTracker::Serve(const HttpsServer::Request& request) {
    const std::lock_guard lock{_mutex};
    const std::string path = PathOf(request);
    // Comes first, so an echo overrides even a reply that was scripted for this path.
    if (_echoStatus) {
        std::string decoded;
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& [name, value] : request.form) {
            decoded += (decoded.empty() ? "" : "&") + name + "=" + value;
            fields[name] = value;
        }
        const std::string json = fields.dump();
        return {*_echoStatus, fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}", request.body, LowerCaseHex(request.body),
                                          Replaced(request.body, "%20", "+"), decoded, json, Replaced(json, "/", "\\/"),
                                          EscapedPunctuation(request.form))};
    }
    // The request's own path is tried before `EveryPath`, so a specific reply wins over the
    // general one.
    for (const std::string& scripted : {path, std::string{EveryPath}}) {
        if (_answers.contains(scripted))
            return _answers.at(scripted);
    }
    _accepted[path].push_back(request.form);
    return {.text = path == "initialize" ? _handshake.dump() : R"({"ServerReturnCode":0})"};
}

// Takes no lock, since it reads the server's record and none of the members that `_mutex` guards.
std::vector<TestTracker::Form> TestTracker::Received(const std::string& path) const {
    std::vector<Form> forms;
    for (const HttpsServer::Request& request : _server.Received()) {
        if (PathOf(request) == path)
            forms.push_back(request.form);
    }
    return forms;
}

std::vector<std::string> TestTracker::Accepted(const std::string& path, std::string_view field) const {
    const std::lock_guard lock{_mutex};
    std::vector<std::string> values;
    if (_accepted.contains(path)) {
        for (const Form& form : _accepted.at(path))
            values.push_back(FieldOf(form, field));
    }
    return values;
}

std::string TestTracker::FieldOf(const Form& form, std::string_view name) {
    // The first field wins if a name occurs more than once.
    const auto field = std::ranges::find(form, name, &Form::value_type::first);
    return field == form.end() ? "" : field->second;
}
