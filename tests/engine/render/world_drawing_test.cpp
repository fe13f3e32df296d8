/*
 * Draws small scenes offscreen and checks single pixels, draw counts and repaints. The fixture
 * hangs a camera and the drawn objects on one stage, in front of a sky of one colour, so a pixel
 * in that colour means that nothing visible was drawn there. ColorAt ties the two sides together:
 * it projects a world point through the camera and reads the picture at that place.
 */
#include "engine/camera/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/text/fonts.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace {

class WorldDrawing : public WorldTest {
protected:
    WorldDrawing() { Environment::Current().SetSky({Backdrop, Backdrop, Backdrop}); }

    MeshRenderer& AddSquare(const Placement& placement, Material material) {
        return stage.AddChild("square", placement).Add<MeshRenderer>(UnitSquare(), std::move(material));
    }

    Rgba ColorAt(const Bitmap& picture, Vec3 point) const {
        // Screen units become picture pixels by the ratio of the widths, used for both axes.
        const Vec2 pixel = Vec2{camera.WorldToScreen(point)} * (Offscreen::Width / Screen::Size.x);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static constexpr Rgba Backdrop{0, 0, 1};
    SceneObject& stage = Scene::Create("stage");
    // Needs stage, so it must stay declared after it.
    Camera& camera = stage.AddChild("camera").Add<Camera>();
};

TEST_F(WorldDrawing, PutsThingsWhereTheCameraSaysAndBlendsFromFarToNear) {
    // The nearer, half transparent square is added first, so blending in order of addition would
    // fail. Drawn last, it gives half green over red: (0.5, 0.5, 0).
    AddSquare({.at = {1, 2, 9}}, {.color = {0, 1, 0, 0.5f}, .shading = Shading::Unlit, .blend = Blend::Alpha});
    AddSquare({.at = {1, 2, 10}}, {.color = Colors::Red, .shading = Shading::Unlit});
    AddSquare({.at = {-1, 0, 10}, .turn = {0, 180, 0}}, {.color = Colors::Red, .shading = Shading::Unlit});
    AddSquare({.at = {0, -60, 200}, .scale = Vec3{20}}, {.color = Colors::Red, .shading = Shading::Unlit});
    const Bitmap picture = Offscreen::Screenshot();

    EXPECT_GT(camera.WorldToScreen({1, 2, 10}).x, Screen::Center.x);
    EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen({1, 2, 10})), IsNear(Vec3{1, 2, 10}));
    EXPECT_THAT(ColorAt(picture, {1, 2, 10}), LooksLike(Rgba{0.5f, 0.5f, 0}));
    EXPECT_THAT(ColorAt(picture, {-1, 0, 10}), LooksLike(Backdrop)) << "a back face is not drawn";
    EXPECT_THAT(ColorAt(picture, {0, -60, 200}), LooksLike(Backdrop)) << "lost in the fog";
}

TEST_F(WorldDrawing, MovesAShadowWithItsCaster) {
    // Light turned by 45 degrees shifts a shadow sideways as far as it travels in depth: from (-1,
    // 0, 10) to the wall at (1, 0, 12).
    stage.AddChild("sun", {.turn = {0, 45, 0}}).Add<Light>();
    AddSquare({.at = {0, 0, 12}, .scale = Vec3{20}}, {.color = {0.5f, 0.5f, 0.5f}}).castsShadow = false;
    SceneObject& caster = AddSquare({.at = {-1, 0, 10}}, {}).Object();

    const Bitmap before = Offscreen::Screenshot();
    caster.Translate({0, 2, 0});
    const Bitmap after = Offscreen::Screenshot();

    EXPECT_LT(ColorAt(before, {1, 0, 12}).r, ColorAt(before, {1, 2, 12}).r - 0.1f);
    // With the caster raised by 2, the dark and the lit point have changed places.
    EXPECT_LT(ColorAt(after, {1, 2, 12}).r, ColorAt(after, {1, 0, 12}).r - 0.1f);
}

TEST_F(WorldDrawing, FadesTheEdgesOfAShadowOverSeveralTexelsOfTheMap) {
    stage.AddChild("sun", {.turn = {0, 45, 0}}).Add<Light>();
    AddSquare({.at = {0, 0, 12}, .scale = Vec3{20}}, {.color = {0.5f, 0.5f, 0.5f}}).castsShadow = false;
    // Turned against the rows of the map, where an edge would show its steps.
    AddSquare({.at = {-1, 0, 10}, .turn = {0, 0, 20}, .scale = Vec3{2}}, {});
    const Bitmap picture = Offscreen::Screenshot();

    // The shadow is centred on x = 1 and reaches little more than one unit to either side on this
    // row, so 2.5 is in the light.
    const float lit = ColorAt(picture, {2.5f, 0, 12}).r;
    const float dark = ColorAt(picture, {1, 0, 12}).r;
    ASSERT_LT(dark, lit - 0.1f);
    // Along a row across the shadow: the pixels of its two edges that are neither lit nor dark.
    const int row = static_cast<int>(Vec2{camera.WorldToScreen({0, 0, 12})}.y * (Offscreen::Width / Screen::Size.x));
    int between = 0;
    for (int x = 0; x < Offscreen::Width; ++x) {
        const float r = picture.At(x, row).r;
        // Adds one for a pixel at least 0.03 away from both levels, which keeps small variations
        // of the flat areas out of the count.
        between += r > dark + 0.03f && r < lit - 0.03f;
    }
    // A map texel is some three pixels wide here: an edge that fades within one texel leaves about three.
    EXPECT_GE(between, 7);
}

