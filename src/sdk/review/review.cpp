/*
 * Journals each review step and answers it from the test script through an operation that
 * completes one tick later.
 */
#include "sdk/review/review.hpp"

#include "engine/application.hpp"
#include "sdk/journal/journal.hpp"

namespace Sdk::Review {
namespace {

template <class T>
Engine::Operation<T> AnswerAtNextTick(T result) {
    // The lambda's copy has to share its state with the returned operation, or the caller would
    // never see it complete.
    const Engine::Operation<T> operation;
    Engine::Application::Ticked.Once(Engine::RunOwner(), [operation, result] { operation.Complete(result); });
    return operation;
}

} // namespace

const char* NameOf(Error error) {
    constexpr std::array Names{"None", "NoStore", "LaunchFailed"};
    // The names follow the order of the enumerators; `at` throws for a value outside them.
    return Names.at(static_cast<std::size_t>(error));
}

Engine::Operation<RequestResult> Request() {
    // Tickets count from one in each run.
    static Engine::PerRun<int> ticketCount;
    Journal::Record({Service, "request"});
    RequestResult result{script->requestError};
    // A failed request uses up no ticket number.
    if (result.error == Error::None)
        result.ticket = Ticket{++*ticketCount};
    return AnswerAtNextTick(result);
}

Engine::Operation<Error> Launch(Ticket ticket) {
    Journal::Record({Service, "launch", {{"ticket", ticket.number}}});
    return AnswerAtNextTick(script->launchError);
}

} // namespace Sdk::Review
