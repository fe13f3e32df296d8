#pragma once

#include "engine/routine/operation.hpp"
#include "engine/scene/per_run.hpp"

#include <optional>

/// Stands in for the store's in-app review. There is no store, so it answers with an error.
namespace Sdk::Review {

inline constexpr const char* Service = "review";

enum class Error { None, NoStore, LaunchFailed };
const char* NameOf(Error error);

/// The store's leave to launch one review flow.
struct Ticket {
    int number = 0;
};

struct RequestResult {
    Error error = Error::None;
    /// Empty after an error.
    std::optional<Ticket> ticket;
};

// Both answer at the next tick.

Engine::Operation<RequestResult> Request();
Engine::Operation<Error> Launch(Ticket ticket);

// For tests: what the two steps answer.

struct Script {
    Error requestError = Error::NoStore;
    Error launchError = Error::None;
};
/// For one run.
inline Engine::PerRun<Script> script;

} // namespace Sdk::Review
