#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// Confines its object's descendants, and presses on them, to the object's rectangle with rounded corners. Of masks
/// within masks, the outer ones cut along their upright bounds.
///
/// Below an image that `isCutOut`, it is also that image's hole.
class Mask : public Component {
public:
    explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float CornerRadius() const { return _cornerRadius; }

private:
    float _cornerRadius;
};

} // namespace Engine
