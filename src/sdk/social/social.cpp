#include "sdk/social/social.hpp"

#include "engine/application.hpp"
#include "sdk/journal/journal.hpp"

namespace Sdk::FB {
namespace {

bool isInitialized = false;
Engine::Callback<bool> hideGame;

} // namespace

bool IsInitialized() {
    return isInitialized;
}

void Init(Engine::Action onInitialized, Engine::Callback<bool> onHideGame) {
    hideGame = std::move(onHideGame);
    Journal::Record({Service, "initialize"});
    Engine::Application::Ticked.Once(Engine::Owner::Process(), [onInitialized] {
        isInitialized = !ScriptedInitFails;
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
    hideGame(!coversGame);
}

} // namespace Sdk::FB
