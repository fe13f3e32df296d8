/*
 * Shows the lick meter, the warning and the defeat overlay, and takes them down when the level
 * they were shown for is gone. ShowProgress, PlayDefeatOverlay and a warning above zero note the
 * current level in _shownFor; OnUpdate sees that reference turn empty and calls Clear, which also
 * runs on every enable.
 */
#include "minigames/CookieGame/ui_cookie_game.hpp"

namespace Game::Minigames::CookieGame::Scripts {

Ref<UICookieGame> UICookieGame::Instance() {
    if (!_instance)
        _instance = Scene::Find<UICookieGame>(Inactive::Include);
    return _instance;
}

void UICookieGame::ShowProgress() {
    NoteShowing();
    _mainObject->SetActive(true);
}

void UICookieGame::HideProgress() {
    _mainObject->SetActive(false);
}

void UICookieGame::UpdateLickFill(float fill) {
    _imgLickFill->SetFill(fill);
}

void UICookieGame::UpdateFeedBackUIAlpha(float alpha) {
    if (alpha > 0)
        NoteShowing();
    _imgFeedback->SetColor(_imgFeedback->Color().WithAlpha(alpha));
}

void UICookieGame::SetDefeatOverlayColorAlpha(float alpha) {
    _imgDefeatOverlay->SetColor(_imgDefeatOverlay->Color().WithAlpha(alpha));
}

void UICookieGame::PlayDefeatOverlay(float newAlpha) {
    constexpr Rgba Ashes{0.21f, 0.21f, 0.21f, 1};
    NoteShowing();
    Tween::Kill(_imgDefeatOverlay);
    _imgDefeatOverlay->SetColor(Colors::Black.WithAlpha(0));
    _imgDefeatOverlay->Object().SetActive(true);
    _backgroundFade->Object().SetActive(false);
    Tween::Sequence(_imgDefeatOverlay)
        .Append(Tween::Color(_imgDefeatOverlay, Colors::Black.WithAlpha(newAlpha), DefeatFadeSeconds))
        .Append(Tween::Color(_imgDefeatOverlay, Ashes.WithAlpha(newAlpha), DefeatFadeSeconds));
}

void UICookieGame::OnUpdate() {
    // Both parts are needed: _shownFor is also empty when nothing has been shown yet.
    if (_isShowing && !_shownFor)
        Clear();
}

void UICookieGame::Clear() {
    _isShowing = false;
    _shownFor = {};
    // A running fade would bring the overlay's colour back after it is cleared.
    Tween::Kill(_imgDefeatOverlay);
    _backgroundFade->Object().SetActive(true);
    _imgDefeatOverlay->Object().SetActive(false);
    HideProgress();
    UpdateLickFill(0);
    SetDefeatOverlayColorAlpha(0);
    // Alpha 0 skips NoteShowing, so clearing does not mark the display as showing again.
    UpdateFeedBackUIAlpha(0);
}

void UICookieGame::NoteShowing() {
    _shownFor = Scene::Find<LevelBehaviour>();
    _isShowing = static_cast<bool>(_shownFor);
}

} // namespace Game::Minigames::CookieGame::Scripts
