#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/game.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Controllers {

struct CoffinValues {
    /// What the touch ray can pick up.
    LayerMask _coffinMask = AllLayers;
};

/// One coffin: picked up by a touch, shaking while it follows the finger over the floor, and put down on release.
class BurnCoffinGameCoffinController : public Behaviour, public Wired<CoffinValues> {
public:
    /// The floor that a held coffin keeps to, in world metres.
    static constexpr float MinX = -2.4f;
    static constexpr float MaxX = 2.4f;
    static constexpr float MinZ = 1.65f;
    static constexpr float MaxZ = 9;
    static constexpr float HeldHeight = 1.3f;
    static constexpr float RayLength = 200;

    /// With the coffin's object and the door's object.
    static inline Event<Ref<SceneObject>, Ref<SceneObject>> TouchedDoor;
    static inline Event<> OpenDoor;

    Vec3 InitialPosition() const { return _initialPosition; }
    bool IsSelected() const { return _isSelected; }

    void InteractCoffin(Vec2 pointer);
    void SelectCoffin();
    void MoveCoffin(Vec2 pointer, Vec2 movement);
    void ReleaseCoffin();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Ref<RigidBody> Body() const { return Object().Get<RigidBody>(); }

    bool _isSelected = false;
    Vec3 _initialPosition;
    TweenHandle _shakeSequence;
};

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Controllers
