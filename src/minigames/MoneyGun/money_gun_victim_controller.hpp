#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

struct MoneyGunVictimValues {
    /// The bar over the head, and the object that carries it.
    Ref<SpriteRenderer> _fillImage;
    Ref<SceneObject> _canvas;
    /// Shown only once rich.
    Ref<SceneObject> _tie;
    Ref<Renderer> _bodyRenderer;
    Material _victimMat;
    Material _richMat;
    /// Notes that it takes to turn rich.
    float _richAmount = 20;
    Ref<ParticleSystem> _poofParticle;
    /// The guards around the victim.
    std::vector<Ref<Animator>> _guardAnimators;
    /// What the victim turns to when it walks off.
    Ref<SceneObject> _exitPoint;
};

/// One victim, poor until enough notes have reached it; then rich, dressed up, and walking off past its sad guards.
/// Its object carries the tag "Victim" and the collider that the notes touch.
class MoneyGunVictimController : public Behaviour, public Wired<MoneyGunVictimValues> {
public:
    static constexpr float TurnSeconds = 2;
    static constexpr float RemoveAfterSeconds = 60;

    /// With the victim itself, when it turns rich.
    Event<Ref<MoneyGunVictimController>> VictimLiberated;

    /// Adds that many notes; nothing once rich.
    void GetRich(float amount);
    void SetStartState();
    void TurnToRich();

    float CurrentMoneyAmount() const { return _currentMoneyAmount; }
    float RichAmount() const { return _richAmount; }
    bool IsRich() const { return _isRich; }

private:
    static inline const ParameterId _dance{"Dance"};
    static inline const ParameterId _walk{"Walk"};
    static inline const ParameterId _sad{"Sad"};

    void OnStart() override;

    Ref<Animator> _animator;
    float _currentMoneyAmount = 0;
    bool _isRich = false;
};

} // namespace Game::Minigames::MoneyGun::Scripts
