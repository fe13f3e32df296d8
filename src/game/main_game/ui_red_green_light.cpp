/*
 * Mirrors the watcher's phases on the panel and shows the level numbers, which are refreshed on
 * each enable. Light changes are heard only in the main game, between enable and disable. The
 * count of players left takes a separate path: a level pushes it in, and the label stays hidden
 * until one has.
 */
#include "game/main_game/ui_red_green_light.hpp"

#include "game/flow/level_behaviour.hpp"
#include "game/flow/player_data.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Views::Elements {

Ref<UIRedGreenLight> UIRedGreenLight::Instance() {
    // A closed panel may not have registered itself in OnEnable, so the search includes inactive
    // objects.
    if (!_instance)
        _instance = Scene::Find<UIRedGreenLight>(Inactive::Include);
    return _instance;
}

void UIRedGreenLight::OnEnable() {
    _txtPlayersLeft->Object().Parent()->SetActive(static_cast<bool>(_countingLevel));
    const int level = PlayerData::Instance().PlayerLevel();
    _txtCurrentLevel->SetText(std::to_string(level));
    // Saturates, so the greatest int doesn't overflow.
    _txtNextLevel->SetText(std::to_string(SaturatingSum(level, 1)));
    if (!LevelBehaviour::IsRedLightGreenLight())
        return;
    _instance = this;
    WatcherController::OnLightChanged.Add(this, &UIRedGreenLight::OnLightChanged);
}

void UIRedGreenLight::OnDisable() {
    // Whatever the level: the main game may be gone by the time that the panel closes.
    _bg->Object().SetActive(false);
    WatcherController::OnLightChanged.Remove(this, &UIRedGreenLight::OnLightChanged);
}

void UIRedGreenLight::OnLightChanged(LightType light, float duration) {
    const bool isRed = light == LightType::Red;
    ActivateBGObject();
    // Deliberately the opposite colour: in a red phase the shrinking red fill uncovers green.
    _bg->SetColor(isRed ? _greenColor : _redColor);
    _uiRedObject->SetActive(isRed);
    _uiGreenObject->SetActive(!isRed);
    _redGreenLightFill->SetColor(isRed ? _redColor : _greenColor);
    _redGreenLightFill->SetFill(1);
    // The last phase's tween may still be running and would fight the new one over the fill.
    Tween::Kill(_redGreenLightFill);
    // Linear, so that the player can tell how long is left.
    Tween::Fill(_redGreenLightFill, 0, duration).Ease(Ease::Linear);
}

void UIRedGreenLight::UpdatePlayerLeftText(int count) {
    SceneObject& label = _txtPlayersLeft->Object();
    _countingLevel = Scene::Find<LevelBehaviour>();
    label.Parent()->SetActive(true);
    _txtPlayersLeft->SetColor(Colors::Red);
    _txtPlayersLeft->SetText(std::to_string(count));
    // Counts can come within the 0.11 seconds of a pop. The target scales are absolute, so a pop
    // that is cut off doesn't leave the label enlarged.
    _textTweener.Kill();
    _textTweener = Tween::Sequence(label)
                       .Append(Tween::Scale(label, 1.3f, 0.06f))
                       .Append(Tween::Scale(label, 1, 0.05f))
                       .OnComplete(this, [this] { _txtPlayersLeft->SetColor(Colors::White); });
}

} // namespace Game::Scripts::Views::Elements
