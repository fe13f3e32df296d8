/*
 * Leads play along the bridge: `_currentDualIndex` names the pair to take next, and a true landing
 * closes all pairs and opens the one after. Past the last pair the avatar jumps to the far side,
 * and the level's end sequence follows. A false landing sets the index back to 0 from the panel
 * itself.
 */
#include "minigames/Glass/glass_controller.hpp"

#include "game/flow/level_behaviour.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/Glass/glass_player_behaviour.hpp"
#include "minigames/Glass/glass_player_controller.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

void GlassController::OnAwake() {
    _victimLevelEndController =
        Object().GetInParents<LevelBehaviour>()->Object().GetInChildren<VictimLevelEndController>();
    CoroutineController::DoAfterFixedUpdate({this, &GlassController::Initialize});
}

void GlassController::Initialize() {
    _dualGlassList = Object().GetAllInChildren<DualGlassBehaviour>();
    Player = Object().GetInChildren<GlassPlayerBehaviour>();
    for (const Ref<DualGlassBehaviour>& pair : _dualGlassList)
        pair->PickRandomTrueGlass();
    After(GameSeconds(FirstShowSeconds), [this] {
        ShowNext();
        TutorialController::Instance()->Play(TutorialType::Tap, {}, "TAP ON A PLANK TO JUMP", 1);
    });
}

void GlassController::ShowNext() {
    constexpr float JumpReadySeconds = 0.05f;
    // `at` throws when the index has no pair, so the bridge needs at least one.
    _dualGlassList.at(static_cast<std::size_t>(_currentDualIndex))->FocusGlasses();
    const Ref<GlassPlayerController> avatars = GlassPlayerController::Instance();
    CoroutineController::DoAfterGivenTime(JumpReadySeconds, {avatars, [avatars] { avatars->CanJump = true; }});
}

void GlassController::OnChooseTrueGlass() {
    // With six pairs the index runs from 0 to 5; at 5, 5 + 1 < 6 fails and the bridge is done.
    if (_currentDualIndex + 1 < static_cast<int>(_dualGlassList.size())) {
        ++_currentDualIndex;
        // Has to precede `ShowNext`, as a reset after it would shut the pair just opened.
        ResetAllGlass();
        ShowNext();
        return;
    }
    IsFinished = true;
    ResetAllGlass();
    CoroutineController::DoAfterGivenTime(EndJumpDelaySeconds, {this, &GlassController::JumpToFarSide});
}

void GlassController::JumpToFarSide() {
    Player->Jump(_endTransform, {this, &GlassController::OnEndJumpCompleted});
}

void GlassController::ResetAllGlass() {
    for (const Ref<DualGlassBehaviour>& pair : _dualGlassList)
        pair->ResetGlass();
}

void GlassController::OnEndJumpCompleted() {
    Player->GameEnd(GlassPlayerController::Instance()->GetStartPoint());
    _victimLevelEndController->StartLevelEndSequence(LevelEndDelaySeconds);
}

void GlassController::OnDead() {
    // Only rewinds; a pair opens again with the next `ShowNext`.
    _currentDualIndex = 0;
    ResetAllGlass();
}

} // namespace Game::Minigames::GlassStepping::Scripts
