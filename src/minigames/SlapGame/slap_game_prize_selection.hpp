#pragma once

#include "engine/camera/camera.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

enum class PrizeType { Cash, Slap };

struct PrizeSelectionValues {
    Ref<SceneObject> _slapObj;
    Ref<SceneObject> _moneyObj;
    /// The layers of the two objects' colliders.
    LayerMask _selectionLayer = AllLayers;
};

/// Two things in the world, of which the player taps one.
class SlapGamePrizeSelection : public Behaviour, public Wired<PrizeSelectionValues> {
public:
    Event<PrizeType> PrizeSelected;

    void ActivateSelection();
    void DeActivateSelection();
    void SelectPrize(PrizeType prize);

private:
    void OnCreate() override;
    void OnDisable() override { DeActivateSelection(); }
    void ShowPrizes(bool isShown);
    void OnPointerDown(Vec2 position);

    Ref<Camera> _mainCam;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
