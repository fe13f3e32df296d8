#pragma once

#include "support/https_server.hpp"

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

/// A tracker on loopback, over real TLS. It accepts every request until it is told otherwise, and records the forms.
/// Paths are given without the base address, as in "initialize".
class TestTracker {
public:
    using Form = Engine::Network::Form;
    using Reply = HttpsServer::Reply;

    static constexpr std::int64_t PlayerId = 512884;
    static constexpr auto EveryPath = "";
    static inline const Reply Outage{503, R"({"message":"Service Unavailable"})"};
    /// Needs a host with little patience: see `UseLoopbackNetwork`.
    static inline const Reply Stall{.isWithheld = true};

    /// Any other name than the default makes the certificate a bad one.
    explicit TestTracker(const std::string& certifiedName = "IP:127.0.0.1");

    std::string Url() const;
    std::filesystem::path AuthorityFile() const { return _server.AuthorityFile(); }

    /// Lays these members over the handshake's reply, which at first has a player id and switches progress tracking
    /// on. An object is sent as a JSON text, as "settings" and "gameSettings" are; null takes a member away.
    void SetHandshake(const nlohmann::json& members);
    /// Gives this reply from now on, and accepts nothing, until `Recover`.
    void Answer(const std::string& path, Reply reply);
    /// Refuses every request from now on, until `Recover`, with a reply that repeats the request in seven ways: the
    /// body as sent, in lower-case hex and with + for a space; its fields decoded; and those in a JSON object, as is,
    /// with escaped slashes and with \u escapes.
    void Echo(int status);
    void Recover();

    /// In order of arrival.
    std::vector<Form> Received(const std::string& path) const;
    /// One field of each request that was accepted.
    std::vector<std::string> Accepted(const std::string& path, std::string_view field) const;
    /// Empty when the form has no such field.
    static std::string FieldOf(const Form& form, std::string_view name);

private:
    Reply Serve(const HttpsServer::Request& request);

    mutable std::mutex _mutex;
    nlohmann::json _handshake{{"ServerReturnCode", 0}, {"playerId", PlayerId}};
    std::map<std::string, Reply> _answers;
    std::optional<int> _echoStatus;
    std::map<std::string, std::vector<Form>> _accepted;
    /// Last, so that its threads end before what they use.
    HttpsServer _server;
};
