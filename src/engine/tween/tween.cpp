/*
 * Builds the tweens that move, turn and scale scene objects. Straight changes go to Value with a
 * way to read and write the property; the rest go through Follow, which takes a plan. The plan
 * gets the value at the start of the motion and returns a function of the share, so work such as
 * rounding a path or drawing random jolts is done there once and not on each update. Motions that
 * shape their own timing ask for a linear ease.
 */
#include "engine/tween/tween.hpp"

#include "engine/math/random.hpp"
#include "engine/scene/per_run.hpp"

namespace Engine::Tween {
namespace {

/// One part of an object's pose.
template <class T>
struct Property {
    // Pointers to a getter and its setter let one piece of tween code serve world and local poses
    // alike. A property is copied into the closures, so they do not depend on the call that made
    // them.
    T (SceneObject::*getter)() const;
    SceneObject& (SceneObject::*setter)(T);

    T Get(const Ref<SceneObject>& object) const { return (*object.*getter)(); }
    void Set(const Ref<SceneObject>& object, T value) const { (*object.*setter)(value); }
};

constexpr Property<Vec3> WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec3> LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quat> WorldTurn{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quat> LocalTurn{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

/// `plan` turns the start value into a function from the share of the way to the value.
template <class T>
TweenHandle Follow(Ref<SceneObject> object, Property<T> property, float seconds, auto plan) {
    // This closure reads the start value when it is called, not when the tween is created. An
    // earlier tween can therefore move the object first, and this one sets out from where it was
    // left.
    return Custom(object, seconds, [=]() -> TweenMotion {
        return [object, property, valueAt = plan(property.Get(object))](float share, bool snaps) {
            T value = valueAt(share);
            // Snapping rounds each coordinate to a whole number. Rotations ignore it, as rounding
            // the parts of a quaternion would give another rotation.
            if constexpr (std::same_as<T, Vec3>)
                value = snaps ? glm::round(value) : value;
            property.Set(object, value);
        };
    });
}

TweenHandle Straight(Ref<SceneObject> object, Property<Vec3> property, Vec3 to, float seconds) {
    return Value(
        object, [=] { return property.Get(object); }, [=](Vec3 value) { property.Set(object, value); }, to, seconds);
}

TweenHandle AlongAxis(Ref<SceneObject> object, Property<Vec3> property, int axis, float to, float seconds) {
    // Reads the whole vector again on each write and replaces one coordinate, so tweens along
    // other axes can run on the same object together.
    const auto set = [=](float coordinate) {
        Vec3 value = property.Get(object);
        value[axis] = coordinate;
        property.Set(object, value);
    };
    return Value(object, [=] { return property.Get(object)[axis]; }, set, to, seconds);
}

Vec3 SignedAngles(Vec3 degrees) {
    return {SignedAngle(degrees.x), SignedAngle(degrees.y), SignedAngle(degrees.z)};
}

/// Every rotation has two sets of Euler angles; starting from the farther one would tumble about all three axes.
Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    const Vec3 direct = SignedAngles(to - from);
    // The same rotation as `from`, written with its other angles. From (80, 0, 0) to (100, 180,
    // 180) the direct change is 20, 180 and 180 degrees, while this one is zero.
    const Vec3 flipped = SignedAngles(to - Vec3{180 - from.x, from.y + 180, from.z + 180});
    return glm::length(flipped) < glm::length(direct) ? flipped : direct;
}

TweenHandle TurnTo(Ref<SceneObject> object, Property<Quat> property, Vec3 to, float seconds, Turn turn) {
    return Follow(object, property, seconds, [=](Quat start) {
        const Vec3 from = EulerAngles(start);
        // A full turn keeps the plain difference, so from 0 to 720 degrees the object spins twice;
        // the shortest turn would not move it.
        const Vec3 change = turn == Turn::Full ? to - from : ShortestTurn(from, to);
        // Counts back from the target, so a share of 1 gives exactly `to`. At 0 it gives the
        // start, perhaps in its other set of angles, which is the same rotation.
        return [=](float share) { return Euler(to - change * (1 - share)); };
    });
}

// The slerp goes the shorter way round, and normalizing keeps rounding errors from building a
// quaternion that is not of unit length.
auto Arc(Quat from, Quat to) {
    return [=](float share) { return glm::normalize(glm::slerp(from, to, share)); };
}

TweenHandle Punch(Ref<SceneObject> object, Property<Vec3> property, Vec3 amount, float seconds, int vibrato,
                  float elasticity) {
    // A whole number of half waves, so the sine is back at zero when the share is 1. A vibrato of
    // 10 over 0.5 s gives 5 swings, with the first top at a share of 0.1.
    const float swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * seconds));
    const auto reach = [=](float share) {
        // Full strength at the top of the first swing, and none at the end.
        const float strength = Clamp01((1 - share) / (1 - 0.5f / swings));
        const float wave = std::sin(Pi * swings * share);
        // Elasticity scales only the swings against the amount: 0 keeps the property on one side
        // of its rest value, and 1 swings equally far both ways.
        return strength * wave * (wave < 0 ? elasticity : 1);
    };
    const auto plan = [=](Vec3 rest) { return [=](float share) { return rest + amount * reach(share); }; };
    // The wave needs an even share of time; the default OutQuad of a timeline would crowd the
    // first swings together.
    return Follow(object, property, seconds, plan).Ease(Ease::Linear);
}

/// Offsets that begin and end at zero.
std::vector<Vec3> Jolts(Vec3 strength, int count, float randomnessDegrees) {
    // Each run shakes alike, so that it repeats.
    static PerRun<RandomStream> stream;
    RandomStream& random = *stream;
    // The list holds count + 1 offsets: this zero, count - 1 jolts and the zero at the end. The
    // caller must ask for at least 2, or there is no jolt between them.
    std::vector<Vec3> jolts{Vec3{0}};
    Vec3 direction = random.OnUnitSphere();
    for (int index = 1; index < count; ++index) {
        // The first jolt has full strength and the later ones fade evenly: a count of 4 gives 1,
        // 0.75 and 0.5.
        const float fade = 1 - static_cast<float>(index - 1) / static_cast<float>(count);
        jolts.push_back(strength * direction * fade);
        // Drawn in its own statement, which fixes the order of the two draws. As arguments of one
        // call they could be drawn in either order, and the same seed could shake differently.
        const float stray = random.Float(-randomnessDegrees, randomnessDegrees);
        // Each jolt goes against the one before, turned off that line by the stray angle. With no
        // randomness the object rocks along a single line.
        direction = AngleAxis(stray, random.OnUnitSphere()) * -direction;
    }
    jolts.emplace_back(0);
    return jolts;
}

/// A smooth line through the same points, as short straight pieces.
std::vector<Vec3> Rounded(const std::vector<Vec3>& points) {
    constexpr int PiecesPerLeg = 16;
    std::vector<Vec3> line{points.front()};
    for (std::size_t leg = 0; leg + 1 < points.size(); ++leg) {
        const Vec3 from = points[leg];
        const Vec3 to = points[leg + 1];
        // The line leaves a point in the direction from its previous neighbour to its next one.
        // The leg before arrives in that same direction, so there is no corner at the point. At
        // both ends of the line the missing neighbour is replaced by the end point itself.
        const Vec3 leave = from + (to - points[leg == 0 ? 0 : leg - 1]) / 6.0f;
        const Vec3 arrive = to - (points[std::min(leg + 2, points.size() - 1)] - from) / 6.0f;
        // Begins at 1 because the start of a leg is already in the line as the end of the leg
        // before. Three points give 2 * 16 + 1 = 33.
        for (int piece = 1; piece <= PiecesPerLeg; ++piece) {
            const float t = static_cast<float>(piece) / PiecesPerLeg;
            const float u = 1 - t;
            line.push_back(u * u * u * from + 3 * u * t * (u * leave + t * arrive) + t * t * t * to);
        }
    }
    return line;
}

// Measures by length and not by the number of points, so the speed does not change where points
// lie close together. For pieces of 3 and 1 a share of 0.875 is 3.5 along, halfway through the
// second. The line must have at least one point.
Vec3 PointAlong(const std::vector<Vec3>& line, float share) {
    float length = 0;
    for (std::size_t index = 1; index < line.size(); ++index)
        length += glm::distance(line[index - 1], line[index]);
    float left = length * std::max(share, 0.0f);
    // A share of 1 or more skips the walk and lands exactly on the last point, so an ease that
    // overshoots stops at the end of the line.
    for (std::size_t index = 1; index < line.size() && share < 1; ++index) {
        const float piece = glm::distance(line[index - 1], line[index]);
        // A piece without length fails this test and is passed over, so repeated points cause no
        // division by zero.
        if (left < piece)
            return Lerp(line[index - 1], line[index], left / piece);
        left -= piece;
    }
    return line.back();
}

} // namespace

