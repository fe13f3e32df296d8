#pragma once

#include "engine/particles/particle_system.hpp"
#include "minigames/SlapGame/hand_rig_constraint.hpp"
#include "minigames/SlapGame/slap_game_rag_doll_controller.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct ManInSuitValues {
    /// Moves the goals of the hand rig.
    Ref<Animator> _handRigAnimator;
    Ref<Animator> _animator;
    Ref<HandRigConstraint> _handRig;
    /// Goes off each time that it is activated.
    Ref<SceneObject> _moneyBlast;
    /// Goes off where the player's slap lands.
    Ref<ParticleSystem> _slapEffect;
};

/// The opponent: he slaps the player for a miss, and for a hit pays out or takes a slap himself.
class ManInSuitBehaviour : public Behaviour, public Wired<ManInSuitValues> {
public:
    static constexpr float RigBlendSeconds = 0.5f;

    /// Blends the hand rig in or out.
    void ToggleHandRig(bool on);
    /// Raises his hand, ready to slap.
    void SlapHandSteady();
    void Slap();
    void ReturnToIdle() { ToggleHandRig(false); }
    void GiveMoney();
    /// On the last throw of the series he falls over.
    void GetSlapped(bool isLastThrow);

private:
    static inline const ParameterId _steady{"Steady"};
    static inline const ParameterId _slap{"Slap"};
    static inline const ParameterId _giveMoney{"GiveMoney"};
    static inline const ParameterId _getSlap{"GetSlap"};

    void OnCreate() override;
    Routine PayOut();
    Routine FallOver();

    Ref<SlapGameRagDollController> _ragDollController;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
