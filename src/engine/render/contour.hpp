#pragma once

#include "engine/math/math.hpp"

#include <vector>

namespace Engine {

/// A flat shape of lines and curves, for a `Picture` to fill, stroke or clip to. x runs right and y down; angles are
/// degrees, clockwise from the x axis.
class Contour {
public:
    struct Segment {
        enum class Kind { Move, Line, Curve, Close };

        Kind kind;
        Vec2 to;
        Vec2 firstControl;
        Vec2 secondControl;
    };

    static Contour Circle(Vec2 centre, float radius);
    static Contour Ellipse(Vec2 centre, Vec2 radii);
    static Contour Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
    /// `rounding` is how far from each corner its curve begins.
    static Contour Polygon(const std::vector<Vec2>& corners, float rounding = 0);
    /// With one tip straight up.
    static Contour Star(Vec2 centre, int tips, float outerRadius, float innerRadius, float rounding = 0);
    /// These two are open.
    static Contour Line(const std::vector<Vec2>& points);
    static Contour Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);

    /// The point of a circle at an angle.
    static Vec2 Polar(Vec2 centre, float radius, float degrees);

    Contour& MoveTo(Vec2 point);
    /// On an empty contour, the same as `MoveTo`.
    Contour& LineTo(Vec2 point);
    Contour& CurveTo(Vec2 control, Vec2 point);
    Contour& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);
    /// A line to the start of the arc, and the arc; anticlockwise when the angle falls.
    Contour& ArcTo(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    Contour& Close();

    Contour Moved(Vec2 offset) const;
    Contour Turned(float degrees, Vec2 pivot) const;
    Contour Scaled(Vec2 factors, Vec2 pivot) const;
    /// Filled, clockwise contours unite, and an anticlockwise one cuts a hole. The ready-made shapes are clockwise.
    friend Contour operator+(Contour first, const Contour& second);

    const std::vector<Segment>& Segments() const { return _segments; }

private:
    Contour Mapped(const auto& map) const;

    std::vector<Segment> _segments;
};

} // namespace Engine
