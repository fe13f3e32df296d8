#include "sdk/social/social.hpp"

#include "engine/application.hpp"
#include "sdk/journal/journal.hpp"

namespace Sdk::FB {
namespace {

/// The process's SDK, which the game starts once in each run.
struct State {
    bool isInitialized = false;
    Engine::Callback<bool> hideGame;
};
Engine::PerRun<State> state;

} // namespace

bool IsInitialized() {
    return state->isInitialized;
}

void Init(Engine::Action onInitialized, Engine::Callback<bool> onHideGame) {
    state->hideGame = std::move(onHideGame);
    Journal::Record({Service, "initialize"});
    // The answer is for the run that asked.
    Engine::Application::Ticked.Once(Engine::RunOwner(), [onInitialized] {
        state->isInitialized = !script->initFails;
        onInitialized();
    });
}

void ActivateApp() {
    Journal::Record({Service, "activate-app"});
}

void Mobile::SetAdvertiserTrackingEnabled(bool isEnabled) {
    Journal::Record({Service, "set-advertiser-tracking", {{"isEnabled", isEnabled}}});
}

void SimulateOwnScreen(bool coversGame) {
    state->hideGame(!coversGame);
}

} // namespace Sdk::FB
