#pragma once

#include "engine/ui/label.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Behaviours {

struct RedLightHintValues {
    Ref<Label> _txtTutorial;
};

/// Until the main game has been won once, the first red light of a run comes with a hint, and stops the game until a
/// moving player lets go.
class TutorialBehaviour : public Behaviour, public Wired<RedLightHintValues> {
public:
    static int TutorialLevelCompleted();
    static void SetTutorialLevelCompleted(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLightChanged(LightType light, float duration);
    void Dismiss();

    bool _tutorialStarted = false;
};

} // namespace Game::Scripts::Behaviours
