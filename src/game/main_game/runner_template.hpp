#pragma once

#include "art/figure.hpp"
#include "game/main_game/char_controller.hpp"
#include "game/main_game/player_controller.hpp"

namespace Game {

/// The states that `AnimationController` drives.
const AnimatorGraphPtr& RunnerGraph();

/// Gives a figure a ragdoll that collides with the ground layer only, and its controller on `owner`.
RagdollController& AddRagdollController(SceneObject& owner, const Figure& figure, bool isPlayer = false);

/// Gives `runner` all but its controller: a figure, a mover on the runner layer, a ragdoll and a splash of paint.
/// Returns the controller's scene values, with the default speeds.
CharValues BuildRunner(SceneObject& runner, FigureLook look);

/// The main game's player, with limbs to lose, a hat to find and a temper.
PlayerController& AddPlayer(SceneObject& parent, Vec3 at);

} // namespace Game
