#pragma once

#include "game/layers.hpp"
#include "game/ui/in_game_panel.hpp"
#include "minigames/SlapGame/flip_tile_behaviour.hpp"
#include "minigames/SlapGame/man_in_suit_behaviour.hpp"
#include "minigames/SlapGame/throwing_tile_behaviour.hpp"

/// The slap game's set: a model-railway platform between two tracks, with the tiles on the ground between the player
/// and the man in the suit. The tile to hit lies on the origin.
namespace Game::Minigames::SlapMiniGame {

namespace SlapLayers {
inline constexpr int Tile = Game::Layers::FirstFree;
inline constexpr int ThrownTile = Game::Layers::FirstFree + 1;
inline constexpr int Prize = Game::Layers::FirstFree + 2;
} // namespace SlapLayers

/// The platform's top is at y = 0.
inline constexpr float PlatformHalfWidth = 1.9f;
inline constexpr float PlatformLength = 30;

struct TileParts {
    Ref<Scripts::ThrowingTileBehaviour> throwTile;
    Ref<Scripts::FlipTileBehaviour> flipTile;
    /// Holds the player's tile.
    Ref<SceneObject> hand;
};

/// The ground that every throw lands on, the target tile, and the player's hand with the tile to throw.
TileParts AddTiles(SceneObject& parent);

/// The man in the suit, facing the player across the tiles.
Ref<Scripts::ManInSuitBehaviour> AddManInSuit(SceneObject& parent);

void SlapGameTemplate(SceneObject& root);

/// The flash of a slap, on the in-game panel.
Component& AddSlapGameUI(SceneObject& inGamePanel);

// The station around the game.

void AddStation(SceneObject& parent);

} // namespace Game::Minigames::SlapMiniGame
