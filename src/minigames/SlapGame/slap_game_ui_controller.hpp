#pragma once

#include "engine/ui/image.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct SlapGameUIValues {
    /// Flashes over the screen when the player is slapped.
    Ref<Image> _hitFeedback;
};

/// The slap game's display on the in-game panel, which outlives every level.
class SlapGameUIController : public Behaviour, public Wired<SlapGameUIValues> {
public:
    void UpdateFeedBackUIAlpha(float alpha);
    /// Stops a flash that is fading and hides the image.
    void Clear();

private:
    void OnEnable() override;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
