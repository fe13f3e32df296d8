#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// Blows apart the pieces of a broken model: the rigid bodies under its object.
class FractureBomb : public Component {
public:
    /// Metres a second away from this object, and upwards.
    FractureBomb(float outwardSpeed, float upwardSpeed) : _outwardSpeed(outwardSpeed), _upwardSpeed(upwardSpeed) {}

    /// Sets every piece free and sends it tumbling.
    void Explode();

private:
    float _outwardSpeed;
    float _upwardSpeed;
};

} // namespace Engine
