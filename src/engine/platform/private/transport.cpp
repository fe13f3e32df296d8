/*
 * Runs HTTPS posts and connection probes side by side on one curl multi handle. Post and Ping add
 * a Transfer to the list and pass it to Start, Perform lets curl advance them, and Finish
 * completes the caller's operation and erases the entry. Curl holds raw pointers into each
 * Transfer, which a std::list never moves. Deadlines are kept here and enforced by Pump, so it has
 * to be called regularly.
 */
#include "engine/platform/private/transport.hpp"

#include "engine/platform/host.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int PingPort = 443;
constexpr int FirstErrorStatus = 400;

// T must be the exact type that curl writes for this item, such as long for a status or curl_off_t
// for a time. If curl has no answer, the zero value is returned.
template <class T>
T Info(CURL* handle, CURLINFO what) {
    T value{};
    curl_easy_getinfo(handle, what, &value);
    return value;
}

/// Takes over a text that curl has allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner{text, &curl_free};
    return text ? text : "";
}

std::string Encode(const Network::Form& form) {
    std::string body;
    // The body is empty only before the first pair, so a=1 and b="x y" give "a=1&b=x%20y".
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Network::Escape(name), Network::Escape(value));
    return body;
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), &curl_url_cleanup};
    char* part = nullptr;
    // Curl picks out the host, so a user name or path that looks like one does not count. A URL
    // that cannot be parsed leaves the host empty, which is not loopback.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parts.get(), CURLUPART_HOST, &part, 0);
    const std::string host = Adopt(part);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1)
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

int PingMilliseconds(CURL* handle, CURLcode result, std::chrono::steady_clock::duration taken) {
    const bool wasRefused = result == CURLE_COULDNT_CONNECT && Info<long>(handle, CURLINFO_OS_ERRNO) == ECONNREFUSED;
    if (result != CURLE_OK && !wasRefused)
        return Network::FailedPing;
    // The name look-up is not part of the round trip: 35.9 ms in all with 12.2 ms of look-up is
    // reported as 23.
    const std::chrono::microseconds lookUp{Info<curl_off_t>(handle, CURLINFO_NAMELOOKUP_TIME_T)};
    return std::max(0, static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(taken - lookUp).count()));
}

} // namespace

