/*
 * Animates two labels: a praise word that grows, waits and shrinks, and a kill count that swells
 * and settles.
 */
#include "game/ui/score_elements.hpp"

namespace Game::Scripts::Views::Elements {

void SuccessWordsElement::ShootRandomWord(Action onStartAction, Action onCompleteAction) {
    constexpr float GrowSeconds = 0.5f;
    constexpr float ShownSeconds = 1;
    SceneObject& word = _successWord->Object();
    Tween::Kill(word);
    // The killed sequence may have left a word showing, so it is hidden; with no words neither
    // action runs.
    if (_successWords.empty()) {
        word.SetActive(false);
        return;
    }
    _successWord->SetText(Random().Pick(_successWords));
    word.SetActive(true).SetLocalScale(0);
    Tween::Sequence(word)
        .Append(Tween::Scale(word, 1, GrowSeconds).Ease(Ease::OutBack).OnStart(std::move(onStartAction)))
        .Interval(ShownSeconds)
        .Append(Tween::Scale(word, 0, GrowSeconds).Ease(Ease::InBack))
        .OnComplete(this, [this, onCompleteAction] {
            onCompleteAction();
            _successWord->Object().SetActive(false);
        });
}

void KillCountElement::OnEnable() {
    KillCount = 0;
    SetKillText(KillCount);
}

void KillCountElement::PunchScaleKillCounter(float tweenDuration) {
    constexpr float Swell = 0.1f;
    // Resetting at the end restores the scale read in OnStart, whatever scale the punch began
    // from.
    Tween::PunchScale(_killText->Object(), Vec3{Swell}, tweenDuration).OnComplete(this, &KillCountElement::ResetScale);
}

} // namespace Game::Scripts::Views::Elements
