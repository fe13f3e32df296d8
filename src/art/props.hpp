#pragma once

#include "art/palette.hpp"
#include "engine/math/random.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/text_renderer.hpp"

/// Things that lie about in the playroom. Shapes stand on their origin, about a metre large, to be merged into scenery.
namespace Art::Props {

/// A metre across, lying flat around its origin.
const MeshPtr& Coin();
/// The paints of building blocks, going round.
Rgba BlockColor(int index);
/// A cube with a cream emblem on its sides.
Shape Block(Rgba color, int emblem);
/// Two metres wide along x.
Shape Arch(Rgba color);
Shape Roof(Rgba color);
Shape Drum(Rgba color);
/// Three metres tall.
Shape Tree(Rgba leaves);
Shape RingTower();
Shape Ball(Rgba color);
/// Three metres wide, around its origin.
Shape Cloud();
/// Blocks and drums on top of each other, with a roof now and then.
Shape Stack(RandomStream& random, int height);
/// Pennants on a sagging string.
Shape Bunting(Vec3 from, Vec3 to, float sag, float pennantSize);

/// Repeating textures.
TexturePtr FloorBoards();
/// Two bands along the texture's v.
TexturePtr Stripes(Rgba first, Rgba second);
/// Two by two squares.
TexturePtr Checks(Rgba first, Rgba second);
/// Two by two glazed tiles set in grout.
TexturePtr Tiles(Rgba tile, Rgba grout);

/// A bright day in the playroom.
Sky DaySky();

} // namespace Art::Props

namespace Art {

/// Heavy type with an ink outline, in the world; `size` is in metres.
TextRenderer& AddWorldText(SceneObject& parent, std::string text, float size, const Placement& placement = {},
                           Rgba color = Colors::White);

} // namespace Art
