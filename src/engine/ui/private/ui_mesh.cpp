/*
 * Turns the stacked UI items, from back to front, into one list of triangles and the batches that
 * draw it. For each item, `Rebuild` first sets the pose and the pixels per unit that the adding
 * methods share. Images and labels both end in `AddQuad`, which drops what the clip hides and
 * appends six vertices to the fitting batch. Batches hold only counts, so vertices and batches
 * must be added in step.
 */
#include "engine/ui/private/ui_mesh.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Engine {
namespace {

/// From this many pixels of the target on, a flat middle saves more than its draw call costs.
constexpr float LargeAreaPixels = 20'000;
/// A glyph's edge must fade out before the atlas runs out of distances.
constexpr float WidestGlyphEms = Fonts::SpreadEms * 0.9f;

// Half-transparent (1, 0.5, 0) becomes (0.5, 0.25, 0) with alpha 0.5.
Vec4 Premultiplied(Rgba color) {
    const float alpha = Clamp01(color.a);
    return {glm::clamp(Vec3{color.r, color.g, color.b}, 0.0f, 1.0f) * alpha, alpha};
}

Vec2 ShareOf(const Box2& box, Vec2 point) {
    return (point - box.min) / box.Size();
}

// Comparing the mask stands for comparing its pose, box and radius, which cannot differ within one
// rebuild.
bool IsSame(const UiClip& a, const UiClip& b) {
    if (a.bounds != b.bounds || a.shape.has_value() != b.shape.has_value())
        return false;
    return !a.shape || (a.shape->mask == b.shape->mask && a.shape->isHole == b.shape->isHole);
}

Box2 PictureBox(const ImageStyle& style, const Box2& box) {
    if (!style.texture || !style.keepsAspect)
        return box;
    // A picture of 200 by 100 in a box of 100 by 100 gets the smaller scale, 0.5, and so a centred
    // 100 by 50.
    const Vec2 size{style.texture->Width(), style.texture->Height()};
    return Box2::Around(box.Center(), size * std::min(box.Size().x / size.x, box.Size().y / size.y));
}

// Grows from `box.min`: a horizontal fill of 0.25 leaves the first 50 of a width of 200. A radial
// fill keeps the whole box, as the shader cuts it.
Box2 FilledPart(const Image& image, const Box2& box) {
    const FillDirection direction = image.Style().fillDirection;
    return {box.min, box.At({direction == FillDirection::Horizontal ? image.Fill() : 1,
                             direction == FillDirection::Vertical ? image.Fill() : 1})};
}

/// The four strips that are left of `outer` around `inner`.
std::array<Box2, 4> StripsAround(const Box2& inner, const Box2& outer) {
    // The strips must not overlap, or translucent colours would blend twice there. The first two
    // take the full width, the others only the height of `inner`.
    return {{{outer.min, {outer.max.x, inner.min.y}},
             {{outer.min.x, inner.max.y}, outer.max},
             {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
             {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}};
}

} // namespace

void UiMesh::Rebuild(float pixelScale) {
    _vertices.clear();
    _batches.clear();
    for (const UiItem& item : StackUi()) {
        if (!item.visual || item.visual->IsBlank())
            continue;
        // The squeeze comes after the pose, so a pressed button shrinks its picture on the screen.
        _pose = item.pose.Within(item.squeeze);
        _pixelsPerUnit = _pose.Scale() * pixelScale;
        if (const auto* image = dynamic_cast<const Image*>(item.visual))
            AddImage(*image, item);
        else if (const auto* label = dynamic_cast<const Label*>(item.visual))
            AddLabel(*label, item);
    }
}

void UiMesh::AddQuad(const UiItem& item, const Box2& box, UiShading shading, const Texture* texture,
                     const auto& vertexAt) {
    if (_pose.Around(box).Overlap(item.clip.bounds).IsEmpty())
        return;
    const std::array<Vec2, 4> points{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
    std::array<UiVertex, 4> corners;
    std::ranges::transform(points, corners.begin(), [&](Vec2 point) {
        UiVertex vertex = vertexAt(point);
        vertex.position = _pose.ToScreen(point);
        return vertex;
    });
    _vertices.insert(_vertices.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    BatchFor(shading, texture, item.clip).vertexCount += 6;
}

UiBatch& UiMesh::BatchFor(UiShading shading, const Texture* texture, const UiClip& clip) {
    // Only the last batch may grow, since joining an earlier one would change what covers what. A
    // shape without a texture fits any texture, because its picture share is 0; a plain shape, a
    // picture and another plain shape can thus share one call.
    if (!_batches.empty()) {
        UiBatch& last = _batches.back();
        const bool sharesTexture = !texture || !last.texture || texture == last.texture;
        if (last.shading == shading && sharesTexture && IsSame(last.clip, clip)) {
            last.texture = texture ? texture : last.texture;
            return last;
        }
    }
    return _batches.emplace_back(shading, texture, clip);
}

void UiMesh::AddImage(const Image& image, const UiItem& item) {
    const ImageStyle& style = image.Style();
    // Texture coordinates and the gradient go by the whole picture, and corners and border by the
    // filled part. A partial fill therefore reveals the picture instead of squashing it.
    const Box2 whole = PictureBox(style, item.box);
    const Box2 shape = FilledPart(image, whole);
    if (shape.IsEmpty())
        return;
    const float radius = FittingRadius(shape, style.cornerRadius);
    const bool isRadial = style.fillDirection == FillDirection::Radial && image.Fill() < 1;
    const Rgba color = image.Color() * item.tint;
    const auto vertexAt = [&](Vec2 point) {
        const Vec2 uv = ShareOf(whole, point);
        return UiVertex{.uv = uv,
                        .color = Lerp(Premultiplied(color * style.bottomTint), Premultiplied(color), uv.y),
                        .borderColor = Premultiplied(style.borderColor * item.tint * Rgba{1, 1, 1, color.a}),
                        .fromCenter = (point - shape.Center()) * _pixelsPerUnit,
                        .halfSize = shape.Size() / 2.0f * _pixelsPerUnit,
                        .radius = radius * _pixelsPerUnit,
                        .borderWidth = style.borderWidth * _pixelsPerUnit,
                        .edgeWidth = std::max(1.0f, style.softness * _pixelsPerUnit),
                        .radialFill = image.Fill(),
                        .pictureShare = style.texture ? 1.0f : 0.0f};
    };

    // Half of the soft edge lies outside the shape, so the quad must reach past it, with a pixel
    // to spare. At softness 4 and 2 pixels per unit, the fade ends 4 pixels out and the quad 5.
    const float fringe = style.softness / 2 + 1 / _pixelsPerUnit;
    // The corners of a box inset by this much lie on or within the arcs.
    const float cornerInset = std::max(radius - style.borderWidth, 0.0f) * 0.3f;
    // A square corner touches an arc when inset by about 0.293 of the radius, which 0.3 just
    // exceeds. The fringe is subtracted too, so that the middle stays clear of the soft edge.
    const Box2 middle = shape.Grown(-(style.borderWidth + cornerInset + fringe * 1.5f));
    const float middlePixels = middle.Size().x * middle.Size().y * _pixelsPerUnit * _pixelsPerUnit;
    if (style.texture || isRadial || middle.IsEmpty() || middlePixels < LargeAreaPixels)
        return AddQuad(item, shape.Grown(fringe), isRadial ? UiShading::Radial : UiShading::Shaped, style.texture.get(),
                       vertexAt);
    // The middle and the strips take their colours from the same function of the point, so the
    // gradient runs on across the seams.
    AddQuad(item, middle, UiShading::Flat, nullptr, vertexAt);
    for (const Box2& strip : StripsAround(middle, shape.Grown(fringe)))
        AddQuad(item, strip, UiShading::Shaped, nullptr, vertexAt);
}

void UiMesh::AddLabel(const Label& label, const UiItem& item) {
    const TextLayout& layout = label.Layout();
    const TextEffects& effects = label.Effects();
    const Texture* atlas = Fonts::Atlas().get();
    const float pixelsPerEm = layout.size * _pixelsPerUnit;
    // The label's alpha goes into the tint, so that shadow, outline and letters fade together. The
    // letters' default colour is given alpha 1 below, or the label's alpha would count twice.
    const Rgba tint = item.tint.WithAlpha(label.Color().a);
    const auto addLayer = [&](Vec2 offsetEms, float growEms, const auto& colorOf) {
        for (const GlyphQuad& quad : layout.quads) {
            const Box2 box = quad.box.Moved(offsetEms * layout.size);
            // The fade reaches half its width beyond the grown edge, where the atlas has only
            // `SpreadEms - growEms` of distance left; hence the factor 2. The width must stay
            // above zero because the shader divides by it, which the cap on the outline ensures.
            AddQuad(item, box, UiShading::Shaped, atlas, [&](Vec2 point) {
                return UiVertex{.uv = quad.uv.At(ShareOf(box, point)),
                                .color = Premultiplied(colorOf(quad) * tint),
                                .radius = growEms * pixelsPerEm,
                                .edgeWidth = std::min(1.0f, 2 * (Fonts::SpreadEms - growEms) * pixelsPerEm),
                                .glyphRange = 2 * Fonts::SpreadEms * pixelsPerEm};
            });
        }
    };

    // Layer by layer, so that no letter's outline covers its neighbour.
    const float outlineEms = std::min(effects.outlineEms, WidestGlyphEms);
    // The shadow is grown like the outline, so it matches the outlined letter.
    if (effects.shadowColor.a > 0)
        addLayer(effects.shadowOffsetEms, outlineEms, [&](const GlyphQuad&) { return effects.shadowColor; });
    if (outlineEms > 0)
        addLayer({}, outlineEms, [&](const GlyphQuad&) { return effects.outlineColor; });
    addLayer({}, 0, [&](const GlyphQuad& quad) { return quad.color.value_or(label.Color().WithAlpha(1)); });
}

} // namespace Engine
