#pragma once

/// The object layers that shared pieces use. A level numbers its own from `FirstFree`.
namespace Game::Layers {

inline constexpr int Default = 0;
inline constexpr int Ground = 1;
inline constexpr int Runner = 2;
inline constexpr int Ragdoll = 3;
inline constexpr int FirstFree = 8;

} // namespace Game::Layers
