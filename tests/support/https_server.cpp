/*
 * Runs a TLS server on a thread of its own and records each POST before the test's handler answers
 * it. One mutex guards the record, the handler and the stop flag, so handlers run one at a time. A
 * withheld reply waits on a condition variable until the destructor releases it.
 */
#include "support/https_server.hpp"

#include "support/process.hpp"
#include "support/test_authority.hpp"

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace {

Engine::Network::Form Decode(const std::string& body) {
    Engine::Network::Form form;
    std::istringstream fields{body};
    for (std::string field; std::getline(fields, field, '&');) {
        // Splits at the first equals sign, so "a=b=c" gives the name "a" and the value "b=c".
        const std::size_t equals = field.find('=');
        form.emplace_back(httplib::detail::decode_url(field.substr(0, equals), true),
                          httplib::detail::decode_url(field.substr(equals + 1), true));
    }
    return form;
}

} // namespace

struct HttpsServer::State {
    State(Handler answer, const std::string& certifiedName) : handler(std::move(answer)), authority(certifiedName) {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock{mutex};
        received.push_back(
            {request.path, request.body, Decode(request.body), {request.headers.begin(), request.headers.end()}});
        const Reply reply = handler(received.back());
        // Returns at once for an ordinary reply. For a withheld one the wait gives up the mutex,
        // so other requests and Received still get through.
        stopping.wait(lock, [&] { return !reply.isWithheld || isStopping; });
        response.status = reply.status;
        response.set_content(reply.text, "application/json");
    }

    Handler handler;
    // Must stay above the server, whose initializer reads the certificate and key files from it.
    TestAuthority authority;
    httplib::SSLServer server{authority.CertificateFile().c_str(), authority.KeyFile().c_str()};
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::vector<Request> received;
};

HttpsServer::HttpsServer(Handler handler, const std::string& certifiedName)
    : _state(std::make_unique<State>(std::move(handler), certifiedName)) {
    httplib::SSLServer& server = _state->server;
    server.Post(".*", std::bind_front(&State::Serve, _state.get()));
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    // The default options would let two tests share a port.
    server.set_socket_options([](socket_t) {});
    // Binding before the thread starts makes the port known by the time the constructor returns.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0)
        throw std::runtime_error("Cannot listen on loopback");
    _state->listener = std::thread{[&server] { server.listen_after_bind(); }};
    // Waits for the listening loop, so that a server destroyed right away is already running when
    // it is stopped.
    Eventually([&] { return server.is_running(); });
}

HttpsServer::~HttpsServer() {
    {
        const std::lock_guard lock{_state->mutex};
        _state->isStopping = true;
    }
    // Must come before the join: a withheld reply would otherwise keep its worker waiting, and the
    // listener thread would not end.
    _state->stopping.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string HttpsServer::Url(std::string_view path) const {
    return fmt::format("https://127.0.0.1:{}{}", _state->port, path);
}

std::filesystem::path HttpsServer::AuthorityFile() const {
    return _state->authority.AuthorityFile();
}

std::vector<HttpsServer::Request> HttpsServer::Received() const {
    const std::lock_guard lock{_state->mutex};
    // Copies the list while the lock is held, so the caller's copy is unaffected by later
    // requests.
    return _state->received;
}
