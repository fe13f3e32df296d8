/*
 * Maps each animation type to the trigger of the same name and fires it on the wired animator,
 * remembering the requested type even when there is no animator to play it.
 */
#include "minigames/CountMirel/count_mirel_animation_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {

std::string_view TriggerOf(AnimationType type) {
    switch (type) {
    case AnimationType::Idle:
        return "Idle";
    case AnimationType::Run:
        return "Run";
    case AnimationType::Victory:
        return "Victory";
    case AnimationType::FlyingBackDeath:
        return "FlyingBackDeath";
    }
    return "Idle";
}

void CountMirelAnimationController::PlayAnimation(AnimationType type) {
    _currentAnim = type;
    if (!_characterAnimator)
        return;
    // Undoes a speed set on the animator elsewhere, which would otherwise carry over into the new
    // animation.
    _characterAnimator->speed = 1;
    _characterAnimator->SetTrigger(TriggerOf(type));
}

// Leaves `_currentAnim` and the animator's speed alone, so `CurrentAnimation` does not follow a
// state played by name.
void CountMirelAnimationController::PlayAnimation(std::string_view state) {
    if (_characterAnimator)
        _characterAnimator->Play(state);
}

float CountMirelAnimationController::GetAnimTime() const {
    return _characterAnimator ? _characterAnimator->StateTime(0) : 0;
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
