#pragma once

#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct SubwayTrainValues {
    Ref<SceneObject> _train1;
    Ref<SceneObject> _train2;
};

/// Scenery: two trains that take turns to run past along z, for ever.
class SubwayTrainMovement : public Behaviour, public Wired<SubwayTrainValues> {
    static constexpr float RunSeconds = 5;
    static constexpr float Train1EndZ = -70;
    static constexpr float Train2EndZ = 70;

    void OnStart() override;
    void OnDisable() override { _trainSeq.Kill(); }
    void PutBackTrain1() { _train1->SetPosition(_train1StartPos); }
    void PutBackTrain2() { _train2->SetPosition(_train2StartPos); }

    Vec3 _train1StartPos;
    Vec3 _train2StartPos;
    TweenSequence _trainSeq;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
