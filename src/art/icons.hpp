#pragma once

#include "art/palette.hpp"
#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"

/// Square pictures with a transparent margin. Each is painted on first use and then shared.
namespace Art::Icons {

TexturePtr Coin();
TexturePtr CoinHeap();
/// Marks what a rewarded video pays for.
TexturePtr Video();
TexturePtr Heart();
TexturePtr Star();
TexturePtr Clock();
TexturePtr Padlock();
TexturePtr FinishFlag();

TexturePtr Close();
TexturePtr Tick();
TexturePtr NoConnection();
TexturePtr Update();
/// A round green sign with an arrow, and an eight-sided red one with a palm.
TexturePtr GoSign();
TexturePtr StopSign();
/// Round signs that point the way of a swipe: a green one to the left, a red one to the right.
TexturePtr LeftSign();
TexturePtr RightSign();
TexturePtr Crosshair();
/// Points down, at the middle of its bottom edge.
TexturePtr GaugePointer();

/// A glove that points up and a little to the left.
TexturePtr Hand();
/// Where the hand touches, as a share of its size from the bottom left corner: the pivot to give it.
inline const Vec2 HandFingertip{0.27f, 0.93f};
/// Large enough to head a screen.
TexturePtr HappyFace();
TexturePtr SadFace();
/// Simple enough to stand beside a number.
TexturePtr RunnerHead();
TexturePtr SoldierHat();

// White, to be tinted.

/// Rays that fade towards the rim.
TexturePtr Sunburst();
TexturePtr Ring();
TexturePtr Glow();
TexturePtr Sparkle();
/// Its head leads when it turns clockwise.
TexturePtr Spinner();

} // namespace Art::Icons
