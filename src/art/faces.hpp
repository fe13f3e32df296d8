#pragma once

#include "art/palette.hpp"
#include "engine/render/texture.hpp"

namespace Art {

enum class Face { Smile, Happy, Worried, Sad, Asleep, Dizzy, Stern, Smug };

/// The texture of a figure's material: it wraps once around the head, and is plain white but for the face.
const TexturePtr& TextureOf(Face face);

} // namespace Art
