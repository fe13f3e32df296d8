/*
 * Turns pointer events into the dragging of a coffin and turns trigger contacts into door
 * movements. A press casts a ray to find the coffin, which then follows the drag event until
 * release. Contact with an approach moves the door directly, while contact with a doorway is only
 * announced through the static TouchedDoor event, whose listener decides the result.
 */
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "game/input/input_controller.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_door.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Controllers {

void BurnCoffinGameCoffinController::OnEnable() {
    constexpr float ShakeSeconds = 1;
    constexpr Vec3 ShakeDegrees{5, 0, 5};
    constexpr int Vibrato = 10;
    constexpr float Randomness = 90;
    // Taken anew at each enable; InitialPosition hands it out as the place to return a rejected
    // coffin to.
    _initialPosition = Object().Position();
    InputController::PointerDown.Add(this, &BurnCoffinGameCoffinController::InteractCoffin);
    InputController::PointerUp.Add(this, &BurnCoffinGameCoffinController::ReleaseCoffin);
    // Built paused, so that selecting and releasing only have to play and pause it.
    _shakeSequence = Tween::Sequence(Object())
                         .Append(Tween::ShakeRotation(Object(), ShakeDegrees, ShakeSeconds, Vibrato, Randomness))
                         .Loops(Tween::Forever)
                         .Pause();
}

void BurnCoffinGameCoffinController::OnDisable() {
    InputController::Dragging.Remove(this, &BurnCoffinGameCoffinController::MoveCoffin);
    InputController::PointerDown.Remove(this, &BurnCoffinGameCoffinController::InteractCoffin);
    InputController::PointerUp.Remove(this, &BurnCoffinGameCoffinController::ReleaseCoffin);
}

void BurnCoffinGameCoffinController::InteractCoffin(Vec2 pointer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const RayHit hit = Physics::Raycast(camera->RayThrough(pointer), RayLength, _coffinMask);
    // Each enabled controller hears the same press, so the flag is set on the coffin that was hit,
    // which may be another one. Each controller then starts a drag only if its own flag is set.
    if (const Ref<BurnCoffinGameCoffinController> coffin = hit.Get<BurnCoffinGameCoffinController>())
        coffin->_isSelected = true;
    if (_isSelected)
        SelectCoffin();
}

void BurnCoffinGameCoffinController::SelectCoffin() {
    Body()->SetKinematic(true);
    _shakeSequence.Play();
    InputController::Dragging.Add(this, &BurnCoffinGameCoffinController::MoveCoffin);
}

void BurnCoffinGameCoffinController::MoveCoffin(Vec2 pointer, Vec2 /*movement*/) {
    const Ref<Camera> camera = Camera::Main();
    // Reusing the coffin's current screen depth gives the pointer a definite point in the world.
    const float depth = camera->WorldToScreen(Object().Position()).z;
    const Vec3 point = camera->ScreenToWorld({pointer.x, pointer.y, depth});
    // A point at x 3, z 12 becomes x 2.4, z 9; the height is fixed whatever the pointer does.
    Object().SetPosition({std::clamp(point.x, MinX, MaxX), HeldHeight, std::clamp(point.z, MinZ, MaxZ)});
}

// Pointer up calls this on each enabled controller, held or not, and a delivery calls it directly.
void BurnCoffinGameCoffinController::ReleaseCoffin() {
    InputController::Dragging.Remove(this, &BurnCoffinGameCoffinController::MoveCoffin);
    _isSelected = false;
    Body()->SetKinematic(false);
    _shakeSequence.Pause();
}

void BurnCoffinGameCoffinController::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() == "OpenDoor") {
        if (const auto approach = other.Object().Get<BurnCoffinGameDoorOpenController>())
            approach->Door()->OpenDoorSlightly();
    } else if (other.Object().Tag() == "Door") {
        TouchedDoor.Raise(Object(), other.Object());
    }
}

void BurnCoffinGameCoffinController::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() != "OpenDoor")
        return;
    if (const auto approach = other.Object().Get<BurnCoffinGameDoorOpenController>())
        approach->Door()->CloseDoor();
}

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Controllers
