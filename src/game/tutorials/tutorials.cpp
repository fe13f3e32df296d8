/*
 * Gives each gesture its animation and its way to finish. The base Animate runs before anything
 * uses Showing(), since it creates the owner which that returns. Press-based hints finish on the
 * next pointer down and the drag hint when a drag begins, while the coffin and glass hints wait
 * for a call to OnFinish. The animations loop forever, until Cancel kills the tweens under the
 * hint's object.
 */
#include "game/tutorials/tutorials.hpp"

#include "game/input/input_controller.hpp"

namespace Game::Scripts::Behaviours {
namespace {

constexpr float PressedScale = 0.6f;

} // namespace

void PressTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    TutorialBase::Animate(std::move(onComplete), text, speedMultiplier);
    // An earlier showing may have been stopped in mid-scale.
    HandImage->Object().SetLocalScale(1);
    // Tied to this showing, so a cancelled hint doesn't react to a later press.
    InputController::PointerDown.Once(Showing(), [this] { OnFinish(); });
}

void TapTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    PressTutorial::Animate(std::move(onComplete), text, speedMultiplier);
    // The multiplier divides the time, so it must not be zero: at 2, each way takes 0.3 seconds.
    Tween::Scale(HandImage->Object(), PressedScale, 0.6f / speedMultiplier)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, Loop::BackAndForth);
}

void HoldTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    PressTutorial::Animate(std::move(onComplete), text, speedMultiplier);
    const auto scale = [=](Ref<SceneObject> object, float to, float seconds) {
        return Tween::Scale(object, to, seconds / speedMultiplier).Ease(Ease::Linear);
    };
    holdPoint->SetLocalScale(1);
    // At speed 1 a round takes 0.9 + 0.9 + 0.5 + 0.6 = 2.9 seconds, as the last two scales run
    // together. The pause ignores the multiplier. Both objects end at scale 1, so the loop
    // restarts without a jump.
    Tween::Sequence(HandImage)
        .Append(scale(HandImage->Object(), PressedScale, 0.9f))
        .Append(scale(holdPoint, 1.5f, 0.9f))
        .Interval(0.5f)
        .Append(scale(HandImage->Object(), 1, 0.6f))
        .Join(scale(holdPoint, 1, 0.6f))
        .Loops(Tween::Forever);
}

void SwipeTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    PressTutorial::Animate(std::move(onComplete), text, speedMultiplier);
    HandImage->SetAnchoredPosition(_startPosition->AnchoredPosition());
    // On real time, so the hand moves even while the game is stopped; the multiplier has no effect
    // here.
    Tween::AnchoredPosition(HandImage, _endPosition->AnchoredPosition(), 0.6f)
        .Snap()
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, Loop::BackAndForth)
        .RealTime();
}

void CoffinTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    TutorialBase::Animate(std::move(onComplete), text, speedMultiplier);
    std::vector<Vec3> path;
    for (const Ref<SceneObject>& point : _pathTransforms)
        path.push_back(point->Position());
    // Needs at least one path point.
    HandImage->Object().SetPosition(path.front());
    Tween::Path(HandImage->Object(), path, 1).Ease(Ease::Linear).Loops(Tween::Forever);
}

void DragTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    CoffinTutorial::Animate(std::move(onComplete), text, speedMultiplier);
    InputController::DragBegin.Once(Showing(), [this] { OnFinish(); });
}

void GlassTutorial::Animate(Action onComplete, const std::string& text, float speedMultiplier) {
    HandImage->Object().SetLocalScale(1);
    TutorialBase::Animate(std::move(onComplete), text, speedMultiplier);
    Tween::Scale(Text->Object(), PressedScale, 0.4f / speedMultiplier)
        .Ease(Ease::InOutFlash)
        .Loops(Tween::Forever, Loop::BackAndForth);
}

} // namespace Game::Scripts::Behaviours
