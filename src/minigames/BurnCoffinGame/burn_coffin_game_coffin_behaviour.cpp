/*
 * Decides what a coffin's touch on a doorway leads to. The touch event goes to CheckDoor, which
 * looks the coffin up in the match table and either moves it in through its own door or returns it
 * to its starting place. Both paths switch a collider off and rely on the end of a tween to switch
 * it on again. The set of delivered coffins and the counter are updated together, and the counter
 * decides when the level is won.
 */
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_controller.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_door.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours {

using Controllers::BurnCoffinGameCoffinController;

Ref<SceneObject> CoffinMatch::DoorOf(const Ref<SceneObject>& coffin) const {
    // The shorter list sets the bound, so a key without a value counts as having no door. If a
    // coffin is listed twice, the first entry wins.
    for (std::size_t index = 0; index < std::min(_keys.size(), _values.size()); ++index) {
        if (_keys[index] == coffin)
            return _values[index];
    }
    return {};
}

void BurnCoffinGameCoffinBehaviour::OnEnable() {
    BurnCoffinGameCoffinController::TouchedDoor.Add(this, &BurnCoffinGameCoffinBehaviour::CheckDoor);
}

void BurnCoffinGameCoffinBehaviour::OnDisable() {
    BurnCoffinGameCoffinController::TouchedDoor.Remove(this, &BurnCoffinGameCoffinBehaviour::CheckDoor);
}

void BurnCoffinGameCoffinBehaviour::CheckDoor(Ref<SceneObject> coffin, Ref<SceneObject> door) {
    if (!coffin || !door || _delivered.contains(coffin.Get()))
        return;
    const Ref<SceneObject> match = _coffinMatch.DoorOf(coffin);
    if (match && match == door)
        Deliver(*coffin, *door);
    else
        SendBack(*coffin, *door);
}

void BurnCoffinGameCoffinBehaviour::Deliver(SceneObject& coffin, SceneObject& door) {
    // Recorded first, so that a further touch by this coffin returns early in CheckDoor and is not
    // counted again.
    _delivered.insert(&coffin);
    door.GetInChildren<BurnCoffinGameDoorBehaviour>(Inactive::Include)->OpenDoorCompletely();
    const Ref<BoxCollider> doorway = door.Get<BoxCollider>();
    // The doorway stops sensing during the 1.25-second slide, and the tween's end restores it.
    doorway->SetTrigger(false);
    doorway->SetEnabled(false);
    coffin.Get<RigidBody>()->SetKinematic(true);
    Tween::Move(coffin, coffin.Position() + Axis::Forward * DeliveryMetres, DeliverySeconds)
        .Ease(Ease::InQuad)
        .OnComplete(doorway, [doorway] {
            doorway->SetTrigger(true);
            doorway->SetEnabled(true);
        });
    const Ref<BurnCoffinGameCoffinController> controller = coffin.Get<BurnCoffinGameCoffinController>();
    controller->ReleaseCoffin();
    // Inside the oven it is out of reach.
    controller->SetEnabled(false);
    // Equality limits the win to the step from 2 to 3.
    if (++_matchedCoffins == CoffinsToWin)
        LevelComplete();
}

void BurnCoffinGameCoffinBehaviour::SendBack(SceneObject& coffin, SceneObject& door) {
    const Ref<BoxCollider> body = coffin.Get<BoxCollider>();
    // Without its collider the coffin cannot touch another doorway on the way back.
    body->SetEnabled(false);
    const Vec3 start = coffin.Get<BurnCoffinGameCoffinController>()->InitialPosition();
    Tween::Move(coffin, start, ReturnSeconds).Ease(Ease::InQuad).OnComplete(body, [body] { body->SetEnabled(true); });
    door.GetInChildren<BurnCoffinGameDoorBehaviour>(Inactive::Include)->CloseDoor();
}

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours
