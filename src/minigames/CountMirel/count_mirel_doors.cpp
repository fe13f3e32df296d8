/*
 * Lets the crowd grow as it passes through doors. On contact a door closes its neighbour and calls
 * `Interact`, where the sum door takes its value as it is and the multiply door works out a gain
 * from the present crowd; both show the gain, draw that many runners from the pool and raise their
 * event. `Initialize` has to run before the first contact, since it supplies the pool and the
 * crowd. Ahead of each pair, a separate trigger slides the crowd in front of the nearer opening.
 */
#include "minigames/CountMirel/count_mirel_doors.hpp"

#include "minigames/CountMirel/count_mirel_animation_controller.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"
#include "minigames/CountMirel/floating_text_spawn_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours::Doors {

using Controllers::AnimationType;
using Controllers::CountMirelAnimationController;

void CountMirelBaseDoorBehaviour::Initialize(Controllers::CountMirelPoolingController& poolingController,
                                             Controllers::CountMirelFlockController& flockController) {
    _countMirelPoolingController = poolingController;
    _countMirelFlockController = flockController;
    // Appends to the text already there, so this must run once per door: a prefix "x" with the
    // value 3 becomes "x3", and a second call would make it "x33".
    _labelText->SetText(_labelText->Text() + std::to_string(_mathematicalValue));
}

void CountMirelBaseDoorBehaviour::OnTriggerEnter(Collider& /*other*/) {
    // A door that its neighbour has closed within this same step takes nothing either.
    const Ref<BoxCollider> own = Object().Get<BoxCollider>();
    if (_isTriggered || (own && !own->IsEnabled()))
        return;
    // The neighbour is closed before `Interact`, so a crowd wide enough to touch both doors gets
    // the gain of one.
    if (_adjecentDoor) {
        if (const Ref<BoxCollider> other = _adjecentDoor->Get<BoxCollider>())
            other->SetEnabled(false);
    }
    Interact();
    _isTriggered = true;
}

// Runners built for the crowd start in Idle when enabled, so each is switched to Run to match the
// others. A count of zero or less adds nobody.
void CountMirelBaseDoorBehaviour::AddRunners(int count) {
    for (int index = 0; index < count; ++index) {
        SceneObject& runner = _countMirelPoolingController->GetCharacter();
        if (const Ref<CountMirelAnimationController> animation = runner.Get<CountMirelAnimationController>())
            animation->PlayAnimation(AnimationType::Run);
    }
}

void CountMirelBaseDoorBehaviour::ShowGain(int gain) {
    if (_floatingTextSpawnController)
        _floatingTextSpawnController->SpawnFloatingText("+" + std::to_string(gain), FloatingTextSize,
                                                        FloatingTextColor);
}

void CountMirelSumDoorBehaviour::Interact() {
    ShowGain(MathematicalValue());
    AddRunners(MathematicalValue());
    SumEnd.Raise();
}

void CountMirelMultiplyDoorBehaviour::Interact() {
    const int count = static_cast<int>(CountMirelFlockController()->FlockList().size());
    // The crowd itself already counts once, hence the minus 1: 10 runners at a value of 3 gain 10
    // * 2 = 20 and end up as 30.
    const int gain = count * (MathematicalValue() - 1);
    ShowGain(gain);
    AddRunners(gain);
    MultiplyEnd.Raise();
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours::Doors

namespace Game::Minigames::CountMirel::Scripts::Controllers {

void CountMirelFlockPositionController::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() != "CenterDoor")
        return;
    const Ref<Behaviours::CountMirelDoorCenterBehaviour> center =
        other.Object().Get<Behaviours::CountMirelDoorCenterBehaviour>();
    // Removing the tag makes the pair count once; further contacts with the same trigger end at
    // the tag check above.
    other.Object().SetTag("Untagged");
    if (!center || center->Doors().size() < 2)
        return;
    SceneObject& root = *Object().Parent();
    const float x = root.Position().x;
    const float first = center->Doors()[0]->Position().x + DoorOpeningOffset;
    const float second = center->Doors()[1]->Position().x + DoorOpeningOffset;
    // With door origins at x -10 and 0 the openings lie at -5 and 5; a crowd at x 1 is 6 and 4
    // away and goes to 5. At equal distances the second door wins.
    const float target = std::abs(x - first) < std::abs(x - second) ? first : second;
    Tween::MoveX(root, target, SnapSeconds);
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
