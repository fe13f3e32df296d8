#pragma once

#include "engine/math/rgba.hpp"

/// The art kit: everything that makes the game look like one box of painted wooden toys.
namespace Art {

using namespace Engine;

namespace Palette {

inline constexpr Rgba Ink = Rgba::Hex(0x23264D);
inline constexpr Rgba Cream = Rgba::Hex(0xFFF6E3);
inline constexpr Rgba Sunflower = Rgba::Hex(0xFFC531);
inline constexpr Rgba Coral = Rgba::Hex(0xFF6B57);
inline constexpr Rgba Sky = Rgba::Hex(0x5DB7F5);
inline constexpr Rgba Violet = Rgba::Hex(0x8C6FF0);
inline constexpr Rgba Mint = Rgba::Hex(0x8FE0C0);
inline constexpr Rgba Wood = Rgba::Hex(0xE3B27A);
inline constexpr Rgba Navy = Rgba::Hex(0x2F4A8A);

// Kept for signals.
inline constexpr Rgba Go = Rgba::Hex(0x2ECC71);
inline constexpr Rgba Stop = Rgba::Hex(0xF0353F);

} // namespace Palette
} // namespace Art
