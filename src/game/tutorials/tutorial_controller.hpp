#pragma once

#include "game/tutorials/tutorial_base.hpp"

#include <map>

namespace Game::Scripts::Controllers {

enum class TutorialType { Tap, Drag, Glass, Swipe, Coffin, SwipeHorizontal };

using TutorialDictionary = std::map<TutorialType, Ref<TutorialBase>>;

struct TutorialControllerValues {
    TutorialDictionary _tutorialDictionary;
};

/// Shows one gesture hint at a time.
class TutorialController : public SingletonBehaviour<TutorialController>, public Wired<TutorialControllerValues> {
public:
    /// Refused, with an error, until the frame after the hint before it has finished.
    void Play(TutorialType type, Action onComplete, const std::string& text, float speedMultiplier = 1);
    void StopActiveTutorial();
    /// Ends a running hint now, without its callback.
    void CancelActiveTutorial();
    Ref<TutorialBase> GetActiveTutorial() const { return _activeTutorial; }

private:
    void OnAwake() override {}

    Ref<TutorialBase> _activeTutorial;
};

} // namespace Game::Scripts::Controllers
