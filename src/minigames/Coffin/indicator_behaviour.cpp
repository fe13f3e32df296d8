/*
 * Turns drags on a circle into movement of a body part's goal. Between drags, each update puts the
 * circle over its bone; during one, the pointer is held within a radius on screen, then projected
 * into the world to become the goal. The start point, depth and offset are taken at the first drag
 * and kept, so later drags share the same limit.
 */
#include "minigames/Coffin/indicator_behaviour.hpp"

#include "art/icons.hpp"
#include "engine/platform/input.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/Coffin/coffin_behaviour.hpp"
#include "minigames/Coffin/coffin_level_behaviour.hpp"
#include "minigames/Coffin/coffin_player_behaviour.hpp"

namespace Game::Minigames::Coffin::Scripts {
namespace {

constexpr float RadiusScale = 5;

Ref<CoffinPlayerBehaviour> Player() {
    const Ref<Game::Scripts::Behaviours::CoffinLevelBehaviour> level =
        Game::Scripts::Behaviours::CoffinLevelBehaviour::Instance;
    return level ? level->GetPlayer() : Ref<CoffinPlayerBehaviour>{};
}

Vec3 PointerAt(float depth) {
    const Vec2 pointer = Input::PointerPosition();
    return {pointer.x, pointer.y, depth};
}

} // namespace

void IndicatorBehaviour::OnCreate() {
    _cam = Camera::Main();
    // The wired value is a fifth of the radius: 52 becomes 260 pixels. Before this runs, `Radius`
    // still returns the smaller number.
    _moveTreshold *= RadiusScale;
}

void IndicatorBehaviour::OnUpdate() {
    // Syncing during a drag would pull the circle back to its bone and could overwrite the dragged
    // goal.
    if (!_isDragging)
        SyncPosition();
}

Ref<SceneObject> IndicatorBehaviour::Bone() const {
    // A circle with neither effector falls back to the head bone.
    if (HeadEffector || !BodyPartEffector) {
        const Ref<CoffinPlayerBehaviour> player = Player();
        return player && player->Ik() ? player->Ik()->References().head : Ref<SceneObject>{};
    }
    const IkEffector* effector = BodyPartEffector.Get();
    return effector ? effector->bone : Ref<SceneObject>{};
}

// Without a target the effector keeps its position, so a limb stays where the last drag left it.
void IndicatorBehaviour::SnapToTarget() {
    IkEffector* effector = BodyPartEffector.Get();
    if (effector && effector->target)
        effector->position = effector->target->Position();
}

void IndicatorBehaviour::SyncPosition() {
    const Ref<CoffinPlayerBehaviour> player = Player();
    if (!player || !player->TargetsInitialized || !_cam)
        return;
    if (!HeadEffector)
        SnapToTarget();
    if (const Ref<SceneObject> bone = Bone()) {
        const Vec3 screen = _cam->WorldToScreen(bone->Position());
        Object().SetPosition({screen.x, screen.y, 0});
    }
}

void IndicatorBehaviour::OnBeginDrag(const PointerEvent& /*event*/) {
    _isDragging = true;
    // Each circle stops the tutorial once, on its first drag.
    if (!std::exchange(_isTutorialSkipped, true))
        TutorialController::Instance()->StopActiveTutorial();
    if (std::exchange(_attactedStartPoint, true) || !_cam)
        return;
    _startPosition = PointerAt(0);
    Vec3 part{};
    if (HeadEffector) {
        part = HeadEffector->Object().Position();
    } else if (const IkEffector* effector = BodyPartEffector.Get()) {
        part = effector->position;
    }
    // The z of the screen point is the part's depth, reused for each pointer position so that the
    // goal stays at that depth.
    _screenPoint = _cam->WorldToScreen(part);
    // Keeps the part from jumping to the pointer when it is grabbed off centre.
    _offset = part - _cam->ScreenToWorld(PointerAt(_screenPoint.z));
}

void IndicatorBehaviour::OnDrag(const PointerEvent& /*event*/) {
    if (!_attactedStartPoint || !_cam)
        return;
    Vec3 point = PointerAt(_screenPoint.z);
    // With a radius of 260, a pointer 400 pixels right of the start counts as 260 right; the
    // direction is kept.
    if (glm::distance(point, _startPosition) > _moveTreshold) {
        const Vec2 away = Normalized(Vec2{point} - Vec2{_startPosition});
        point.x = _startPosition.x + away.x * _moveTreshold;
        point.y = _startPosition.y + away.y * _moveTreshold;
    }
    Object().SetPosition({point.x, point.y, 0});
    const Vec3 goal = _cam->ScreenToWorld(point) + _offset;
    if (HeadEffector) {
        HeadEffector->Object().SetPosition(goal);
    } else if (IkEffector* effector = BodyPartEffector.Get()) {
        effector->position = goal;
    }
}

void IndicatorBehaviour::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragging = false;
    if (!HeadEffector)
        SnapToTarget();
}

void IndicatorMark::OnLateUpdate() {
    if (!_circle || !_mark)
        return;
    // Any colour other than `Touching` gives a tick.
    const bool isTouching = _circle->Color() == CoffinBehaviour::Touching;
    _mark->SetPicture(isTouching ? Icons::Close() : Icons::Tick());
}

} // namespace Game::Minigames::Coffin::Scripts
