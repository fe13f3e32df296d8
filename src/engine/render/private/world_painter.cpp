/*
 * Paints the scene through the main camera, or clears to black without one. `Gather` fixes the
 * view and the light and collects what the renderers submit; the shadow map is drawn next, as lit
 * surfaces read it. Opaque surfaces, outlines, sky and see-through surfaces follow in that order,
 * sharing one depth buffer. Shaders are variants of one source, picked by feature bits and
 * compiled on first use. The passes rely on the GL state that `Paint` and the passes before them
 * leave, so a pass restores what it changes for itself.
 */
#include "engine/render/private/world_painter.hpp"

#include "engine/camera/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/private/world_shaders.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"

#include <tuple>

#include <fmt/format.h>

namespace Engine {
namespace {

// The position of each bit is its index into the names in `DefinesOf`, so the two lists must
// change together.
enum Feature : unsigned {
    Skinned = 1 << 0,
    Depth = 1 << 1,
    Outline = 1 << 2,
    Lit = 1 << 3,
    Shadowed = 1 << 4,
    Glossy = 1 << 5,
    Textured = 1 << 6,
    Glyphs = 1 << 7,
    Additive = 1 << 8,
    TwoSided = 1 << 9,
};

// `Lit | Textured` is 8 + 64 = 72 and gives the lines for `LIT` and `TEXTURED`.
std::string DefinesOf(unsigned features) {
    static constexpr std::array Names{"SKINNED", "DEPTH",    "OUTLINE", "LIT",      "SHADOWED",
                                      "GLOSSY",  "TEXTURED", "GLYPHS",  "ADDITIVE", "TWO_SIDED"};
    std::string defines;
    for (std::size_t bit = 0; bit < Names.size(); ++bit) {
        if (features >> bit & 1)
            defines += fmt::format("#define {}\n", Names[bit]);
    }
    return defines;
}

unsigned SkinOf(const Drawing& drawing) {
    return drawing.firstJoint >= 0 ? unsigned{Skinned} : 0;
}

std::uint64_t MeshOf(const Drawing& drawing) {
    return drawing.mesh->Serial();
}

/// Drawings with the same key can share a call.
auto BatchKeyOf(const Drawing& drawing) {
    // Gloss counts merely as present or absent, since that picks the shader; its amount travels
    // with each instance.
    const Material& material = *drawing.material;
    return std::tuple{MeshOf(drawing),    material.texture.get(), material.shading,  material.blend,
                      material.gloss > 0, material.isTwoSided,    material.takesFog, material.isAlwaysOnTop};
}

Vec3 Rgb(Rgba color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// Fog grows from 0 to 1 along this line: slope and offset, over the distance ahead of the camera.
Vec2 FogLine(const Material& material) {
    const Environment& environment = Environment::Current();
    if (!environment.hasFog || !material.takesFog)
        return {};
    // With fog from 20 to 120 the slope is 0.01 and the offset -0.2, so a distance of 70 gives
    // 0.5. The lower bound avoids a division by zero when both ends meet.
    const float slope = 1 / std::max(environment.sky.fogEnd - environment.sky.fogStart, 0.01f);
    return {slope, -environment.sky.fogStart * slope};
}

} // namespace

WorldPainter::WorldPainter() : _sky(WorldShaders::SkyVertex, WorldShaders::SkyFragment) {}

void WorldPainter::Paint(const RenderTarget& target) {
    const auto clear = [&](GLbitfield buffers) {
        target.Bind();
        glClear(buffers | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    };
    // Clearing obeys the depth mask, so it must be on before any depth buffer is cleared.
    glDepthMask(GL_TRUE);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        return clear(GL_COLOR_BUFFER_BIT);
    }

    ++_frame;
    DrawList& list = Gather(*camera);
    _batcher.UploadJoints(list.Joints());
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    PaintShadows(list);

    // Binds the target again, as the shadow pass may have left its own framebuffer and viewport.
    // Colour is not cleared, because the sky is painted later.
    clear(0);
    std::vector<Drawing>& seen = list.Seen();
    // The result is the second part, the see-through drawings; the opaque ones lie before its
    // beginning.
    const auto seeThrough =
        std::ranges::stable_partition(seen, [](const Drawing& one) { return one.material->blend == Blend::Opaque; });
    const std::span opaque{seen.begin(), seeThrough.begin()};
    PaintOpaque(opaque);
    PaintOutlines(opaque);
    PaintSky();
    PaintSeeThrough(seeThrough);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// The shadow map is aimed before the list is started, because the list takes its projection.
// Without a running sun the light is zero and the rotation is a mere placeholder.
DrawList& WorldPainter::Gather(const Camera& camera) {
    // How much of a sun of intensity 1 reaches a surface that faces it.
    constexpr float SunShare = 0.56f;
    const Ref<Light> sun = Scene::Find<Light>();
    const bool isShining = sun && sun->IsRunning();
    const Quat sunRotation = isShining ? sun->Object().Rotation() : Quat{};
    const float shadowDistance = Environment::Current().sky.shadowDistance;
    _view = {.viewProjection = camera.ViewProjection(),
             .eye = camera.Object().Position(),
             .toSun = sunRotation * -Axis::Forward,
             .sunLight = isShining ? Rgb(sun->Color()) * sun->Intensity() * SunShare : Vec3{},
             .hasShadows = isShining && shadowDistance > 0};
    _shadowMap.Aim(camera, sunRotation, shadowDistance);

    if (_list)
        _list->Restart(camera, _shadowMap.ViewProjection());
    else
        _list.emplace(camera, _shadowMap.ViewProjection());
    for (const Ref<Renderer>& renderer : Scene::Every<Renderer>()) {
        if (renderer->IsRunning())
            renderer->Submit(*_list);
    }
    // Known only after the renderers have submitted. Without casters the shadow pass is skipped
    // and `FeaturesOf` picks shaders that do not read the map.
    _view.hasShadows = _view.hasShadows && !_list->Casters().empty();
    return *_list;
}

void WorldPainter::PaintShadows(DrawList& list) {
    if (!_view.hasShadows)
        return;
    // Sorting by mesh gathers equal meshes into one run. Being stable, it also repeats the order
    // of an unchanged scene, which `BeginIfStale` needs to recognise it.
    std::ranges::stable_sort(list.Casters(), {}, MeshOf);
    if (_shadowMap.BeginIfStale(list, list.Casters())) {
        ForEachRun(list.Casters(), MeshOf, [&](std::span<const Drawing> run) {
            Switch(GL_CULL_FACE, !run.front().material->isTwoSided);
            Use(Depth | SkinOf(run.front()));
            _batcher.Draw(run);
        });
    }
    // Needed even when the map was not redrawn, as the surfaces sample it from this unit.
    _shadowMap.BindForReading();
}

void WorldPainter::PaintOpaque(std::span<Drawing> drawings) {
    // Small things before the floors and walls behind them, and near before far: hidden pixels are then never shaded.
    std::ranges::stable_sort(drawings, {}, [](const Drawing& drawing) {
        // The batch key stands before the depth, so that near before far holds within a batch
        // without splitting it into more calls.
        return std::tuple{glm::length(drawing.mesh->HalfSize()), BatchKeyOf(drawing), drawing.depth};
    });
    PaintSurfaces(drawings);
}

void WorldPainter::PaintOutlines(std::span<const Drawing> drawings) {
    std::vector<Drawing> outlined;
    std::ranges::copy_if(drawings, std::back_inserter(outlined),
                         [](const Drawing& drawing) { return drawing.material->outlineWidth > 0; });
    // An outline is the back of the mesh, swollen.
    glEnable(GL_CULL_FACE);
    // Dropping the front faces leaves the swollen back visible around the mesh, where the depth
    // test lets it through. Culling goes back to `GL_BACK` afterwards, which the other passes
    // count on.
    glCullFace(GL_FRONT);
    ForEachRun(outlined, MeshOf, [&](std::span<const Drawing> run) {
        Use(Outline | SkinOf(run.front())).Set("fogLine", FogLine(*run.front().material));
        _batcher.Draw(run, Batcher::Look::Outline);
    });
    glCullFace(GL_BACK);
}

void WorldPainter::PaintSky() {
    constexpr int Rows = 24;
    const Sky& sky = Environment::Current().sky;
    _sky.Use();
    _sky.Set("clipToWorld", glm::inverse(_view.viewProjection));
    _sky.Set("eye", _view.eye);
    _sky.Set("zenith", Rgb(sky.zenith));
    _sky.Set("horizon", Rgb(sky.horizon));
    _sky.Set("nadir", Rgb(sky.nadir));
    _sky.Set("rows", float{Rows});
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_noVertices);
    // No vertex buffer is read, so the shader has the vertex index to work from. A strip of 24
    // rows takes 2 * 24 + 2 = 50 vertices and makes 48 triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * Rows + 2);
    Gl::CountDraw(2 * Rows);
}

void WorldPainter::PaintSeeThrough(std::span<Drawing> drawings) {
    // Drawings that are always on top come last, then a higher `order` wins, then the nearer one:
    // depths 3 and 8 sort as -8, -3, so the farther is painted first and the nearer blends over
    // it.
    std::ranges::stable_sort(drawings, {}, [](const Drawing& drawing) {
        return std::tuple{drawing.material->isAlwaysOnTop, drawing.material->order, -drawing.depth};
    });
    // See-through surfaces still test against the opaque depth but leave none of their own, or one
    // would cut holes into another painted after it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha. A source alpha of 0 keeps all of what
    // lies behind and adds the colour to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What lies flat on a surface wins over it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    PaintSurfaces(drawings);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Culling and the depth test are set anew for each run, so one material's choice does not carry
// over to the next.
void WorldPainter::PaintSurfaces(std::span<const Drawing> drawings) {
    ForEachRun(drawings, BatchKeyOf, [&](std::span<const Drawing> run) {
        const Material& material = *run.front().material;
        Use(FeaturesOf(run.front())).Set("fogLine", FogLine(material));
        if (material.texture)
            Gl::Bind(*material.texture);
        Switch(GL_CULL_FACE, !material.isTwoSided);
        Switch(GL_DEPTH_TEST, !material.isAlwaysOnTop || material.blend == Blend::Opaque);
        // Outlines go first, or that of one letter would cover its neighbour.
        if (material.shading == Shading::Glyphs && material.outlineWidth > 0)
            _batcher.Draw(run, Batcher::Look::Outline);
        _batcher.Draw(run);
    });
}

// Features that matter to lighting are dropped for unlit materials, which saves compiling variants
// that would differ in nothing but their defines.
WorldPainter::Features WorldPainter::FeaturesOf(const Drawing& drawing) const {
    const Material& material = *drawing.material;
    const bool isLit = material.shading == Shading::Lit;
    const auto when = [](bool isWanted, Feature feature) { return isWanted ? unsigned{feature} : 0; };
    return SkinOf(drawing) | when(isLit, Lit) | when(isLit && _view.hasShadows, Shadowed) |
           when(isLit && material.gloss > 0, Glossy) | when(isLit && material.isTwoSided, TwoSided) |
           when(material.texture != nullptr, Textured) | when(material.shading == Shading::Glyphs, Glyphs) |
           when(material.blend == Blend::Additive, Additive);
}

// Returns the program already in use, so the caller can set further uniforms at once.
const Gl::Program& WorldPainter::Use(Features features) {
    auto found = _variants.find(features);
    if (found == _variants.end()) {
        const Gl::Program program{WorldShaders::SurfaceVertex, WorldShaders::SurfaceFragment, DefinesOf(features)};
        found = _variants.emplace(features, program).first;
    }
    Variant& variant = found->second;
    variant.program.Use();
    // Stores the current frame and compares the one stored before. Uniforms stay with their
    // program, so the shared ones are set on its first use in a frame and skipped until `_frame`
    // moves on.
    if (std::exchange(variant.setUpForFrame, _frame) != _frame)
        SetFrameUniforms(variant.program, features);
    return variant.program;
}

void WorldPainter::SetFrameUniforms(const Gl::Program& program, Features features) const {
    const Environment& environment = Environment::Current();
    // The depth pass looks from the sun, the other passes from the camera.
    program.Set("viewProjection", features & Depth ? _shadowMap.ViewProjection() : _view.viewProjection);
    program.Set("sunViewProjection", _shadowMap.ViewProjection());
    program.Set("shadowTexel", _shadowMap.TexelSize());
    program.Set("shadowMap", ShadowMap::TextureUnit);
    program.Set("shadowMapStep", 1.0f / ShadowMap::Size);
    program.Set("joints", Batcher::JointTextureUnit);
    program.Set("eye", _view.eye);
    program.Set("toSun", _view.toSun);
    program.Set("sunLight", _view.sunLight);
    program.Set("lightFromAbove", Rgb(environment.sky.lightFromAbove));
    program.Set("lightFromBelow", Rgb(environment.sky.lightFromBelow));
    program.Set("fogColor", Rgb(environment.fogColor));
    // Clip space spans 2 units, from -1 to 1, across the screen: at 1000 pixels wide, one pixel is
    // 0.002.
    program.Set("clipPerPixel", 2.0f / Screen::Size);
}

} // namespace Engine
