#pragma once

#include "engine/routine/operation.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Web requests and connectivity. Nothing here blocks a frame; results arrive at the start of a tick.
namespace Engine::Network {

enum class Reachability { NotReachable, CarrierData, LocalArea };

/// Names and values, sent URL-encoded in this order.
using Form = std::vector<std::pair<std::string, std::string>>;

struct Request {
    /// Only HTTPS is spoken, and redirections are not followed.
    std::string url;
    Form form;
    /// Real time, for the whole exchange.
    float timeoutSeconds = 60;
    std::size_t maxReplyBytes = 1 << 20;
};

struct Response {
    /// The HTTP status; 0 unless a whole reply arrived.
    int status = 0;
    /// Empty unless the exchange failed or the status is 400 or above.
    std::string error;
    std::string text;

    bool IsOk() const { return status == 200; }
};

inline constexpr int FailedPing = -1;

/// A name or value as the form carries it: every byte but the unreserved ones percent-encoded, a space as %20.
std::string Escape(std::string_view text);

Reachability CurrentReachability();
Operation<Response> Post(const Request& request);
/// The milliseconds that a host, given by name or number, takes to answer; or `FailedPing`.
Operation<int> Ping(const std::string& address, float timeoutSeconds = 5);

/// Later requests trust the certificate authorities in this PEM file as well as the system's; empty for none.
void SetExtraAuthorities(const std::filesystem::path& file);
const std::filesystem::path& ExtraAuthorities();

} // namespace Engine::Network
