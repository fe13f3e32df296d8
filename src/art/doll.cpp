/*
 * Builds the wind-up doll out of simple solids. The helpers each return one painted shape, or the
 * face texture, in local coordinates; `AddDoll` turns them into meshes on its first call and hands
 * the same ones to every later doll. Body and key hang from the model, while hair, face and gaze
 * hang from a head object at neck height, so turning the head carries those three along and leaves
 * the key in the back. `SkullCenter` and `SkullRadius` tie the separately built head parts
 * together.
 */
#include "art/doll.hpp"

#include "art/shapes.hpp"
#include "engine/render/picture.hpp"
#include "engine/tween/tween.hpp"

namespace Art {
namespace {

using namespace Shapes;

constexpr Rgba Porcelain = Rgba::Hex(0xFFE6CF);
constexpr Rgba Curls = Rgba::Hex(0xE8603F);
constexpr Rgba Brass = Rgba::Hex(0xF2B93B);
constexpr float SkullRadius = 0.68f;
// Measured from the head object, whose origin is the neck. Hair, face and gaze are all placed from
// this point, so they stay aligned if it moves.
const Vec3 SkullCenter{0, 0.58f, 0};

Shape Bow(Rgba color) {
    Shape bow = Sphere(0.1f, 8);
    for (const float side : {-1.0f, 1.0f})
        bow.Add(Sphere(0.2f, 10),
                {.at = {0.24f * side, 0.03f, 0}, .turn = {0, 0, 15 * side}, .scale = {1.1f, 0.85f, 0.5f}});
    return bow.Paint(color);
}

// The profile pairs a radius with a height and starts and ends at radius 0, which closes the solid
// at top and bottom. Unlike the key, the parts bring their own colours as they are added, so the
// whole must not be painted again at the end.
Shape Body() {
    Shape body = Lathe({{0, 0.4f},
                        {0.98f, 0.4f},
                        {0.94f, 0.68f},
                        {0.72f, 1.1f},
                        {0.36f, 1.42f},
                        {0.4f, 1.8f},
                        {0.25f, 2},
                        {0, 2.04f}},
                       20)
                     .Paint(Palette::Violet);
    body.Add(Torus(0.36f, 0.16f, 14, 6), Palette::Mint, {.at = {0, 1.43f, 0}});
    body.Add(Torus(0.24f, 0.17f, 12, 6), Palette::Cream, {.at = {0, 1.99f, 0}});
    // Sixteen steps of 22.5 degrees make one full round of the hem.
    for (int index = 0; index < 16; ++index) {
        const Quat around = AngleAxis(22.5f * static_cast<float>(index), Axis::Up);
        const bool isHigh = index % 2 == 1;
        body.Add(Sphere(0.2f, 7), Palette::Cream, {.at = around * Vec3{0, 0.4f, 0.9f}, .scale = {1, 0.7f, 1}});
        // Even dots sit low and odd ones high, which staggers the two rows. Their distances follow
        // the skirt: at height 0.76 its radius is about 0.90 and the dot is at 0.91; at height 1
        // it is about 0.77 and the dot is at 0.785. A change to the profile would bury the dots or
        // leave them floating.
        body.Add(Disc(0.085f, 8), Palette::Cream,
                 {.at = around * (isHigh ? Vec3{0, 1, 0.785f} : Vec3{0, 0.76f, 0.91f}),
                  .turn = EulerAngles(around * Euler({62, 0, 0}))});
    }
    for (const float side : {-1.0f, 1.0f}) {
        body.Add(Rod({0.26f * side, 0.1f, 0}, {0.26f * side, 0.5f, 0}, 0.14f), Palette::Cream);
        body.Add(Sphere(0.2f, 9), Palette::Ink, {.at = {0.26f * side, 0.1f, 0.1f}, .scale = {1, 0.65f, 1.5f}});
        body.Add(Sphere(0.22f, 10), Palette::Violet.Lighter(0.25f), {.at = {0.48f * side, 1.8f, 0}});
        body.Add(Rod({0.55f * side, 1.72f, 0}, {0.92f * side, 1.3f, 0.08f}, 0.1f), Porcelain);
        body.Add(Sphere(0.14f, 9), Porcelain, {.at = {0.97f * side, 1.24f, 0.09f}});
    }
    return body;
}

// The shaft lies on the local z axis, which is also the axis `AddDoll` spins it about, so it turns
// in place while the two loops sweep round.
Shape Key() {
    Shape key = Rod({}, {0, 0, -0.62f}, 0.06f);
    for (const float side : {-1.0f, 1.0f})
        key.Add(Torus(0.22f, 0.13f, 14, 6), {.at = {0.27f * side, 0, -0.66f}, .turn = {90, 0, 0}});
    return key.Paint(Brass);
}

Shape Hair() {
    // The dome is 0.05 wider than the skull, to lie over it, and tips back by 62 degrees to leave
    // the face open.
    Shape hair = Shape{}.Add(Dome(SkullRadius + 0.05f, 18), {.at = SkullCenter, .turn = {-62, 0, 0}});
    // Eleven curls, 21 degrees apart, span -105 to 105 degrees around the face. Each starts about
    // 0.66 from the skull's centre, just inside the surface, so the balls are partly sunk in; the
    // row is then tipped back and widened by 1.18.
    for (int index = -5; index <= 5; ++index) {
        const Vec3 onBrow =
            Euler({-25, 0, 0}) * (AngleAxis(21.0f * static_cast<float>(index), Axis::Forward) * Vec3{0, 0.52f, 0.4f});
        hair.Add(Sphere(0.19f, 8), {.at = SkullCenter + onBrow * Vec3{1.18f, 1, 1}});
    }
    hair.Add(Sphere(0.3f, 12), {.at = SkullCenter + Vec3{0, 0.78f, -0.2f}});
    // The curls are painted before the bow is added, so the bow keeps its own colour.
    return hair.Paint(Curls).Add(Bow(Palette::Mint),
                                 {.at = SkullCenter + Vec3{0, 0.12f, -0.76f}, .scale = Vec3{1.15f}});
}

TexturePtr FaceTexture() {
    return PaintedTexture(1024, 512, {}, [](Picture& picture) {
        // The origin moves to the middle column of the texture, so a mirrored half needs only a
        // change of sign in x.
        picture.Fill(Colors::White).Translate({512, 262});
        picture.Fill(Contour::Ellipse({0, 84}, {20, 14}), Palette::Stop);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 eye{66, 0};
            // Both halves are painted with the coordinates of the right one. `Restore` at the end
            // of each pass undoes the mirroring before the next.
            picture.Save().Scale({side, 1});
            picture.Fill(Contour::Circle({108, 66}, 26), Palette::Coral.WithAlpha(0.6f));
            // The lashes start at the middle of the eye; the eye is painted over them afterwards
            // and hides their inner ends.
            for (const Vec2& lash : {Vec2{16, -58}, Vec2{38, -48}, Vec2{54, -28}})
                picture.Stroke(Contour::Line({eye, eye + lash}), Palette::Ink, 7);
            picture.Fill(Contour::Ellipse(eye, {44, 48}), Palette::Ink)
                .Fill(Contour::Ellipse(eye, {38, 41}), Colors::White);
            picture.Fill(Contour::Circle(eye + Vec2{-5, 7}, 27), Palette::Sky)
                .Fill(Contour::Circle(eye + Vec2{-5, 7}, 17), Palette::Ink);
            // The term with `side` cancels the mirroring, so both highlights lie 9 pixels to the
            // left of their iris, as if lit by one lamp: at x 52 beside 61, and at x -70 beside
            // -61.
            picture.Fill(Contour::Circle(eye + Vec2{-5 - 9 * side, -4}, 8), Colors::White).Restore();
        }
    });
}

} // namespace

