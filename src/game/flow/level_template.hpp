#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/ui/label.hpp"
#include "game/flow/level_behaviour.hpp"
#include "game/flow/light_controller.hpp"
#include "game/flow/victim_level_end_controller.hpp"

/// The pieces that level templates have in common.
namespace Game {

/// Makes `root` a level of that type, under the default sun or one turned as given.
template <std::derived_from<LevelBehaviour> Level>
Level& MakeLevel(SceneObject& root, const LevelValues& values, std::optional<Vec3> sunRotation = {}) {
    root.Add<LightController>(
        LightValues{._isDefaultLightSettings = !sunRotation, ._rotation = sunRotation.value_or(Vec3{})});
    return root.Add<Level>(values);
}

/// A virtual camera at `at`, turned towards `towards` (both in the parent's space) unless the shot has targets.
VirtualCamera& AddCamera(SceneObject& parent, Vec3 at, Vec3 towards, const Shot& shot = {});

/// A canvas of the level's own, shown only during play. The in-game panel takes the top left and middle of its first
/// 160 pixels, and hints the band from 200 to 900 pixels up.
SceneObject& AddLevelHud(SceneObject& level);
/// The clock in the top right corner; returns its digits.
Label& AddClock(SceneObject& hud);

/// The end scene with the dancer and the piggy bank, far from the rest of the level. Add it after the level's cameras.
VictimLevelEndController& AddEndScene(SceneObject& level);

/// The template of the stage on which the player picks a side.
void ChooseSideTemplate(SceneObject& root);

} // namespace Game
