#pragma once

#include "engine/text/text_layout.hpp"
#include "engine/ui/ui_visual.hpp"

namespace Engine {

/// Lengths are ems, so they shrink with the text. Both fade with the label's colour.
struct TextEffects {
    float outlineEms = 0; ///< Below `Fonts::SpreadEms`.
    Rgba outlineColor = Colors::Black;
    Vec2 shadowOffsetEms;
    Rgba shadowColor = Colors::Clear;
};

/// Rich text (see `RichText`) in its object's rectangle.
class Label : public UiVisual {
public:
    explicit Label(std::string text = {}, Rgba color = Colors::White, TextFormat format = {}, TextEffects effects = {})
        : UiVisual(color), _text(std::move(text)), _format(format), _effects(effects) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);
    const TextEffects& Effects() const { return _effects; }
    void SetEffects(const TextEffects& effects) { _effects = effects; }

    /// In the object's own space.
    const TextLayout& Layout() const;
    /// The id of the link at a screen position.
    std::optional<std::string> LinkAt(Vec2 position) const;

    bool IsBlank() const override { return Color().a <= 0 || Layout().quads.empty(); }

private:
    std::string _text;
    TextFormat _format;
    TextEffects _effects;
    mutable TextLayout _layout;
    /// Nothing when the layout is out of date.
    mutable std::optional<Box2> _laidOutIn;
};

} // namespace Engine