TweenHandle Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Straight(object, WorldPosition, to, seconds);
}

TweenHandle MoveX(Ref<SceneObject> object, float to, float seconds) {
    return AlongAxis(object, WorldPosition, 0, to, seconds);
}

TweenHandle MoveY(Ref<SceneObject> object, float to, float seconds) {
    return AlongAxis(object, WorldPosition, 1, to, seconds);
}

TweenHandle MoveZ(Ref<SceneObject> object, float to, float seconds) {
    return AlongAxis(object, WorldPosition, 2, to, seconds);
}

TweenHandle LocalMove(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Straight(object, LocalPosition, to, seconds);
}

TweenHandle LocalMoveX(Ref<SceneObject> object, float to, float seconds) {
    return AlongAxis(object, LocalPosition, 0, to, seconds);
}

TweenHandle LocalMoveY(Ref<SceneObject> object, float to, float seconds) {
    return AlongAxis(object, LocalPosition, 1, to, seconds);
}

TweenHandle LocalMoveZ(Ref<SceneObject> object, float to, float seconds) {
    return AlongAxis(object, LocalPosition, 2, to, seconds);
}

TweenHandle Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) {
    const auto plan = [=](Vec3 from) {
        return [=](float share) {
            // Restarts from 0 for each jump. With two jumps, a share of 0.25 is halfway through
            // the first, where 4 * 0.5 * 0.5 gives the full height; at a share of 1 it is 0 again,
            // which lands on the target. Fewer than one jump counts as one.
            const float inArc = glm::fract(share * static_cast<float>(std::max(jumps, 1)));
            return Blend(from, to, share, false) + Axis::Up * (4 * height * inArc * (1 - inArc));
        };
    };
    return Follow(object, WorldPosition, seconds, plan).Ease(Ease::Linear);
}

