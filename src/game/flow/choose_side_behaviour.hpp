#pragma once

#include "engine/render/environment.hpp"
#include "game/game.hpp"

namespace Game::Minigames::ChooseSide::Scripts {

struct ChooseSideValues {
    Sky _skybox;
};

/// The stage that stands between two levels while the player picks a side. It destroys itself when one is taken.
class ChooseSideBehaviour : public Behaviour, public Wired<ChooseSideValues> {
public:
    Event<> SideChose;

private:
    void OnStart() override;
    void ListenToPanel();
    void OnButtonClicked();
};

} // namespace Game::Minigames::ChooseSide::Scripts
