/*
 * Sets the opacity of the slap flash, and hides it when the display is enabled outside the slap
 * game.
 */
#include "minigames/SlapGame/slap_game_ui_controller.hpp"

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

void SlapGameUIController::OnEnable() {
    if (!LevelBehaviour::IsSlapGame())
        UpdateFeedBackUIAlpha(0);
    else
        Log::Info("slap game ui on");
}

void SlapGameUIController::UpdateFeedBackUIAlpha(float alpha) {
    _hitFeedback->SetColor(_hitFeedback->Color().WithAlpha(alpha));
}

void SlapGameUIController::Clear() {
    // Comes first, since a fade still running would overwrite the zero alpha.
    Tween::Kill(this);
    UpdateFeedBackUIAlpha(0);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
