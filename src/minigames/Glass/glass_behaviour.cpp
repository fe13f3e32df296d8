/*
 * Holds the state of single panels and of the pairs they form. `FocusGlasses` opens a pair, and a
 * landing calls `ChooseGlass`, which reports to `GlassController`: a true panel advances the
 * bridge, a false one breaks and rewinds it. A reset closes panels and restores their colours, but
 * does not mend a broken one.
 */
#include "minigames/Glass/glass_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/fracture_bomb.hpp"
#include "game/input/haptic_controller.hpp"
#include "minigames/Glass/glass_controller.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

void GlassBehaviour::OnCreate() {
    _mainGlassMesh = _mainGlass->GetInChildren<Renderer>(Inactive::Include);
    _pieceGlassMeshes = _brokenGlass->GetAllInChildren<Renderer>(Inactive::Include);
    _originalColor = _mainGlassMesh->Color();
}

void GlassBehaviour::SetIsTrueGlass(bool state) {
    isCorrectGlass = state;
    _mainGlass->SetActive(state);
    _brokenGlass->SetActive(!state);
}

void GlassBehaviour::SetIsJumpable(bool state) {
    if (!_isBroken)
        _isJumpable = state;
}

void GlassBehaviour::ChooseGlass() {
    if (!_isJumpable)
        return;
    const Ref<GlassController> bridge = GlassController::Instance();
    if (isCorrectGlass) {
        HapticController::Instance()->StartLightHaptic();
        bridge->OnChooseTrueGlass();
        return;
    }
    BrokeGlass();
    HapticController::Instance()->StartHardHaptic();
    // Rewinds and closes the pairs without opening one; the first stays shut until `ShowNext` runs
    // again.
    bridge->SetCurrentDualIndex(0);
    bridge->ResetAllGlass();
}

void GlassBehaviour::BrokeGlass() {
    Object().Get<Collider>()->SetEnabled(false);
    _mainGlass->SetActive(false);
    _brokenGlass->SetActive(false);
    _glassPieceRoot->SetActive(true);
    _isJumpable = false;
    _isBroken = true;
    _glassPieceRoot->Get<FractureBomb>()->Explode();
}

void GlassBehaviour::ResetToDefaults() {
    KillTweens();
    _mainGlassMesh->SetColor(_originalColor);
    // The shards get the intact panel's colour, so that a false panel does not stand out from a
    // true one.
    for (const Ref<Renderer>& piece : _pieceGlassMeshes)
        piece->SetColor(_originalColor);
    if (!_isBroken)
        _isJumpable = false;
}

void GlassBehaviour::KillTweens() {
    _colorTweener.Kill();
}

void GlassBehaviour::ChangeGlassPieceMats() {
    for (const Ref<Renderer>& piece : _pieceGlassMeshes)
        piece->SetColor(_targetColor);
}

void DualGlassBehaviour::PickRandomTrueGlass() {
    // The others are not touched: they stay false by default, and have to be set up already
    // showing their laid shards. A second draw could leave two panels true.
    _trueGlass = _glassList.at(static_cast<std::size_t>(Random().Int(0, static_cast<int>(_glassList.size()))));
    _trueGlass->SetIsTrueGlass(true);
}

void DualGlassBehaviour::FocusGlasses() {
    for (const Ref<GlassBehaviour>& glass : _glassList)
        glass->SetIsJumpable(true);
}

void DualGlassBehaviour::ResetGlass() {
    for (const Ref<GlassBehaviour>& glass : _glassList)
        glass->ResetToDefaults();
}

} // namespace Game::Minigames::GlassStepping::Scripts
