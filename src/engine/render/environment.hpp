#pragma once

#include "engine/math/rgba.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// The backdrop of a scene, with the light and haze that go with it.
struct Sky {
    Rgba zenith = Rgba::Hex(0x5DB7F5);
    /// Distant things fade into this colour.
    Rgba horizon = Rgba::Hex(0xDDF1FF);
    Rgba nadir = Rgba::Hex(0xDDF1FF);
    /// What lights a surface in the shade when it faces up, and when it faces down.
    Rgba lightFromAbove{0.70f, 0.71f, 0.80f};
    Rgba lightFromBelow{0.74f, 0.66f, 0.62f};
    /// Metres from the camera.
    float fogStart = 40;
    float fogEnd = 160;
    /// The sun's shadows reach this far from the camera; the nearer, the sharper they are. 0 turns them off.
    float shadowDistance = 30;
};

struct Environment {
    static Environment& Current();

    /// Also turns the fog on, in the colour of the horizon.
    void SetSky(const Sky& newSky);

    Sky sky;
    bool hasFog = true;
    Rgba fogColor = sky.horizon;
};

/// The sun. It shines along its object's forward axis; only the first running one counts.
class Light : public Component {
public:
    Rgba Color() const { return _color; }
    void SetColor(Rgba color) { _color = color; }
    /// At 0.7 a sunlit floor shows about the colour that it is painted in.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    Rgba _color;
    float _intensity = 0.7f;
};

} // namespace Engine
