#pragma once

#include "engine/render/renderer.hpp"
#include "game/game.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

struct GlassValues {
    /// Where the avatar lands on this panel.
    Ref<SceneObject> _playerJumpPoint;
    bool _isRight = false;
    /// The intact panel, shown when it is the true one.
    Ref<SceneObject> _mainGlass;
    /// The shards laid together, which look exactly like the intact panel: shown when it is a false one.
    Ref<SceneObject> _brokenGlass;
    /// The loose shards, hidden until the panel breaks. It carries a `FractureBomb`.
    Ref<SceneObject> _glassPieceRoot;
    Rgba _targetColor;
};

/// One panel of the bridge; its collider, on its own object, is tagged "Glass". Only a jumpable panel can be chosen,
/// and a broken one stays broken for the rest of the level.
class GlassBehaviour : public Behaviour, public Wired<GlassValues> {
public:
    static constexpr const char* ColliderTag = "Glass";

    Ref<SceneObject> PlayerJumpPoint() const { return _playerJumpPoint; }
    bool IsRight() const { return _isRight; }
    bool IsCorrectGlass() const { return isCorrectGlass; }
    bool IsJumpable() const { return _isJumpable; }
    bool IsBroken() const { return _isBroken; }

    void SetIsTrueGlass(bool state);
    /// Ignored once broken.
    void SetIsJumpable(bool state);
    /// The avatar has landed: a true panel moves play on, a false one breaks and sends the bridge back to its start.
    void ChooseGlass();
    void BrokeGlass();
    void ResetToDefaults();
    void KillTweens();
    void ChangeGlassPieceMats();

private:
    void OnCreate() override;

    Ref<Renderer> _mainGlassMesh;
    std::vector<Ref<Renderer>> _pieceGlassMeshes;
    bool isCorrectGlass = false;
    bool _isJumpable = false;
    bool _isBroken = false;
    Rgba _originalColor;
    TweenHandle _colorTweener;
};

struct DualGlassValues {
    std::vector<Ref<GlassBehaviour>> _glassList;
};

/// A pair of panels, of which one, drawn when the level starts, holds.
class DualGlassBehaviour : public Behaviour, public Wired<DualGlassValues> {
public:
    const std::vector<Ref<GlassBehaviour>>& Glasses() const { return _glassList; }

    /// Once per level.
    void PickRandomTrueGlass();
    /// Makes its unbroken panels jumpable.
    void FocusGlasses();
    void ResetGlass();

private:
    Ref<GlassBehaviour> _trueGlass;
};

} // namespace Game::Minigames::GlassStepping::Scripts
