/*
 * Opens the iris at once, and swaps an end panel's content and colour after a won level, restoring
 * both when disabled.
 */
#include "game/ui/victim_transition.hpp"

#include "game/flow/victim_level_end_controller.hpp"

namespace Game::Scripts::Views::Elements {

void VictimTransitionMaskManager::Open(Rgba color) {
    // Running tweens are stopped first, or one could go on changing the hole after it is resized.
    Tween::KillUnder(_victimTransitionMaskParent->SetActive(false));
    _rectTransform->SetSize(OpenSize);
    _cutOutMaskUI->SetColor(color);
}

void VictimLevelEndUIHelper::OnEnable() {
    if (const auto ending = Scene::Find<VictimLevelEndController>())
        Adapt(ending->IsSuccess());
}

void VictimLevelEndUIHelper::Adapt(bool isVictimLevelSuccess) {
    for (const Ref<SceneObject>& content : _contentToDisable)
        content->SetActive(!isVictimLevelSuccess);
    _bgToChangeColor->SetColor(isVictimLevelSuccess ? _victimLevelColor : _defaultColor);
}

} // namespace Game::Scripts::Views::Elements
