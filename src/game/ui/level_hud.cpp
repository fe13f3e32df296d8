#include "game/ui/level_hud.hpp"

#include "game/flow/victim_level_end_controller.hpp"
#include "game/ui/in_game_panel.hpp"

namespace Game::Scripts::Views::Elements {

void LevelHud::OnLateUpdate() {
    const auto ending = Scene::Find<VictimLevelEndController>();
    Object().Get<Canvas>()->SetEnabled(InGamePanel::Active() && !(ending && ending->IsSuccess()));
}

} // namespace Game::Scripts::Views::Elements
