#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct ToyHeadValues {
    Ref<SceneObject> _headBone;
    /// Unseen; the head copies its rotation.
    Ref<SceneObject> _headBoneRef;
};

class ToyHeadBehaviour : public Behaviour, public Wired<ToyHeadValues> {
public:
    /// On real time, so the head turns even while a hint has stopped the game.
    void RotateRef(Vec3 rotation, Action callBack) {
        constexpr float TurnSeconds = 0.5f;
        Tween::Kill(_headBoneRef);
        Tween::LocalRotation(_headBoneRef, rotation, TurnSeconds).RealTime().OnComplete(std::move(callBack));
    }

private:
    void OnLateUpdate() override { _headBone->SetRotation(_headBoneRef->Rotation()); }
};

} // namespace Game::Scripts::Behaviours
