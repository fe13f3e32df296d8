#pragma once

#include "engine/platform/network.hpp"

#include <functional>
#include <map>
#include <memory>

/// Answers POSTs over real TLS, on a free loopback port. To reach it, call `UseLoopbackNetwork` on the world and give
/// `AuthorityFile()` to `Network::SetExtraAuthorities`.
class HttpsServer {
public:
    struct Request {
        std::string path;
        std::string body;
        /// The body decoded, in the order sent.
        Engine::Network::Form form;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        int status = 200;
        std::string text;
        /// Keeps the client waiting for as long as the server lives.
        bool isWithheld = false;
    };

    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpsServer(Handler handler, const std::string& certifiedName = "IP:127.0.0.1");
    ~HttpsServer();

    /// `path` starts with a slash.
    std::string Url(std::string_view path = {}) const;
    std::filesystem::path AuthorityFile() const;
    /// The requests so far, in order of arrival.
    std::vector<Request> Received() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
