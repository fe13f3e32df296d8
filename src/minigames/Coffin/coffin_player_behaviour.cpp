/*
 * Poses the body by inverse kinematics and gives its movable parts circles to drag. Creation
 * points the effectors at one pose's targets, chosen by the player's coffin index. After a fixed
 * update the pose objects are destroyed, and circles are placed on the screen over the parts and
 * linked to their effectors and colliders. CoffinBehaviour relies on those collider links and on
 * IndicatorsInitialized, and calls LowerLimbGoals as the lid shuts.
 */
#include "minigames/Coffin/coffin_player_behaviour.hpp"

#include "engine/ui/canvas.hpp"
#include "game/flow/player_data.hpp"
#include "game/ui/in_game_panel.hpp"
#include "minigames/Coffin/indicator_behaviour.hpp"

namespace Game::Minigames::Coffin::Scripts {
namespace {

using Part = FullBodyIk::Part;

constexpr float ZeroWeight = 1e-5f;

} // namespace

int CoffinPlayerBehaviour::PoseIndex(int coffinIndex, int count) {
    // Adding count before the second remainder keeps negative indices in range: with 3 poses, 7
    // gives 1 and -1 gives (-1 + 3) % 3 = 2. Without poses the result is 0.
    return count > 0 ? ((coffinIndex % count) + count) % count : 0;
}

void CoffinPlayerBehaviour::OnCreate() {
    _cam = Camera::Main();
    const Ref<CoffinTargetBehaviour> pose =
        _bodyIkTargetParents.at(PoseIndex(PlayerData::Instance().CoffinIndex(), PoseCount()));
    const CoffinTargetValues& targets = pose->Targets();
    targets.Head->SetIk(_ik);
    // The weight does more than pull: InitializeTargets destroys heads whose weight is near zero,
    // so this spares the chosen one, which HeadEffector still refers to.
    targets.Head->positionWeight = 1;
    targets.Head->rotationWeight = 1;
    HeadEffector = targets.Head;
    _ik->Effector(Part::LeftHand).target = targets.LeftHand;
    _ik->Effector(Part::RightHand).target = targets.RightHand;
    _ik->Effector(Part::LeftFoot).target = targets.LeftFoot;
    _ik->Effector(Part::RightFoot).target = targets.RightFoot;
    CoroutineController::DoAfterFixedUpdate({this, &CoffinPlayerBehaviour::InitializeTargets});
}

void CoffinPlayerBehaviour::InitializeTargets() {
    TargetsInitialized = true;
    for (const Ref<CoffinTargetBehaviour>& pose : _bodyIkTargetParents) {
        if (!pose)
            continue;
        const Ref<IkHeadEffector> head = pose->Targets().Head;
        if (head && std::abs(head->positionWeight) < ZeroWeight)
            head->Object().Destroy();
        pose->Object().Destroy();
    }
    SetIndicatorsFBBIK();
}

void CoffinPlayerBehaviour::SetIndicatorsFBBIK() {
    const Ref<InGamePanel> panel = InGamePanel::Find();
    const Ref<SceneObject> parent = panel ? panel->Slots().CoffinUI : Ref<SceneObject>{};
    if (!parent)
        return;
    const Ref<Canvas> canvas = Nav::Panel()->Object().Get<Canvas>();
    if (canvas)
        canvas->SetEnabled(false);
    DrawHeadIndicator(HeadEffector, *parent);
    const auto& effectors = _ik->Effectors();
    for (std::size_t index = 0; index < effectors.size(); ++index) {
        const Ref<SceneObject> bone = effectors[index].bone;
        if (bone && std::ranges::find(UncircledBones, bone->Name()) == UncircledBones.end())
            DrawIndicator(static_cast<Part>(index), *parent);
        // Circles are collected only at the last effector, when all of them exist, and in the
        // parent's child order; children without the behaviour are passed over.
        if (index + 1 == effectors.size()) {
            for (const Ref<SceneObject>& circle : parent->Children()) {
                if (const Ref<IndicatorBehaviour> indicator = circle->Get<IndicatorBehaviour>())
                    IndicatorBehaviours.push_back(indicator);
            }
            IndicatorsInitialized = true;
        }
    }
    if (canvas)
        canvas->SetEnabled(true);
    parent->SetActive(true);
}

SceneObject& CoffinPlayerBehaviour::AddIndicator(Vec3 worldPoint, SceneObject& parent) {
    SceneObject& circle = Scene::Instantiate(_partIndicator, parent);
    const Vec3 screen = _cam->WorldToScreen(worldPoint);
    // Only x and y place a circle on the screen, so the depth that WorldToScreen gives is dropped.
    circle.SetPosition({screen.x, screen.y, 0});
    circle.SetRotation(Quat{});
    return circle;
}

void CoffinPlayerBehaviour::DrawHeadIndicator(Ref<IkHeadEffector> effector, SceneObject& parent) {
    if (!effector)
        return;
    const Ref<IndicatorBehaviour> indicator =
        AddIndicator(effector->Object().Position(), parent).Get<IndicatorBehaviour>();
    indicator->HeadEffector = effector;
    indicator->Collider = _ik->References().head->Get<Engine::Collider>();
}

void CoffinPlayerBehaviour::DrawIndicator(Part effector, SceneObject& parent) {
    // The bone must exist; SetIndicatorsFBBIK checks it before calling.
    const Ref<SceneObject> bone = _ik->Effector(effector).bone;
    const Ref<IndicatorBehaviour> indicator = AddIndicator(bone->Position(), parent).Get<IndicatorBehaviour>();
    indicator->BodyPartEffector = {_ik, effector};
    indicator->Collider = bone->Get<Engine::Collider>();
}

void CoffinPlayerBehaviour::LowerLimbGoals(float metres, float seconds) {
    for (const Part part : {Part::LeftHand, Part::RightHand, Part::LeftFoot, Part::RightFoot}) {
        const EffectorHandle handle{_ik, part};
        // Each goal sinks from where it is now: with metres = 1, one at y = 2.5 goes to 1.5.
        const Vec3 from = _ik->Effector(part).position;
        Tween::Value(_ik, from, from - Vec3{0, metres, 0}, seconds, [handle](Vec3 goal) {
            // The effector is looked up anew at each step, and a step that finds none does
            // nothing.
            if (IkEffector* effector = handle.Get())
                effector->position = goal;
        });
    }
}

} // namespace Game::Minigames::Coffin::Scripts
