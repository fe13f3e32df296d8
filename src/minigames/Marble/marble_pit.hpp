#pragma once

#include "engine/math/math.hpp"

/// Where the sandpit's things are, in the level's space. The sand is at y = 0, and marbles roll towards +z.
namespace Game::Minigames::MarbleGame::Pit {

inline constexpr float HalfWidth = 1.6f;
inline constexpr float BackZ = -3.9f;
/// The face of the brick wall.
inline constexpr float WallZ = 12;
inline constexpr float WallHeight = 1.3f;
/// The chalked throw line, and where the zones change along z.
inline constexpr float ThrowLineZ = 0;
inline constexpr float FirstAwardZ = 3.5f;
inline constexpr float SecondAwardZ = 7.5f;
/// From here to the wall a marble loses the duel.
inline constexpr float FailZ = 10.8f;
inline constexpr float MarbleRadius = 0.2f;

/// Where each side's marble waits to be thrown. The player kneels a step behind the opponent, so that the player's
/// own hand is the nearest thing in its views and the opponent is seen ahead of it.
inline constexpr float PlayerX = -0.7f;
inline constexpr float PlayerZ = -2.2f;
inline constexpr float OtherGuyX = 0.75f;
inline constexpr float OtherGuyZ = -0.32f;

} // namespace Game::Minigames::MarbleGame::Pit
