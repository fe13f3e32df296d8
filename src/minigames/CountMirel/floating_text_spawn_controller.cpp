/*
 * Pops up short texts on the in-game panel, each of which looks after itself once spawned.
 * `Initialize` has to run first, since it finds the panel and the camera. A spawn fills in text,
 * size and colour, places the object and only then starts the tweens: fade-in, then rise and
 * fade-out together, then destruction, about 1.1 s in all with the default times.
 */
#include "minigames/CountMirel/floating_text_spawn_controller.hpp"

#include "engine/ui/ui_rect.hpp"
#include "game/ui/in_game_panel.hpp"
#include "game/ui/panel_requests.hpp"

namespace Game::Minigames::CountMirel::Scripts::Views::Elements {

void FloatingTextElement::UpdateText(std::string text) {
    _labelText->SetText(std::move(text));
}

void FloatingTextElement::UpdateSize(float fontSize) {
    TextFormat format = _labelText->Format();
    format.size = fontSize;
    _labelText->SetFormat(format);
}

void FloatingTextElement::UpdateColor(Rgba color) {
    // Only stored: the label takes the colour through the fade-in tween, so this has to come
    // before `TriggerFloatTween`.
    _fadeInColor = color;
    _fadeOutColor = color.WithAlpha(0);
}

void FloatingTextElement::TriggerFloatTween() {
    Tween::PunchScale(Object(), _punchScalePower, _punchScaleDuration, 0, 1);
    Tween::Color(_labelText, _fadeInColor, _fadeInDuration).OnComplete(this, &FloatingTextElement::Rise);
}

void FloatingTextElement::Rise() {
    Tween::Move(Object(), Object().Position() + _positionOffset, _positionChangeDuration);
    // The end of this fade destroys the object, so a rise longer than `_fadeOutDuration` would be
    // cut short.
    Tween::Color(_labelText, _fadeOutColor, _fadeOutDuration).OnComplete(this, [this] { Object().Destroy(); });
}

void FloatingTextElement::OnDisable() {
    // The tweens run on two targets, the label and the object, so both need killing.
    Tween::Kill(_labelText);
    Tween::Kill(Object());
}

} // namespace Game::Minigames::CountMirel::Scripts::Views::Elements

namespace Game::Minigames::CountMirel::Scripts::Controllers::Effects {

using Views::Elements::FloatingTextElement;

void FloatingTextSpawnController::Initialize() {
    _mainCamera = Camera::Main();
    _targetCanvas = Nav::Panel()->GetPanelView(GameContentTypes::InGamePanel)->Object();
}

FloatingTextElement& FloatingTextSpawnController::Spawn(const std::string& text, float fontSize, Rgba color) {
    FloatingTextElement& element =
        *Scene::Instantiate(_floatingTextTemplate, _targetCanvas).GetInChildren<FloatingTextElement>();
    element.UpdateText(text);
    element.UpdateSize(fontSize);
    element.UpdateColor(color);
    return element;
}

void FloatingTextSpawnController::SpawnFloatingText(const std::string& text, float fontSize, Rgba color) {
    FloatingTextElement& element = Spawn(text, fontSize, color);
    if (const Ref<UiRect> rect = element.Object().Get<UiRect>())
        rect->SetAnchoredPosition({0, 0});
    element.TriggerFloatTween();
}

void FloatingTextSpawnController::SpawnFloatingText(const std::string& text, Vec3 worldPosition, Vec2 screenOffset,
                                                    float fontSize, Rgba color) {
    FloatingTextElement& element = Spawn(text, fontSize, color);
    const Vec3 screen = _mainCamera->WorldToScreen(worldPosition);
    // The panel is flat, so the depth of the projected point is dropped.
    element.Object().SetPosition({Vec2{screen} + screenOffset, 0});
    element.Object().SetLocalRotation({});
    element.TriggerFloatTween();
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers::Effects
