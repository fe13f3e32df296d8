#pragma once

#include "core/coroutine_controller.hpp"
#include "engine/platform/network.hpp"
#include "services/json_reading.hpp"

namespace ZephyrGM {

/// What all requests to the tracker share. Times are real seconds.
namespace Tracker {

inline constexpr float TimeoutSeconds = 10;
/// For a request that nothing waits for.
inline constexpr float PatientTimeoutSeconds = 60;
inline constexpr float RetryIntervalInSeconds = 10;
inline constexpr auto ReturnCodeKey = "ServerReturnCode";
inline constexpr auto NotInitializedLine = "Zephyr GM is NOT initialized yet!";

using Pending = Engine::Operation<Engine::Network::Response>;

/// Sends the common fields and then `fields`.
Pending Post(std::string_view path, const Engine::Network::Form& fields, float timeoutSeconds = TimeoutSeconds);
/// Sends the common fields, the player id and then `fields`.
Pending PostForPlayer(std::string_view path, Engine::Network::Form fields, float timeoutSeconds = TimeoutSeconds);
void Retry(Engine::Action action, ZephyrCoroutine::DelayOptions options = {});

// Log lines. Both quote the reply, without the secret if it is echoed there.

std::string FailureLine(std::string_view what, const Engine::Network::Response& response);
std::string RejectionLine(std::string_view what, const Engine::Network::Response& response);

} // namespace Tracker

namespace ZepGmHelper {
/// Whether the reply is a JSON object whose return code is 0. `result` is that object, whatever its code, or else
/// null.
bool GetServerResult(std::string_view response, Json& result);
} // namespace ZepGmHelper

namespace Utils::ExtensionMethods {
/// Waits for an operation without taking its result.
template <class T>
Engine::Wait GetAwaiter(Engine::Operation<T> operation) {
    return Engine::Until([operation] { return operation.IsDone(); });
}
} // namespace Utils::ExtensionMethods

} // namespace ZephyrGM
