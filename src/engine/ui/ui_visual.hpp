#pragma once

#include "engine/math/rgba.hpp"
#include "engine/ui/ui_rect.hpp"

namespace Engine {

/// What images and labels share. One is drawn in its object's `UiRect`, while it runs under a `Canvas`.
class UiVisual : public Component {
public:
    Rgba Color() const { return _color; }
    void SetColor(Rgba color) { _color = color; }

    /// Whether a press on its rectangle stops here, however transparent it is. Off at first.
    bool TakesPresses() const { return _takesPresses; }
    void SetTakesPresses(bool takesPresses) { _takesPresses = takesPresses; }

    /// Throws when the object has none.
    UiRect& Rect() const { return *Object().Get<UiRect>(); }
    /// Whether drawing it would change nothing.
    virtual bool IsBlank() const = 0;

protected:
    explicit UiVisual(Rgba color) : _color(color) {}

private:
    Rgba _color;
    bool _takesPresses = false;
};

} // namespace Engine
