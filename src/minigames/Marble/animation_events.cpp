/*
 * Relays the animator's clip events to the static `Tossed` event while this behaviour is enabled,
 * so that a waiting marble learns of the flick without holding the animator.
 */
#include "minigames/Marble/animation_events.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

void AnimationEvents::OnEnable() {
    if (const Ref<Animator> animator = Object().Get<Animator>())
        animator->ClipEventReached.Add(this, &AnimationEvents::OnClipEvent);
}

void AnimationEvents::OnDisable() {
    if (const Ref<Animator> animator = Object().Get<Animator>())
        animator->ClipEventReached.RemoveAll(this);
}

void AnimationEvents::OnClipEvent(std::string_view name) {
    if (name == TossEvent)
        Toss();
}

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
