#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/mesh.hpp"
#include "game/game.hpp"

/// The set of the crowd runner: a raised race track over bath water.
namespace Game::Minigames::CountMirel {

struct DoorPlan {
    bool isMultiply = false;
    int value = 1;
};

struct GatePlan {
    float z;
    DoorPlan left;
    DoorPlan right;
};

struct EnemyPlan {
    float z;
    int count;
};

/// A stretch where one side of the deck is missing, over the water.
struct HolePlan {
    float z;
    float length;
    /// -1 for the left edge, 1 for the right.
    float side;
    float width;
};

struct TrackLayout {
    std::vector<GatePlan> gates;
    std::vector<EnemyPlan> enemies;
    std::vector<HolePlan> holes;
    float finishZ = 300;
    int bossHealth = 100;
    Sky sky;
    Vec3 sunTurn{50, -30, 0};
    Rgba deck = Palette::Navy;
    Rgba dashes = Palette::Cream;
    Rgba water = Rgba::Hex(0x7FD4F0);
    Rgba tiles = Palette::Cream;
};

inline constexpr float TrackHalfWidth = 6.5f;
inline constexpr float TrackStartZ = -30;
inline constexpr float WaterY = -5;
/// The boss stands this far past the finish line, on a round stage.
inline constexpr float BossBeyondFinish = 22;

/// The deck, with its kerbs, lanes, pillars and holes, the water, the bath around it and the finish line.
void AddTrackSet(SceneObject& parent, const TrackLayout& layout);
/// The height of a gate frame's lintel.
inline constexpr float GateHeight = 3.8f;

/// The frame of a door whose opening is centred on `x`; the pane is the door's own.
void AddGateFrame(Shape& frames, float x, float z, Rgba color);
/// A board for a door's value, centred on (`x`, `y`), on two rods that stand on the lintel.
void AddValueBoard(Shape& frames, float x, float y, float z, Rgba color);

} // namespace Game::Minigames::CountMirel
