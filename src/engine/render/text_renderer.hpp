#pragma once

#include "engine/render/renderer.hpp"
#include "engine/text/text_layout.hpp"

namespace Engine {

/// Unlit text in the world, in its object's xy plane, read by a camera that looks along the object's forward axis.
class TextRenderer : public Renderer {
public:
    /// The format's size is in metres; the text is aligned on the object's origin.
    TextRenderer(std::string text, const TextFormat& format, Rgba color = {});

    bool facesCamera = false;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// `ems` is a share of the font size, up to about 0.2.
    void SetOutline(Rgba color, float ems);

    /// What its letters and their outline cover, in metres in its object's xy plane; empty without letters.
    Box2 Extent() const;

    void Submit(DrawList& list) override;

private:
    std::string _text;
    TextFormat _format;
    MeshPtr _glyphs;
};

} // namespace Engine
