#pragma once

#include "game/layers.hpp"
#include "minigames/CountMirel/count_mirel_boss_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_boss_controller.hpp"

/// The figures of the crowd runner, and what they leave behind.
namespace Game::Minigames::CountMirel {

/// The object layers of the level. Doors react to any contact, so each trigger meets only what may set it off.
namespace CrowdLayers {
inline constexpr int Runner = Game::Layers::Runner;
inline constexpr int Enemy = Game::Layers::FirstFree;
inline constexpr int Door = Game::Layers::FirstFree + 1;
inline constexpr int Sensor = Game::Layers::FirstFree + 2;
inline constexpr int CenterDoor = Game::Layers::FirstFree + 3;
inline constexpr int Boss = Game::Layers::FirstFree + 4;
inline constexpr int Fall = Game::Layers::FirstFree + 5;
inline constexpr int Finish = Game::Layers::FirstFree + 6;
} // namespace CrowdLayers

/// A runner of the crowd, as the pool makes it; its pool is given when it is lent out.
void BuildCrowdRunner(SceneObject& root);
/// An enemy runner of a group.
void BuildEnemyRunner(SceneObject& root, int index);
/// A splash of red paint, which goes off when it is made.
void BuildPaintSplash(SceneObject& root);
/// The puddle and splash where an enemy fell.
void BuildDeathEffect(SceneObject& root);

struct Boss {
    Ref<SceneObject> object;
    Scripts::Controllers::CountMirelBossControllerValues controller;
    Scripts::Behaviours::CountMirelBossValues health;
};

/// A tin robot, facing -z, on the boss layer; its controller and health are for the caller to add.
Boss AddRobotBoss(SceneObject& parent, Vec3 at, float scale);

} // namespace Game::Minigames::CountMirel
