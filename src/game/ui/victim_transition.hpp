#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Views::Elements {

/// An image that is drawn everywhere but where the mask among its children is.
class CutOutMaskUI : public Image {
public:
    explicit CutOutMaskUI(Rgba color) : Image(color, {.isCutOut = true}) {}
};

struct IrisValues {
    Ref<SceneObject> _victimTransitionMaskParent;
    /// The hole.
    Ref<UiRect> _rectTransform;
    Ref<CutOutMaskUI> _cutOutMaskUI;
};

/// Owns the iris that closes over a won level.
class VictimTransitionMaskManager : public SingletonBehaviour<VictimTransitionMaskManager>, public Wired<IrisValues> {
public:
    static inline const Vec2 OpenSize{2000, 2000};

    Ref<SceneObject> VictimTransitionMaskParent() const { return _victimTransitionMaskParent; }
    Ref<UiRect> RectTransform() const { return _rectTransform; }
    Ref<Elements::CutOutMaskUI> CutOutMaskUI() const { return _cutOutMaskUI; }
    /// At once, wherever it stands.
    void Open(Rgba color);

private:
    void OnAwake() override {}
    void OnEnable() override { _rectTransform->SetSize(OpenSize); }
};

struct VictimLevelEndUIValues {
    std::vector<Ref<SceneObject>> _contentToDisable;
    Ref<Image> _bgToChangeColor;
    Rgba _victimLevelColor;
};

/// Clears the view for the end scene when its panel opens over one.
class VictimLevelEndUIHelper : public Behaviour, public Wired<VictimLevelEndUIValues> {
    void OnCreate() override { _defaultColor = _bgToChangeColor->Color(); }
    void OnEnable() override;
    void OnDisable() override { Adapt(false); }
    void Adapt(bool isVictimLevelSuccess);

    Rgba _defaultColor;
};

} // namespace Game::Scripts::Views::Elements
