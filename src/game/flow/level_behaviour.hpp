#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/render/environment.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct LevelValues {
    Sky _skybox;
    BlendStyle _defaultBlendStyle = BlendStyle::EaseInOut;
    float _blendSeconds = 1.5f;
};

enum class LevelKind { Ordinary, CookieGame, RedLightGreenLight, SlapGame };

/// The root component of every level. A level ends once: the first result that it is given stands.
class LevelBehaviour : public Behaviour, public Wired<LevelValues> {
public:
    static inline Event<> Started;
    /// With whether the level was won; the reward panel follows.
    static inline Event<bool> Completed;

    /// Runs after the creation and enable hooks of the level's tree, and before its start hooks.
    virtual void Initialize(Action onInitialized);
    /// A win waits `delayTime` on game time, launches the confetti and waits as long again on real time. A loss waits
    /// once, on real time; every other one is offered a second chance, except in the main and the cookie game.
    virtual void Complete(bool isSuccess, float delayTime = 0);
    virtual LevelKind Kind() const { return LevelKind::Ordinary; }
    bool HasEnded() const { return _hasEnded; }
    void Dispose() {}

    /// Leaves the running level without the reward panel: on to the next for true, the same again for false.
    static void LevelCompleteNew(bool success);
    static bool IsCookieGame() { return IsCurrent(LevelKind::CookieGame); }
    static bool IsRedLightGreenLight() { return IsCurrent(LevelKind::RedLightGreenLight); }
    static bool IsSlapGame() { return IsCurrent(LevelKind::SlapGame); }

protected:
    void InvokeCompleted(bool isSuccess) { Completed.Raise(isSuccess); }

private:
    static bool IsCurrent(LevelKind kind);

    Routine Celebrate(float delayTime);
    void OfferSecondChance();
    void NextLevel();
    void RetryLevel();

    bool _hasEnded = false;
};

} // namespace Game::Scripts::Behaviours
