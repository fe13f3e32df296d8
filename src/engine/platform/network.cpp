/*
 * Hands reachability, requests and pings to the current host, and so throws when there is none.
 */
#include "engine/platform/network.hpp"

#include "engine/platform/host.hpp"

namespace Engine::Network {
namespace {

std::filesystem::path extraAuthorities;

} // namespace

Reachability CurrentReachability() {
    return Host::Current().CurrentReachability();
}

Operation<Response> Post(const Request& request) {
    return Host::Current().Post(request);
}

Operation<int> Ping(const std::string& address, float timeoutSeconds) {
    return Host::Current().Ping(address, timeoutSeconds);
}

// Only stores the path, without opening or checking the file; a later call replaces it.
void SetExtraAuthorities(const std::filesystem::path& file) {
    extraAuthorities = file;
}

const std::filesystem::path& ExtraAuthorities() {
    return extraAuthorities;
}

} // namespace Engine::Network
