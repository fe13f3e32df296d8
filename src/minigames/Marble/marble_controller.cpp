/*
 * Runs one side's turns as a chain of callbacks: the hand returns to its pose, a marble goes to
 * the throw point, the hand flicks, and the marble rolls until it lands. `TurnActive` is the gate
 * between turns: a landing clears it, and the next marble is taken once it is set again.
 * `_marbles` holds the marbles still waiting, front first, while `CurrentMarble` stays on the one
 * taken last.
 */
#include "minigames/Marble/marble_controller.hpp"

#include "engine/log/log.hpp"
#include "engine/render/renderer.hpp"
#include "minigames/Marble/camera_controller.hpp"
#include "minigames/Marble/ground_behaviours.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

using ::MarbleGame::Scripts::Behaviours::GroundBehaviours;

void MarbleController::OnCreate() {
    // The order of the children is the order of throwing, since marbles are taken from the front.
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const Ref<MarbleBehaviour> marble = child->Get<MarbleBehaviour>())
            _marbles.push_back(marble);
    }
    // The starting pose is kept in an object of its own, because each flick moves the hand away to
    // `_handTarget`.
    _originalHandPos = Object().AddChild("originalHandPos");
    _originalHandPos->SetPosition(_hand->Position());
    _originalHandPos->SetRotation(_hand->Rotation());
    // The player's side takes its first marble when its first turn begins, so that no marble is left unthrown.
    if (_owner == MarbleOwner::Player)
        CoroutineController::DoAfterCondition([this] { return TurnActive; }, {this, &MarbleController::OnTurnBegins});
}

void MarbleController::OnStart() {
    if (_owner != MarbleOwner::Player)
        CoroutineController::DoAfterGivenTime(FirstMarbleSeconds, {this, &MarbleController::NextMarble});
    GroundBehaviours::BallIsFailed.Add(this, &MarbleController::Disable);
}

void MarbleController::OnDisable() {
    GroundBehaviours::BallIsFailed.Remove(this, &MarbleController::Disable);
    if (CurrentMarble)
        CurrentMarble->Landed.Remove(this, &MarbleController::OnMarbleLand);
}

void MarbleController::OnTurnBegins() {
    CameraController::Instance()->SelectCam(Cameras::PlayerCam);
    NextMarble();
}

// The owner is ignored: `BallIsFailed` is static and every started controller listens to it, so a
// failure by one side stops both.
void MarbleController::Disable(MarbleOwner /*owner*/) {
    SetEnabled(false);
}

void MarbleController::NextMarble() {
    // The line is checked when a marble is wanted, not when one lands, so the end is announced at
    // the turn after this side's last throw.
    if (_marbles.empty())
        return AllMarblesTossed.Raise();
    GetInPosition();
}

void MarbleController::GetInPosition() {
    // The last marble is still a child of the throw point. It is handed back before the hand
    // moves, or it could be dragged from where it came to rest.
    if (CurrentMarble)
        CurrentMarble->Object().SetParent(Object());
    Tween::Move(_hand, _originalHandPos->Position(), 0);
    Tween::Rotation(_hand, _originalHandPos->Rotation(), 0).OnComplete(this, &MarbleController::OnHandReady);
}

void MarbleController::OnHandReady() {
    if (_marbles.empty())
        return Log::Error(fmt::format("{} has no marble left to take in hand.", Object().Name()));
    ShowHand(true);
    // The line moves up one place while the front marble is still in it: with three, index 2 heads
    // for the place of 1, and 1 for that of 0. With a single marble the index starts at 0 and
    // nothing moves.
    for (std::size_t index = _marbles.size() - 1; index >= 1 && index < _marbles.size(); --index)
        Tween::Move(_marbles[index]->Object(), _marbles[index - 1]->Object().Position(), LineMoveSeconds);
    CurrentMarble = _marbles.front();
    _marbles.pop_front();
    Tween::Move(CurrentMarble->Object(), _throwPos->Position(), 0).OnComplete(this, &MarbleController::OnMarbleInHand);
    // These events belong to the marble, so they are subscribed afresh for each one; `OnThrow` and
    // `OnMarbleLand` drop them again.
    CurrentMarble->Landed.Add(this, &MarbleController::OnMarbleLand);
    CurrentMarble->Throw.Add(this, &MarbleController::OnThrow);
}

void MarbleController::OnMarbleInHand() {
    CurrentMarble->Object().SetParent(_throwPos);
    CurrentMarble->Initialize();
}

void MarbleController::OnThrow() {
    Run(ShowDistance());
    CurrentMarble->Throw.Remove(this, &MarbleController::OnThrow);
    Tween::Move(_hand, _handTarget->Position(), FlickSeconds);
    Tween::Rotation(_hand, _handTarget->Rotation(), FlickSeconds).OnComplete(this, &MarbleController::OnFlicked);
}

void MarbleController::OnFlicked() {
    // The marble is set free only when the hand has finished its turn to the flick pose, 0.15
    // seconds after `Throw`.
    CurrentMarble->AddForce();
    CoroutineController::DoAfterGivenTime(HideHandSeconds, {this, &MarbleController::HideHand});
}

void MarbleController::HideHand() {
    ShowHand(false);
}

void MarbleController::ShowHand(bool isShown) {
    for (const Ref<Renderer>& part : _handRenderers) {
        if (part)
            part->SetEnabled(isShown);
    }
}

void MarbleController::OnMarbleLand() {
    CurrentMarble->Landed.Remove(this, &MarbleController::OnMarbleLand);
    // The turn is given up before `Landed` is raised, so a listener that grants it again at once
    // is not overruled.
    TurnActive = false;
    Landed.Raise();
    CoroutineController::DoAfterCondition([this] { return TurnActive; }, {this, &MarbleController::NextMarble});
}

void MarbleController::SetTossPoint() {
    _throwPos->SetParent(_owner == MarbleOwner::Player ? _hand : _otherGuyHandle);
}

Routine MarbleController::ShowDistance() {
    const Ref<LineRenderer> line = _indicatorController->Get<LineRenderer>();
    for (;;) {
        if (CameraController::Instance()->IsCamActive(Cameras::TopCam) && CurrentMarble) {
            if (!line->IsEnabled())
                line->SetEnabled(true);
            const Vec3 marble = CurrentMarble->Object().Position();
            line->points.resize(2);
            // The start of the line takes the marble's x and keeps its own y and z. The figure is
            // the difference in z alone: a start at 2 and a marble at 7.5 read 5.5.
            line->points[0] = {marble.x, line->points[0].y, line->points[0].z};
            line->points[1] = marble;
            _scoreText->SetText(fmt::format("{:.1f}", line->points[1].z - line->points[0].z));
        } else if (line->IsEnabled()) {
            _scoreText->SetText("");
            line->SetEnabled(false);
        }
        co_await GameSeconds(ReadOutSeconds);
    }
}

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