std::string Network::Escape(std::string_view text) {
    if (text.empty())
        return {}; // curl would measure a length of 0 itself.
    return Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

// Members are destroyed in reverse order, so the handle goes before the header list and error
// buffer that it points to.
struct Transport::Transfer {
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::array<char, CURL_ERROR_SIZE> errorDetail{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    std::function<void(CURLcode)> complete;
    double deadline = 0;
    bool isNew = true;
    std::string reply;
    std::size_t maxReplyBytes = 0;

    // The option call is variadic and converts nothing, so the value must already have the type
    // curl expects, hence 1L and not 1.
    void Set(CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which ToResponse
        // reports as too large. With a limit of 100 and 90 received, 10 more fit and 11 do not.
        if (transfer.reply.size() + count > transfer.maxReplyBytes)
            return 0;
        transfer.reply.append(bytes, count);
        return count;
    }

    Network::Response ToResponse(CURLcode result) {
        if (result == CURLE_WRITE_ERROR)
            return {.error = fmt::format("The reply is larger than {} bytes", maxReplyBytes)};
        if (result == CURLE_OPERATION_TIMEDOUT)
            return {.error = "The request timed out"};
        // The error buffer starts zeroed, so an empty one means that curl left no detail and its
        // general text is used.
        if (result != CURLE_OK)
            return {.error = errorDetail[0] ? errorDetail.data() : curl_easy_strerror(result)};
        const auto status = static_cast<int>(Info<long>(handle.get(), CURLINFO_RESPONSE_CODE));
        // An error status still hands over the reply beside the error text. The reply is moved
        // out, so this works once per transfer.
        return {status, status >= FirstErrorStatus ? fmt::format("HTTP status {}", status) : "", std::move(reply)};
    }
};

Transport::Transport(Reach reach) : _reach(reach) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

Transport::~Transport() {
    // Each waiting operation is completed with an error, and its handle leaves the multi handle
    // before that is freed.
    while (!_transfers.empty())
        Finish(_transfers.front(), CURLE_ABORTED_BY_CALLBACK);
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

Operation<Network::Response> Transport::Post(const Network::Request& request) {
    const Operation<Network::Response> response;
    Transfer& transfer = _transfers.emplace_back();
    transfer.complete = [response, &transfer](CURLcode result) { response.Complete(transfer.ToResponse(result)); };
    transfer.maxReplyBytes = request.maxReplyBytes;
    // An empty Expect header stops curl from asking for "100 Continue" and pausing before it sends
    // a larger body.
    transfer.headers.reset(curl_slist_append(nullptr, "Expect:"));
    transfer.Set(CURLOPT_HTTPHEADER, transfer.headers.get());
    transfer.Set(CURLOPT_PROTOCOLS_STR, "https");
    // The encoded form is a temporary, so curl has to make its own copy.
    transfer.Set(CURLOPT_COPYPOSTFIELDS, Encode(request.form).c_str());
    transfer.Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    transfer.Set(CURLOPT_WRITEDATA, &transfer);
    // The system's authorities are looked up one by one in their folder: parsing the bundle of them all would stall a
    // frame.
    const std::filesystem::path& extra = Network::ExtraAuthorities();
    // An extra file takes the bundle's place. Without one the bundle is switched off if curl has a
    // folder of authorities, and otherwise stays as curl's default.
    if (!extra.empty() || Info<char*>(transfer.handle.get(), CURLINFO_CAPATH))
        transfer.Set(CURLOPT_CAINFO, extra.empty() ? nullptr : extra.c_str());
    Start(transfer, request.url, request.timeoutSeconds);
    return response;
}

Operation<int> Transport::Ping(const std::string& address, float timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const Operation<int> milliseconds;
    Transfer& transfer = _transfers.emplace_back();
    transfer.complete = [milliseconds, &transfer, start = Clock::now()](CURLcode result) {
        milliseconds.Complete(PingMilliseconds(transfer.handle.get(), result, Clock::now() - start));
    };
    // Curl stops once connected and sends no request. The proxy is cleared below, or the time
    // measured would be the proxy's.
    transfer.Set(CURLOPT_CONNECT_ONLY, 1L);
    transfer.Set(CURLOPT_PROXY, "");
    const std::string host = address.find(':') == address.npos ? address : fmt::format("[{}]", address);
    Start(transfer, fmt::format("http://{}:{}", host, PingPort), timeoutSeconds);
    // The time is counted from now, so the probe cannot wait for the next tick to leave.
    Perform();
    return milliseconds;
}

void Transport::Pump() {
    if (_transfers.empty())
        return;
    // Results are collected before deadlines are compared, so a transfer that has just ended is
    // not reported as timed out.
    Perform();
    const double now = Host::Current().Seconds();
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // The iterator moves on first, because Finish erases the entry.
        Transfer& transfer = *next++;
        if (now >= transfer.deadline)
            Finish(transfer, CURLE_OPERATION_TIMEDOUT);
    }
}

void Transport::AwaitNewTransfers(std::chrono::duration<double> patience) {
    constexpr int PollMilliseconds = 5;
    // Patience is real time, unlike the transfers' deadlines, which follow the host's clock.
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::ranges::any_of(_transfers, &Transfer::isNew) && std::chrono::steady_clock::now() < end) {
        curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
        Perform();
    }
    // Transfers that outlasted the wait lose the mark too, so the next call does not wait for them
    // again.
    for (Transfer& transfer : _transfers)
        transfer.isNew = false;
}

void Transport::Start(Transfer& transfer, const std::string& url, float timeoutSeconds) {
    transfer.deadline = Host::Current().Seconds() + timeoutSeconds;
    transfer.Set(CURLOPT_URL, url.c_str());
    transfer.Set(CURLOPT_PRIVATE, &transfer);
    transfer.Set(CURLOPT_ERRORBUFFER, transfer.errorDetail.data());
    // Giving up on a transfer must not wait for a name look-up that is still running.
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);
    const bool isLoopback = IsLoopback(url);
    if (isLoopback)
        transfer.Set(CURLOPT_PROXY, "");
    const bool isAllowed = isLoopback || _reach == Reach::Anywhere;
    // Finish destroys the transfer, so callers must not touch it once Start has returned.
    if (!isAllowed || curl_multi_add_handle(_multi, transfer.handle.get()) != CURLM_OK)
        Finish(transfer, CURLE_COULDNT_CONNECT);
}

void Transport::Perform() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        // The result is copied into the argument before Finish removes the handle, which
        // invalidates the message.
        if (message->msg == CURLMSG_DONE)
            Finish(*static_cast<Transfer*>(Info<void*>(message->easy_handle, CURLINFO_PRIVATE)), message->data.result);
    }
}

void Transport::Finish(Transfer& transfer, CURLcode result) {
    // Completion comes first because it still reads the status and timings from the handle. Curl
    // also wants a handle removed before it is freed, which erasing the entry does.
    transfer.complete(result);
    curl_multi_remove_handle(_multi, transfer.handle.get());
    _transfers.remove_if([&](const Transfer& other) { return &other == &transfer; });
}

} // namespace Engine
