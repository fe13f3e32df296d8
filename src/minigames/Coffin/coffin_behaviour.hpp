#pragma once

#include "engine/physics/collider.hpp"
#include "game/game.hpp"

namespace Game::Minigames::Coffin::Scripts {

class CoffinPlayerBehaviour;

struct CoffinValues {
    /// Inactive until it shuts.
    Ref<SceneObject> _cover;
    /// Where the lid lies when it is shut.
    Ref<SceneObject> _coverPoint;
};

/// The open chest. Its trigger runs along the rim and all round it: a part of the body that a circle moves and that
/// lies in it touches the rim. Once some part has touched it and none does any more, the lid shuts.
class CoffinBehaviour : public Behaviour, public Wired<CoffinValues> {
public:
    static constexpr const char* BodyPartTag = "BodyPart";
    static constexpr float SinkMetres = 1;
    static constexpr float SinkSeconds = 0.5f;
    /// The world height that the head's goal sinks to, inside the chest.
    static constexpr float HeadRestY = 2;
    static constexpr float CoverSeconds = 1;
    /// Real seconds from the lid's start until the body goes.
    static constexpr float BodyLingerSeconds = 0.8f;
    static inline const Rgba Touching{1, 0, 0, 1};
    static inline const Rgba Free{0, 1, 0, 1};

    /// Sends the soldiers to this chest.
    void TriggerSoldiers();
    bool IsArmed() const { return !_isTriggered; }
    /// The circles' colliders that touch the rim now.
    const std::vector<Ref<Collider>>& Touches() const { return _colliders; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsTouching(const Collider& collider) const;
    bool IsIndicatorCollider(const Collider& collider) const;
    void CloseCover();
    void SinkBody();
    void ColorIndicators();

    bool _isTriggered = true;
    Ref<SceneObject> _coffinUI;
    std::vector<Ref<Collider>> _colliders;
    bool _firstColliderDetected = false;
    Ref<CoffinPlayerBehaviour> _player;
};

} // namespace Game::Minigames::Coffin::Scripts