Doll AddDoll(SceneObject& parent, const Placement& placement) {
    constexpr float KeyTurnSeconds = 5;
    // Static, so the geometry and the texture are made once and live on after a doll is removed.
    static const MeshPtr body = Body().Build();
    static const MeshPtr key = Key().Build();
    static const MeshPtr hair = Hair().Build();
    static const MeshPtr skull = Sphere(SkullRadius, 24).Paint(Porcelain).Build();
    static const TexturePtr face = FaceTexture();

    SceneObject& model = AddMesh(parent, "Doll", body, placement).Object();
    // At this height the body is about 0.38 in radius, so the shaft starts inside the back and
    // shows no open end.
    MeshRenderer& winder = AddMesh(model, "Key", key, {.at = {0, 1.66f, -0.3f}}, {.glow = 0.25f});
    // A full turn ends in the orientation it began with, so `Turn::Full` is needed to go the long
    // way round. The linear ease keeps the speed even where one loop meets the next.
    Tween::LocalRotation(winder.Object(), {0, 0, 360}, KeyTurnSeconds, Turn::Full)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever);
    winder.castsShadow = false;

    SceneObject& head = model.AddChild("Head", {.at = {0, 2, 0}});
    AddMesh(head, "Hair", hair);
    // The half turn brings the middle of the texture, where the face is painted, round to the
    // front.
    AddMesh(head, "Face", skull, {.at = SkullCenter, .turn = {0, 180, 0}}, {.texture = face, .glow = 0.45f});
    return {model, head, head.AddChild("Gaze", {.at = SkullCenter + Vec3{0, 0, SkullRadius}})};
}

} // namespace Art
