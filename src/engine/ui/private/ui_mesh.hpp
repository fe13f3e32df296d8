#pragma once

#include "engine/render/texture.hpp"
#include "engine/ui/private/ui_stack.hpp"

namespace Engine {

class Image;
class Label;

/// Colours are premultiplied. Lengths are pixels of the target, except for `position`.
struct UiVertex {
    Vec2 position; ///< On the screen.
    Vec2 uv;
    Vec4 color;
    Vec4 borderColor;
    Vec2 fromCenter;
    Vec2 halfSize;
    float radius = 0; ///< For a glyph: how far it is grown.
    float borderWidth = 0;
    float edgeWidth = 1;
    float radialFill = 1;
    float pictureShare = 0; ///< 1 where the texture is a picture.
    float glyphRange = 0;   ///< Where the texture is the glyph atlas: the distance from its value 0 to 1.
};

/// The work that a pixel needs. In software, a large area is only affordable when it is `Flat`.
enum class UiShading { Flat, Shaped, Radial };

/// Consecutive triangles that one call draws.
struct UiBatch {
    UiShading shading;
    const Texture* texture;
    UiClip clip;
    int vertexCount = 0;
};

/// The triangles of the whole UI. Valid until the scene next changes.
class UiMesh {
public:
    /// `pixelScale` is the target's pixels for each of the screen's.
    void Rebuild(float pixelScale);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }

private:
    void AddImage(const Image& image, const UiItem& item);
    void AddLabel(const Label& label, const UiItem& item);
    /// `vertexAt` is asked for each corner, in the item's own space.
    void AddQuad(const UiItem& item, const Box2& box, UiShading shading, const Texture* texture, const auto& vertexAt);
    UiBatch& BatchFor(UiShading shading, const Texture* texture, const UiClip& clip);

    std::vector<UiVertex> _vertices;
    std::vector<UiBatch> _batches;
    // Of the item that is being added.
    PlanePose _pose;
    float _pixelsPerUnit = 1;
};

} // namespace Engine
