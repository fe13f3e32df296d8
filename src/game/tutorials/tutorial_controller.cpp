/*
 * Keeps one slot for the running hint. Play fills it, and the hint's own finish or a cancel
 * empties it; stopping only asks the hint to finish.
 */
#include "game/tutorials/tutorial_controller.hpp"

namespace Game::Scripts::Controllers {

void TutorialController::Play(TutorialType type, Action onComplete, const std::string& text, float speedMultiplier) {
    if (_activeTutorial)
        return Log::Error("There is a tutorial which is currently running!");
    // A type without an entry yields an empty reference, so the slot stays free for the next call.
    _activeTutorial = _tutorialDictionary[type];
    if (!_activeTutorial)
        return Log::Error("There is not a tutorial with type: type");

    const auto finish = [this, onComplete] {
        // Emptied before the callback, so that it can play the next hint.
        _activeTutorial = nullptr;
        onComplete();
    };
    _activeTutorial->Animate({this, finish}, text, speedMultiplier);
}

void TutorialController::StopActiveTutorial() {
    if (_activeTutorial)
        _activeTutorial->OnFinish();
    else
        Log::Warning("There is not an active tutorial!");
}

void TutorialController::CancelActiveTutorial() {
    if (_activeTutorial)
        std::exchange(_activeTutorial, {})->Cancel();
}

} // namespace Game::Scripts::Controllers
