/*
 * Shows a hint, waits for IsClicked, then hides it and calls back. The wait belongs to the current
 * showing, so Cancel ends it by dropping that owner.
 */
#include "game/tutorials/tutorial_base.hpp"

namespace Game::Scripts::Behaviours {

void TutorialBase::Animate(Action onComplete, const std::string& text, float /*speedMultiplier*/) {
    IsClicked = false;
    _showing.emplace();
    Object().SetActive(true);
    if (!text.empty())
        Text->SetText(text);
    const auto finish = [this, onComplete] {
        // Hidden before the callback, which may show the hint again.
        Cancel();
        onComplete();
    };
    CoroutineController::DoAfterCondition([this] { return IsClicked; }, {Showing(), finish});
}

void TutorialBase::Cancel() {
    _showing.reset();
    Object().SetActive(false);
    Tween::KillUnder(Object());
}

void TutorialBase::ChangePosition(Vec3 newPos) {
    // Captured before the move; otherwise a call ahead of OnCreate would make newPos the start
    // position that OnEnable restores.
    CaptureContent();
    _rectTransformContent->SetAnchoredPosition(newPos);
}

void TutorialBase::CaptureContent() {
    if (_rectTransformContent)
        return;
    _rectTransformContent = Object().Child(0).Get<UiRect>();
    _startPositionContent = _rectTransformContent->AnchoredPosition();
    Log::Info(fmt::format("Start Pos : ({:.1f}, {:.1f}, 0.0)", _startPositionContent.x, _startPositionContent.y));
}

} // namespace Game::Scripts::Behaviours
