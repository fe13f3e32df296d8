#pragma once

#include "engine/animation/full_body_ik.hpp"
#include "engine/camera/camera.hpp"
#include "game/game.hpp"

namespace Game::Minigames::Coffin::Scripts {

class IndicatorBehaviour;

struct CoffinTargetValues {
    /// Holds the head's goal for this pose; it lies outside the pose's object, which goes once the body is posed.
    Ref<IkHeadEffector> Head;
    Ref<SceneObject> LeftHand;
    Ref<SceneObject> RightHand;
    Ref<SceneObject> LeftFoot;
    Ref<SceneObject> RightFoot;
};

/// One prepared starting pose: the goals that the body is pulled into before the circles appear.
class CoffinTargetBehaviour : public Behaviour, public Wired<CoffinTargetValues> {
public:
    const CoffinTargetValues& Targets() const { return *this; }
};

struct CoffinPlayerValues {
    /// In scene order; at least one.
    std::vector<Ref<CoffinTargetBehaviour>> _bodyIkTargetParents;
    /// Builds one circle: a UI object with an `IndicatorBehaviour` and its image.
    Template _partIndicator;
    Ref<FullBodyIk> _ik;
};

/// The limp body. It takes the pose that the stored coffin index picks, and then puts a circle on its head and on
/// each hand and foot.
class CoffinPlayerBehaviour : public Behaviour, public Wired<CoffinPlayerValues> {
public:
    /// The shoulders, thighs and body get no circle.
    static constexpr std::array UncircledBones{"mixamorig:RightArm", "mixamorig:LeftArm", "mixamorig:RightUpLeg",
                                               "mixamorig:LeftUpLeg", "mixamorig:Spine"};

    bool TargetsInitialized = false;
    bool IndicatorsInitialized = false;
    Ref<IkHeadEffector> HeadEffector;
    std::vector<Ref<IndicatorBehaviour>> IndicatorBehaviours;

    /// The pose that a stored coffin index picks among `count`.
    static int PoseIndex(int coffinIndex, int count);

    Ref<FullBodyIk> Ik() const { return _ik; }
    int PoseCount() const { return static_cast<int>(_bodyIkTargetParents.size()); }

    /// Removes the poses, now that the body has taken one, and draws the circles.
    void InitializeTargets();
    void SetIndicatorsFBBIK();
    void DrawHeadIndicator(Ref<IkHeadEffector> effector, SceneObject& parent);
    void DrawIndicator(FullBodyIk::Part effector, SceneObject& parent);
    /// Lowers the goals of the hands and feet, so that they go down with the body.
    void LowerLimbGoals(float metres, float seconds);

private:
    void OnCreate() override;
    SceneObject& AddIndicator(Vec3 worldPoint, SceneObject& parent);

    Ref<Camera> _cam;
};

} // namespace Game::Minigames::Coffin::Scripts
