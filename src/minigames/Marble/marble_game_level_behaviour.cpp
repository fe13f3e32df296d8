/*
 * Decides the duel and plays out its ending. Two static events lead here: an empty line, settled
 * by measuring the marbles, and a marble on a fail zone, which names its own side as the loser.
 * Both pass through `EndGame`, and after a delay `Attack` sets the guard on the loser and splits
 * into the defeat view or the victory dance.
 */
#include "minigames/Marble/marble_game_level_behaviour.hpp"

#include "engine/render/renderer.hpp"
#include "minigames/Marble/camera_controller.hpp"
#include "minigames/Marble/ground_behaviours.hpp"
#include "minigames/Marble/marble_controller.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Behaviours {

using Controllers::CameraController;
using Controllers::Cameras;
using Controllers::MarbleController;
using ::MarbleGame::Scripts::Behaviours::GroundBehaviours;

void MarbleGameLevelBehaviour::OnStart() {
    LevelBehaviour::OnStart();
    MarbleController::AllMarblesTossed.Add(this, &MarbleGameLevelBehaviour::OnAllMarblesTossed);
    GroundBehaviours::BallIsFailed.Add(this, &MarbleGameLevelBehaviour::EndGame);
}

void MarbleGameLevelBehaviour::OnDisable() {
    MarbleController::AllMarblesTossed.Remove(this, &MarbleGameLevelBehaviour::OnAllMarblesTossed);
    GroundBehaviours::BallIsFailed.Remove(this, &MarbleGameLevelBehaviour::EndGame);
}

void MarbleGameLevelBehaviour::OnAllMarblesTossed() {
    MarbleController::AllMarblesTossed.Remove(this, &MarbleGameLevelBehaviour::OnAllMarblesTossed);
    Ref<MarbleBehaviour> farthest;
    // Marbles still waiting in a line are measured along with the thrown ones.
    for (const Ref<MarbleBehaviour>& marble : Scene::FindAll<MarbleBehaviour>(Inactive::Include)) {
        const Vec3 at = marble->Object().Position();
        marble->DistanceToWall = glm::distance(at, _wall->ClosestPoint(at));
        // The comparison is strict, so a tie keeps the marble found first: with distances of 3, 5
        // and 5, the second one loses.
        if (!farthest || marble->DistanceToWall > farthest->DistanceToWall)
            farthest = marble;
    }
    if (farthest)
        EndGame(farthest->Owner());
}

void MarbleGameLevelBehaviour::EndGame(MarbleOwner loser) {
    // A second verdict, such as a marble that comes to rest on a fail zone while the first is carried out, would
    // have the guard shoot twice and end the level both ways.
    if (std::exchange(_isDecided, true))
        return;
    // Kept in a field because `Attack` runs later and takes no argument.
    _loser = loser;
    MarbleController::AllMarblesTossed.Remove(this, &MarbleGameLevelBehaviour::OnAllMarblesTossed);
    CoroutineController::DoAfterGivenTime(AttackDelaySeconds, {this, &MarbleGameLevelBehaviour::Attack});
}

void MarbleGameLevelBehaviour::Attack() {
    GroundBehaviours::BallIsFailed.Remove(this, &MarbleGameLevelBehaviour::EndGame);
    _soldier->AttackAnimator(_loser);
    const Ref<CameraController> cameras = CameraController::Instance();
    if (_loser == MarbleOwner::Player) {
        cameras->SelectCam(Cameras::PlayerCam);
        // The guard's own object stands in when it has no head to look at.
        cameras->PlayerCamLookAt(_soldier->Head() ? _soldier->Head() : Ref<SceneObject>{_soldier->Object()});
        return;
    }
    _playerDancer->SetActive(true);
    for (const Ref<Renderer>& part : _playerHand) {
        if (part)
            part->SetEnabled(false);
    }
    cameras->SelectCam(Cameras::DanceCam);
    // This falls 2.9 seconds after the verdict: 1.5 until the attack and 1.4 from there.
    CoroutineController::DoAfterGivenTime(OtherGuyDeathSeconds, {this, &MarbleGameLevelBehaviour::OtherGuyDeath});
}

void MarbleGameLevelBehaviour::OtherGuyDeath() {
    _otherAnimator->SetTrigger("Death");
}

} // namespace Game::Minigames::MarbleGame::Scripts::Behaviours
