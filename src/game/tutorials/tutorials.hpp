#pragma once

#include "game/tutorials/tutorial_base.hpp"

namespace Game::Scripts::Behaviours {

/// A hint that the first press ends.
class PressTutorial : public TutorialBase {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;
};

class TapTutorial : public PressTutorial {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;
};

struct HoldTutorialValues {
    /// The circle under the finger.
    Ref<SceneObject> holdPoint;
};

class HoldTutorial : public PressTutorial, public Wired<HoldTutorialValues> {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;
};

struct SwipeTutorialValues {
    Ref<UiRect> _startPosition;
    Ref<UiRect> _endPosition;
};

class SwipeTutorial : public PressTutorial, public Wired<SwipeTutorialValues> {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;
};

struct PathTutorialValues {
    std::vector<Ref<SceneObject>> _pathTransforms;
};

/// The hand goes round a path. Only the level ends it.
class CoffinTutorial : public TutorialBase, public Wired<PathTutorialValues> {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;
};

/// The same, but the first drag ends it.
class DragTutorial : public CoffinTutorial {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;
};

/// The text pulses. Only the level ends it.
class GlassTutorial : public TutorialBase {
public:
    void Animate(Action onComplete, const std::string& text, float speedMultiplier) override;

private:
    void OnEnable() override { Text->Object().SetLocalScale(1); }
};

} // namespace Game::Scripts::Behaviours
