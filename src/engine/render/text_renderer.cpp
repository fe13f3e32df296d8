/*
 * Draws text as one mesh of glyph quads, which `Submit` builds when there is none and keeps until
 * `SetText` brings a different text. Colour and outline live in the material, so changing them
 * leaves the mesh as it is.
 */
#include "engine/render/text_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace Engine {
namespace {

MeshPtr GlyphsOf(const TextLayout& layout) {
    Shape shape;
    for (const GlyphQuad& quad : layout.quads) {
        std::uint32_t last = 0;
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            last = shape.AddVertex({.position = {glm::mix(quad.box.min, quad.box.max, corner), 0},
                                    .normal = -Axis::Forward,
                                    .uv = glm::mix(quad.uv.min, quad.uv.max, corner),
                                    .color = quad.color.value_or(Colors::White)});
        shape.AddQuad(last - 3, last - 2, last - 1, last);
    }
    return shape.Build();
}

} // namespace

TextRenderer::TextRenderer(std::string text, const TextFormat& format, Rgba color)
    : Renderer(
          {.color = color, .texture = Fonts::Atlas(), .shading = Shading::Glyphs, .blend = Blend::Alpha, .order = 10}),
      _text(std::move(text)), _format(format) {}

void TextRenderer::SetText(std::string text) {
    // Compared before the move below; setting the same text again keeps the mesh.
    if (text != _text)
        _glyphs.reset();
    _text = std::move(text);
}

void TextRenderer::SetOutline(Rgba color, float ems) {
    material.outlineColor = color;
    // A whole step of the atlas's alpha stands for twice `SpreadEms`, so an outline of one
    // `SpreadEms` becomes 0.5.
    material.outlineWidth = ems / (2 * Fonts::SpreadEms);
}

Box2 TextRenderer::Extent() const {
    const TextLayout layout = LayOutText(_text, _format);
    if (layout.quads.empty())
        return {};
    Box2 quads = layout.quads.front().box;
    for (const GlyphQuad& quad : layout.quads)
        quads = quads.Joined(quad.box);
    const float outlineEms = material.outlineWidth * 2 * Fonts::SpreadEms;
    // The quads reach `SpreadEms` beyond the letters. That margin comes off and the outline's
    // width goes back on, so without an outline the box shrinks.
    return quads.Grown((outlineEms - Fonts::SpreadEms) * _format.size);
}

void TextRenderer::Submit(DrawList& list) {
    if (!_glyphs)
        _glyphs = GlyphsOf(LayOutText(_text, _format));
    list.Add(*_glyphs, material, PoseIn(list, facesCamera));
}

} // namespace Engine
