#pragma once

#include "engine/camera/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/label.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Views::Elements {

struct FloatingTextValues {
    Ref<Label> _labelText;
    float _fadeInDuration = 0.2f;
    Vec3 _punchScalePower{0.3f};
    float _punchScaleDuration = 0.4f;
    /// Screen pixels, as the text lives on the in-game panel.
    Vec3 _positionOffset{0, 260, 0};
    float _positionChangeDuration = 0.9f;
    float _fadeOutDuration = 0.9f;
};

/// A number that pops up, rises and fades away, and then destroys itself.
class FloatingTextElement : public Behaviour, public Wired<FloatingTextValues> {
public:
    void UpdateText(std::string text);
    void UpdateSize(float fontSize);
    /// Fades in to the colour, and out to the same colour without alpha.
    void UpdateColor(Rgba color);
    void TriggerFloatTween();

private:
    void OnDisable() override;
    void Rise();

    Rgba _fadeInColor;
    Rgba _fadeOutColor;
};

} // namespace Game::Minigames::CountMirel::Scripts::Views::Elements

namespace Game::Minigames::CountMirel::Scripts::Controllers::Effects {

struct FloatingTextSpawnValues {
    /// Builds an object that carries a `FloatingTextElement`.
    Template _floatingTextTemplate;
};

/// Puts floating texts on the in-game panel.
class FloatingTextSpawnController : public Behaviour, public Wired<FloatingTextSpawnValues> {
public:
    void Initialize();
    /// In the middle of the panel.
    void SpawnFloatingText(const std::string& text, float fontSize, Rgba color);
    /// At the screen point of `worldPosition`, moved by `screenOffset` pixels.
    void SpawnFloatingText(const std::string& text, Vec3 worldPosition, Vec2 screenOffset, float fontSize, Rgba color);

private:
    Views::Elements::FloatingTextElement& Spawn(const std::string& text, float fontSize, Rgba color);

    Ref<Camera> _mainCamera;
    Ref<SceneObject> _targetCanvas;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers::Effects
