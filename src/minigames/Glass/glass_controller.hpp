#pragma once

#include "game/flow/victim_level_end_controller.hpp"
#include "minigames/Glass/glass_behaviour.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

class GlassPlayerBehaviour;

struct GlassControllerValues {
    /// Where the avatar lands on the far side.
    Ref<SceneObject> _endTransform;
};

/// The bridge: its pairs, in order, are children of its object, and so is the first avatar. It leads the avatar from
/// pair to pair, and over to the far side.
class GlassController : public SingletonBehaviour<GlassController>, public Wired<GlassControllerValues> {
public:
    /// The current avatar.
    Ref<GlassPlayerBehaviour> Player;
    /// The last pair has been passed.
    bool IsFinished = false;

    /// Draws the true panels, and shows the first pair with the hint.
    void Initialize();
    /// Makes the pair that comes next jumpable, and a moment later lets a tap start a jump.
    void ShowNext();
    void OnChooseTrueGlass();
    void ResetAllGlass();
    void OnEndJumpCompleted();
    void OnDead();

    /// The pair that the avatar must take next.
    int CurrentDualIndex() const { return _currentDualIndex; }
    void SetCurrentDualIndex(int index) { _currentDualIndex = index; }
    const std::vector<Ref<DualGlassBehaviour>>& Pairs() const { return _dualGlassList; }

private:
    static constexpr float FirstShowSeconds = 0.1f;
    static constexpr float EndJumpDelaySeconds = 0.45f;
    static constexpr float LevelEndDelaySeconds = 0.5f;

    void OnAwake() override;
    void JumpToFarSide();

    std::vector<Ref<DualGlassBehaviour>> _dualGlassList;
    int _currentDualIndex = 0;
    Ref<VictimLevelEndController> _victimLevelEndController;
};

} // namespace Game::Minigames::GlassStepping::Scripts
