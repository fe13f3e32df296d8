/*
 * Scales a dialog up when it opens and down when it closes, through a single tween handle that is
 * killed before anything new is shown, hidden or animated. The closing flag goes up as the shrink
 * starts and comes down when the dialog is hidden or opened again. Both animations end in the
 * instant variants, so `OnOpened` and `OnClosed` are reached by the same route with or without
 * animation.
 */
#include "navigation/dialog_view.hpp"

#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"

namespace ZephyrNavigation {

namespace {

constexpr float SmallScale = 0.3f;
constexpr float GrowSeconds = 0.3f;
constexpr float ShrinkSeconds = 0.2f;

} // namespace

void DialogView::SetCloseButtonVisibility(bool willBeOpened) {
    if (!CloseButton)
        return;
    for (const auto& element : _closeButtonElements)
        element->SetActive(willBeOpened);
    CloseButton->Object().SetActive(willBeOpened);
    // Removed before it is added, so that showing the button twice still leaves one handler.
    CloseButton->Clicked.Remove(this, &DialogView::CloseButtonClicked);
    if (willBeOpened)
        CloseButton->Clicked.Add(this, &DialogView::CloseButtonClicked);
}

void DialogView::FinishClosing() {
    if (_isClosing)
        HideAtOnce();
}

void DialogView::BeginOpening() {
    _animation.Kill();
    _isClosing = false;
}

void DialogView::GrowIn() {
    BeginOpening();
    Object().SetLocalScale(SmallScale);
    Animate(1, GrowSeconds, Ease::OutBack, {this, &DialogView::ShowAtOnce});
}

void DialogView::ShowAtOnce() {
    BeginOpening();
    Object().SetLocalScale(1.0f);
    OnOpened();
    // The dialog may be on its way out by the time `OnOpened` returns, and its button must then
    // stay hidden.
    if (!IsLeaving())
        SetCloseButtonVisibility(true);
}

void DialogView::ShrinkOut() {
    if (!std::exchange(_isClosing, true))
        Animate(SmallScale, ShrinkSeconds, Ease::InBack, {this, &DialogView::HideAtOnce});
}

void DialogView::HideAtOnce() {
    _animation.Kill();
    _isClosing = false;
    Object().SetActive(false);
    OnClosed();
}

void DialogView::Animate(float scale, float seconds, Ease ease, Action onComplete) {
    _animation.Kill();
    _animation = Tween::Scale(Object(), scale, seconds).Ease(ease).RealTime();
    _animation.OnUpdate(this, &DialogView::FollowGameSpeed).OnComplete(std::move(onComplete));
    // Sets the speed now instead of at the first update. At a time scale of 2 the growth of 0.3
    // seconds takes 0.15.
    FollowGameSpeed();
}

/// Keeps pace with game time, except when that is stopped: a frozen dialog would block the screen for good.
void DialogView::FollowGameSpeed() {
    _animation.SetSpeed(Time::Scale() > 0 ? Time::Scale() : 1);
}

} // namespace ZephyrNavigation
