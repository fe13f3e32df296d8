/*
 * Builds outlines as a list of segments that a painter replays in order. The ready-made shapes are
 * put together from the same few steps that callers can chain, and round parts end up as cubic
 * curves, the one curve kind a segment can hold. Moving, turning and scaling work on a copy, point
 * by point, so the contour they start from stays as it was.
 */
#include "engine/render/contour.hpp"

namespace Engine {

using Kind = Contour::Segment::Kind;

// Mapping the control points along with the ends is enough because the maps used here are affine:
// the curve through mapped points is the mapped curve.
Contour Contour::Mapped(const auto& map) const {
    Contour mapped = *this;
    for (Segment& segment : mapped._segments)
        segment = {segment.kind, map(segment.to), map(segment.firstControl), map(segment.secondControl)};
    return mapped;
}

Contour Contour::Circle(Vec2 centre, float radius) {
    return Arc(centre, radius, 0, 360).Close();
}

Contour Contour::Ellipse(Vec2 centre, Vec2 radii) {
    return Circle(centre, 1).Scaled(radii, centre);
}

Contour Contour::Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius) {
    // The radius is held to half the shorter side so that the corners cannot overlap: a 10 by 4
    // rectangle asked for 3 gets 2. At 0 each arc shrinks to its corner point.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vec2 low = topLeft + radius;
    const Vec2 high = topLeft + size - radius;
    // No sides are drawn here, since each `ArcTo` first runs a line to its own start.
    return Arc(low, radius, 180, 270)
        .ArcTo({high.x, low.y}, radius, 270, 360)
        .ArcTo(high, radius, 0, 90)
        .ArcTo({low.x, high.y}, radius, 90, 180)
        .Close();
}

Contour Contour::Polygon(const std::vector<Vec2>& corners, float rounding) {
    Contour polygon;
    for (std::size_t index = 0, count = corners.size(); index < count; ++index) {
        const Vec2 corner = corners[index];
        // Stopping at half a side keeps neighbouring curves apart: on a side of 10, a rounding of
        // 8 becomes 5 and the two curves meet in the middle.
        const auto towards = [&](Vec2 other) {
            return corner + Normalized(other - corner) * std::min(rounding, glm::distance(corner, other) / 2);
        };
        // Adding `count` first lets corner 0 wrap round to the last one without the unsigned index
        // going below zero.
        polygon.LineTo(towards(corners[(index + count - 1) % count]));
        polygon.CurveTo(corner, towards(corners[(index + 1) % count]));
    }
    return polygon.Close();
}

Contour Contour::Star(Vec2 centre, int tips, float outerRadius, float innerRadius, float rounding) {
    std::vector<Vec2> corners;
    for (int index = 0; index < 2 * tips; ++index) {
        // Tips and inner corners take turns, 180 / tips degrees apart: 36 for five tips. As y runs
        // down, -90 points straight up.
        const float degrees = 180 * static_cast<float>(index) / static_cast<float>(tips) - 90;
        corners.push_back(Polar(centre, index % 2 == 0 ? outerRadius : innerRadius, degrees));
    }
    return Polygon(corners, rounding);
}

Contour Contour::Line(const std::vector<Vec2>& points) {
    Contour line;
    for (const Vec2& point : points)
        line.LineTo(point);
    return line;
}

Contour Contour::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    return Contour{}.ArcTo(centre, radius, fromDegrees, toDegrees);
}

Vec2 Contour::Polar(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Contour& Contour::MoveTo(Vec2 point) {
    _segments.push_back({.kind = Kind::Move, .to = point});
    return *this;
}

Contour& Contour::LineTo(Vec2 point) {
    _segments.push_back({.kind = _segments.empty() ? Kind::Move : Kind::Line, .to = point});
    return *this;
}

Contour& Contour::CurveTo(Vec2 control, Vec2 point) {
    // Raises a curve with one control point to the same curve with two, each two thirds of the way
    // from an end to the control: from 0 by 3 to 6 gives 2 and 4.
    const Vec2 from = _segments.empty() ? control : _segments.back().to;
    return CurveTo(Lerp(from, control, 2.0f / 3), Lerp(point, control, 2.0f / 3), point);
}

Contour& Contour::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    _segments.push_back({Kind::Curve, point, firstControl, secondControl});
    return *this;
}

Contour& Contour::ArcTo(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // One curve follows a circle closely for up to a quarter turn.
    const int pieces = static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90));
    // 100 degrees make two pieces of 50. An arc of no angle has no pieces, and the `max` keeps it
    // from dividing by zero.
    const float sweep = (toDegrees - fromDegrees) / static_cast<float>(std::max(pieces, 1));
    // The handle length that makes a cubic curve follow an arc: about 0.552 of the radius for a
    // quarter turn. It is negative when the angle falls, which turns both control points round to
    // suit.
    const float handle = radius * std::tan(glm::radians(sweep) / 4) * 4 / 3;
    LineTo(Polar(centre, radius, fromDegrees));
    for (int piece = 0; piece < pieces; ++piece) {
        const float start = fromDegrees + sweep * static_cast<float>(piece);
        const Vec2 end = Polar(centre, radius, start + sweep);
        CurveTo(Polar(_segments.back().to, handle, start + 90), Polar(end, handle, start + sweep - 90), end);
    }
    return *this;
}

Contour& Contour::Close() {
    _segments.push_back({.kind = Kind::Close});
    return *this;
}

Contour Contour::Moved(Vec2 offset) const {
    return Mapped([=](Vec2 point) { return point + offset; });
}

Contour Contour::Turned(float degrees, Vec2 pivot) const {
    // The columns are where the x and y axes land. A turn of 90 takes {1, 0} to {0, 1}, which is
    // clockwise on a screen whose y runs down.
    const glm::mat2 turn{Polar({}, 1, degrees), Polar({}, 1, degrees + 90)};
    return Mapped([=](Vec2 point) { return pivot + turn * (point - pivot); });
}

Contour Contour::Scaled(Vec2 factors, Vec2 pivot) const {
    return Mapped([=](Vec2 point) { return pivot + (point - pivot) * factors; });
}

Contour operator+(Contour first, const Contour& second) {
    first._segments.insert(first._segments.end(), second._segments.begin(), second._segments.end());
    return first;
}

} // namespace Engine
