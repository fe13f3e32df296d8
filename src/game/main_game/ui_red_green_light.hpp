#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Views::Elements {

struct UIRedGreenLightValues {
    Ref<Image> _redGreenLightFill;
    /// Behind the fill, in the colour of the phase to come. Hiding its object hides the whole signal.
    Ref<Image> _bg;
    Rgba _greenColor;
    Rgba _redColor;
    Ref<SceneObject> _uiRedObject;
    Ref<SceneObject> _uiGreenObject;
    Ref<Label> _txtCurrentLevel;
    Ref<Label> _txtNextLevel;
    /// Its parent shows only in a level that has set it.
    Ref<Label> _txtPlayersLeft;
};

/// The main game's part of the in-game panel: the signal, and the count of players left.
class UIRedGreenLight : public Behaviour, public Wired<UIRedGreenLightValues> {
public:
    /// Also while the panel is closed.
    static Ref<UIRedGreenLight> Instance();
    static void SetInstance(Ref<UIRedGreenLight> instance) { _instance = instance; }

    void ActivateBGObject() { _bg->Object().SetActive(true); }
    void DeactivateBGObject() { _bg->Object().SetActive(false); }
    void UpdatePlayerLeftText(int count);
    /// Shows a phase. The main game's watcher is heard without being asked.
    void OnLightChanged(LightType light, float duration);

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline Ref<UIRedGreenLight> _instance;

    /// The level that last set the count.
    Ref<Component> _countingLevel;
    TweenHandle _textTweener;
};

} // namespace Game::Scripts::Views::Elements
