#pragma once

#include "minigames/ShootCookies/sc_char_controller.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Controllers {

struct ShootCookiesValues {
    /// The queue, front first.
    std::vector<Ref<SCCharController>> _charControllers;
    /// Where a contestant stands at the table; the queue waits behind it, `_positionOffset` apart.
    Ref<SceneObject> _showCookieTransform;
    Vec3 _positionOffset;
    /// Where cookies are laid; its children are the cookies shown so far.
    Ref<SceneObject> _cookiePutTransform;
    Ref<SceneObject> _weapon;
    /// The muzzle flash, which goes off each time that it is shown.
    Ref<SceneObject> _weaponVFX;
    Ref<SceneObject> _weaponDefaultPos;
    Ref<SceneObject> _weaponFirePos;
    /// The hand that holds the gun, and the empty one that reaches for it.
    Ref<SceneObject> _weaponHand;
    Ref<SceneObject> _moveHand;
    /// Where a contestant who is let pass walks to.
    Ref<SceneObject> _winnerCharTransform;
};

/// The judge: calls each contestant of the queue to the table, and shoots or passes them on a swipe.
class ShootCookiesController : public Behaviour, public Wired<ShootCookiesValues> {
public:
    /// A swipe decides when it goes further than this, in screen pixels: right shoots, left lets pass.
    static constexpr float SwipePixels = 50;
    static constexpr float WalkSeconds = 2;

    void Initialize();
    /// Calls the next contestant to the table, or ends the level when the queue is empty.
    void Next();
    void KillPass(bool kill);
    void WeaponFirePos(float duration);
    void WeaponDefaultPos();

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Vec2 position);
    void OnPointerUp();
    Routine CallToTable(Ref<SCCharController> contestant);
    Routine Shoot(Ref<SCCharController> contestant);
    Routine Pass(Ref<SCCharController> contestant);

    Vec3 _firstPosition;
    bool _killingOrPassing = false;
    bool _characterIsMoving = false;
    Ref<SCCharController> _currentChar;
    Vec3 _moveHandDefaultPos;
    bool _showedTutorial = false;
};

} // namespace Game::Minigames::ShootCookies::Scripts::Controllers
