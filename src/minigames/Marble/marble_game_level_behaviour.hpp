#pragma once

#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "game/flow/level_behaviour.hpp"
#include "minigames/Marble/marble_owner.hpp"
#include "minigames/Marble/soldier_controller.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Behaviours {

struct MarbleGameValues {
    /// The marbles are measured against it.
    Ref<Collider> _wall;
    Ref<::MarbleGame::Scripts::Controllers::SoldierController> _soldier;
    /// The player dancing, shown when the player wins.
    Ref<SceneObject> _playerDancer;
    std::vector<Ref<Renderer>> _playerHand;
    Ref<Animator> _otherAnimator;
};

/// A duel of marbles against an opponent, in turns, before a wall: a marble on a fail zone loses at once, and when a
/// side's line is empty the side with the marble farthest from the wall loses. The guard shoots the loser. The duel
/// is decided once.
class MarbleGameLevelBehaviour : public LevelBehaviour, public Wired<MarbleGameValues> {
public:
    static constexpr float AttackDelaySeconds = 1.5f;
    static constexpr float OtherGuyDeathSeconds = 1.4f;

    void OnAllMarblesTossed();
    /// Decides the duel against `loser`; later calls change nothing.
    void EndGame(MarbleOwner loser);
    void OtherGuyDeath();
    bool IsDecided() const { return _isDecided; }

private:
    void OnStart() override;
    void OnDisable() override;
    void Attack();

    bool _isDecided = false;
    MarbleOwner _loser = MarbleOwner::Player;
};

} // namespace Game::Minigames::MarbleGame::Scripts::Behaviours
