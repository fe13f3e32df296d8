#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

class DrawList;

/// Base of everything that is drawn in the world. It is drawn while it is running: disable it to hide it.
class Renderer : public Component {
public:
    explicit Renderer(Material material = {}) : material(std::move(material)) {}

    Material material;
    /// Only what is opaque casts one. The sun's shadows are redrawn only in frames in which a caster has moved, so
    /// keep this for scenery and for the few figures close to the camera; give a crowd a `BlobShadow` each.
    bool castsShadow = true;

    Rgba Color() const { return material.color; }
    void SetColor(Rgba color) { material.color = color; }

    virtual void Submit(DrawList& list) = 0;

protected:
    bool ShouldCastShadow() const { return castsShadow && material.blend == Blend::Opaque; }
    Mat4 PoseIn(const DrawList& list, bool facesCamera) const;
};

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh, Material material = {})
        : Renderer(std::move(material)), mesh(std::move(mesh)) {}

    MeshPtr mesh;

    void Submit(DrawList& list) override;
};

/// Draws a mesh of rigid parts, each carried by one joint, as one thing. A joint scaled to zero hides its part.
class SkinnedRenderer : public Renderer {
public:
    /// No part strays further than `reach` from the first joint, in that joint's own scale.
    SkinnedRenderer(MeshPtr mesh, Material material, std::vector<Ref<SceneObject>> joints, float reach)
        : Renderer(std::move(material)), mesh(std::move(mesh)), _joints(std::move(joints)), _reach(reach) {}

    MeshPtr mesh;

    void Submit(DrawList& list) override;

private:
    std::vector<Ref<SceneObject>> _joints;
    float _reach;
};

/// A flat, unlit picture, or a plain rectangle, in its object's xy plane and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(TexturePtr picture, Vec2 size = {1, 1}, Rgba color = {});

    Vec2 size;
    /// The point of the picture that sits on the object, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0.5f};
    bool facesCamera = false;

    /// How much of its width is shown, counted from the left: a bar.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    void Submit(DrawList& list) override;

private:
    float _fill = 1;
};

/// An unlit band of even width through points in the world, turned to the camera.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(Material material = {.shading = Shading::Unlit}, float width = 0.1f)
        : Renderer(std::move(material)), width(width) {}

    std::vector<Vec3> points;
    float width;

    void Submit(DrawList& list) override;

private:
    MeshPtr _band;
};

/// A soft dark spot on level ground under its object: the cheap shadow of something that moves.
class BlobShadow : public Renderer {
public:
    /// The ground is the height of `floor`, or the object's own height without one.
    explicit BlobShadow(float radius, Ref<SceneObject> floor = {});

    void Submit(DrawList& list) override;

private:
    float _radius;
    Ref<SceneObject> _floor;
};

} // namespace Engine
