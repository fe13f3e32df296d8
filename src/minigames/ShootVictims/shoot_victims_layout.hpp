#pragma once

#include "engine/camera/camera.hpp"
#include "game/main_game/play_mat_template.hpp"

namespace Game {

/// Where the guard stands and how far the sight turns. The limits must reach every runner short of the line, or a red
/// light whose victim stands out of reach would never end.
struct ShootVictimsLayout {
    PlayMatLayout mat;
    /// The sight, over the tower behind the start line.
    Vec3 eye;
    /// Degrees down.
    float startPitch = 0;
    Lens lens;
    /// Degrees a pixel of drag, times `InputController::DragSeconds`: a pixel turns 0.07 degrees at any frame rate.
    float turnSpeed = 0;
    /// Degrees, downwards positive.
    Vec2 pitchLimits;
    /// Degrees either side of straight down the mat.
    float yawLimit = 0;
    int runnerCount = 0;
    int victimsPerRed = 0;
};

inline constexpr ShootVictimsLayout ShootVictimsSet{
    .mat = {.width = 11, .finishZ = 46, .color = Palette::Wood},
    .eye = {0, 5.6f, -11.5f},
    .startPitch = 9,
    .lens = {.fieldOfView = 50, .nearest = 0.1f, .farthest = 500},
    .turnSpeed = 4.2f,
    .pitchLimits = {-8, 48},
    .yawLimit = 36,
    .runnerCount = 24,
    .victimsPerRed = 3,
};

} // namespace Game
