#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/mesh.hpp"
#include "game/main_game/projectile.hpp"
#include "game/main_game/watcher_base.hpp"

/// The set of the run-and-stop games, and its pieces.
namespace Game {

struct PlayMatLayout {
    float width = 11;
    /// The mat begins 16 m before the start line, which is at z = 0, and ends 26 m past the finish line.
    float finishZ = 85;
    Rgba color = Palette::Mint;
};

Sky PlayMatSky();
/// The striped mat on the ground layer, between walls of blocks, with a start line and the ribbon over the finish.
void AddPlayMat(SceneObject& parent, const PlayMatLayout& layout);
/// A trigger across the mat at the finish line.
SceneObject& AddFinishTrigger(SceneObject& parent, const PlayMatLayout& layout);

/// The doll, whose face is towards -z on red, with her beams and phase bar. Returns a watcher's scene values.
WatcherValues AddWatcherDoll(SceneObject& parent, Vec3 at, float scale);

struct GunPost {
    /// Where the shots start, in the world.
    Vec3 muzzle;
    /// A projectile flies to its target's feet; its cork is drawn this much higher.
    float corkLift = 1;
    float corkSize = 1;
    Ref<SoldierController> soldier;
};

ProjectileSpawner& AddProjectileSpawner(SceneObject& level, const GunPost& post);
/// A tin soldier who aims and fires on the trigger "Attack".
SoldierController& AddSoldier(SceneObject& parent, const Placement& placement);

/// The shield that the player can find.
Shape HelmetShape();

} // namespace Game
