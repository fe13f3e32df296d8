/*
 * Each late update asks afresh whether the in-game panel is active and switches a canvas or
 * renderers to match.
 */
#include "game/ui/level_hud.hpp"

#include "engine/render/renderer.hpp"
#include "game/flow/victim_level_end_controller.hpp"
#include "game/ui/in_game_panel.hpp"

namespace Game::Scripts::Views::Elements {

void LevelHud::OnLateUpdate() {
    // Without an ending controller in the scene, the panel alone decides.
    const auto ending = Scene::Find<VictimLevelEndController>();
    Object().Get<Canvas>()->SetEnabled(InGamePanel::Active() && !(ending && ending->IsSuccess()));
}

void DrawnDuringPlay::OnLateUpdate() {
    const bool isPlaying = static_cast<bool>(InGamePanel::Active());
    for (const Ref<Renderer>& renderer : Object().GetAll<Renderer>())
        renderer->SetEnabled(isPlaying);
}

} // namespace Game::Scripts::Views::Elements