TweenHandle Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Follow(object, WorldPosition, seconds, [points = std::move(points), shape](Vec3 from) {
        // The object's own position comes first, so the motion begins without a leap and the line
        // is not empty even if no points were given.
        std::vector<Vec3> line = points;
        line.insert(line.begin(), from);
        return
            [line = shape == PathShape::Curved ? Rounded(line) : line](float share) { return PointAlong(line, share); };
    });
}

TweenHandle Rotation(Ref<SceneObject> object, Vec3 degrees, float seconds, Turn turn) {
    return TurnTo(object, WorldTurn, degrees, seconds, turn);
}

TweenHandle LocalRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, Turn turn) {
    return TurnTo(object, LocalTurn, degrees, seconds, turn);
}

// Takes part only for an argument that is already a Quat. A braced list deduces no type here, so
// such a call is left to the overload in degrees.
template <std::same_as<Quat> Q>
TweenHandle Rotation(Ref<SceneObject> object, Q to, float seconds) {
    return Follow(object, WorldTurn, seconds, [to](Quat from) { return Arc(from, to); });
}
// The template's body is in this source file, so the one version there can be is made here for
// other files to link to.
template TweenHandle Rotation(Ref<SceneObject>, Quat, float);

template <std::same_as<Quat> Q>
TweenHandle LocalRotation(Ref<SceneObject> object, Q to, float seconds) {
    return Follow(object, LocalTurn, seconds, [to](Quat from) { return Arc(from, to); });
}
template TweenHandle LocalRotation(Ref<SceneObject>, Quat, float);

TweenHandle LookAt(Ref<SceneObject> object, Vec3 point, float seconds) {
    return Follow(object, WorldTurn, seconds, [=](Quat from) {
        // Measured once, from where the object is when the turn starts. If it moves meanwhile, the
        // final direction is not corrected.
        const Vec3 direction = point - object->Position();
        // An object that sits on the point has no direction to look in and keeps its rotation.
        return Arc(from, direction == Vec3{0} ? from : LookRotation(direction));
    });
}

TweenHandle Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Straight(object, LocalScale, to, seconds);
}

// The same factor on all three axes.
TweenHandle Scale(Ref<SceneObject> object, float to, float seconds) {
    return Scale(object, Vec3{to}, seconds);
}

TweenHandle PunchScale(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalScale, amount, seconds, vibrato, elasticity);
}

TweenHandle PunchPosition(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalPosition, amount, seconds, vibrato, elasticity);
}

TweenHandle ShakeRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato, float randomnessDegrees) {
    // At least 2, so that even a very short shake has one jolt between the zeros at its ends. A
    // vibrato of 10 over 0.5 s gives 5 legs.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto plan = [=](Quat rest) {
        return [rest, count, jolts = Jolts(degrees, count, randomnessDegrees)](float share) {
            const float position = Clamp01(share) * static_cast<float>(count);
            // With 5 legs a share of 0.5 is position 2.5, halfway from jolt 2 to jolt 3. At a
            // share of 1 the position is 5, and the limit keeps the index at 4, so the pair read
            // is still inside the list and ends on the final zero.
            const auto index = std::min(static_cast<std::size_t>(position), jolts.size() - 2);
            const float inJolt = Eased(Ease::InOutSine, position - static_cast<float>(index));
            // The offset is applied on top of the rotation at the start, so the zeros at both ends
            // give back exactly that rotation.
            return rest * Euler(Lerp(jolts[index], jolts[index + 1], inJolt));
        };
    };
    return Follow(object, LocalTurn, seconds, plan).Ease(Ease::Linear);
}

} // namespace Engine::Tween