TEST_F(WorldDrawing, DrawsAMeshOnceHoweverOftenItIsUsedAndSkipsWhatIsOutOfView) {
    // The empty scene is the baseline, so the checks below count just what the squares add.
    const FrameStats sky = Offscreen::DrawFrame();
    for (int index = 0; index < 20; ++index) {
        const float share = static_cast<float>(index) / 20;
        AddSquare({.at = {share, 0, 10}}, {.color = {share, 0, 0}});
        AddSquare({.at = {share, 0, -10}}, {});
    }
    const FrameStats stats = Offscreen::DrawFrame();
    // Twenty squares of different colours share a mesh and cost one call together. The twenty
    // behind the camera add neither calls nor triangles.
    EXPECT_EQ(stats.drawCalls, sky.drawCalls + 1);
    EXPECT_EQ(stats.triangles, sky.triangles + 20 * 2);
}

TEST_F(WorldDrawing, CarriesEachPartOfASkinnedMeshOnItsJoint) {
    Shape parts = UnitSquare()->Geometry();
    // The copy is taken before Add changes the shape, so the mesh holds the square twice, the
    // second time on joint 1.
    parts.Add(Shape{parts}.SetJoint(1));
    const std::vector<Ref<SceneObject>> joints{stage.AddChild("first", {.at = {0, 0, 10}}),
                                               stage.AddChild("second", {.at = {0, 3, 10}})};
    stage.Add<SkinnedRenderer>(parts.Build(), Material{.color = Colors::Red, .shading = Shading::Unlit}, joints, 4.0f);
    EXPECT_THAT(ColorAt(Offscreen::Screenshot(), {0, 3, 10}), LooksLike(Colors::Red));

    // Scaling the joint to nothing collapses the part it carries, while the other part must stay
    // as it was.
    joints[1]->SetLocalScale(0);
    const Bitmap picture = Offscreen::Screenshot();
    EXPECT_THAT(ColorAt(picture, {0, 3, 10}), LooksLike(Backdrop));
    EXPECT_THAT(ColorAt(picture, {0, 0, 10}), LooksLike(Colors::Red));
}

TEST_F(WorldDrawing, WritesTextWithItsOutlineEvenAtALowResolution) {
    Screen::SetResolution(Screen::Width / 2, Screen::Height / 2);
    auto& text = stage.AddChild("text", {.at = {0, 0, 10}}).Add<TextRenderer>("I", TextFormat{Font::Heading, 3});
    text.SetOutline(Colors::Red, 0.15f);
    const Bitmap picture = Offscreen::Screenshot();
    EXPECT_THAT(ColorAt(picture, {0, 0, 10}), LooksLike(Colors::White));
    // This point lies just beyond the end of the letter's stroke, where the outline alone is
    // drawn.
    EXPECT_THAT(ColorAt(picture, {0, 1.3f, 10}), LooksLike(Colors::Red));
}

TEST_F(WorldDrawing, LetsAPaintedTextureGoOnceDrawnAndPaintsItAgainWhenAsked) {
    int paintings = 0;
    const TexturePtr texture = PaintedTexture(8, 8, {}, [&](Picture& picture) {
        ++paintings;
        picture.Fill(Colors::Red);
    });
    AddSquare({.at = {0, 0, 10}, .scale = Vec3{2}}, {.texture = texture, .shading = Shading::Unlit});
    const Bitmap picture = Offscreen::Screenshot();
    EXPECT_THAT(ColorAt(picture, {0, 0, 10}), LooksLike(Colors::Red));
    EXPECT_EQ(paintings, 1);
    EXPECT_THAT(texture->Pixels().At(4, 4), LooksLike(Colors::Red));
    // Drawing released the painted pixels, so asking for them runs the painter a second time.
    EXPECT_EQ(paintings, 2);
}

TEST_F(WorldDrawing, ShowsAGlyphThatTheAtlasGainsAfterItWasDrawn) {
    auto& text = stage.AddChild("text", {.at = {0, 0, 10}}).Add<TextRenderer>("I", TextFormat{Font::Heading, 3});
    // Draws once with the atlas as it stands, so that the new glyph comes after the atlas was
    // first used.
    Offscreen::Screenshot();
    const int drawnRevision = Fonts::Atlas()->Revision();
    // A glyph that no other drawing asks of the atlas, which the process shares.
    text.SetText("×");
    const Bitmap picture = Offscreen::Screenshot();
    // Makes sure the atlas really changed; with a glyph it already held, the colours below would
    // prove nothing about the update.
    ASSERT_GT(Fonts::Atlas()->Revision(), drawnRevision);
    EXPECT_THAT(ColorAt(picture, {0, 0, 10}), LooksLike(Colors::White));
    // The arms of the glyph do not reach this point, so a solid block in its place would show
    // here.
    EXPECT_THAT(ColorAt(picture, {0.6f, 0.6f, 10}), LooksLike(Backdrop));
}

} // namespace
