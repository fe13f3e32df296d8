#pragma once

#include "art/faces.hpp"
#include "art/outfits.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/renderer.hpp"

#include <optional>

namespace Art {

enum class FigureShadow {
    Blob, ///< A soft spot at the height of the figure's feet: for crowds.
    Sun,  ///< Its true shadow: for the few that are close.
    None,
};

struct FigureLook {
    Outfit outfit = Outfit::Contestant;
    /// Without one, the colour that goes with the outfit.
    std::optional<Rgba> color;
    std::optional<Face> face;
    /// Without one, the figure idles.
    AnimatorGraphPtr graph;
    FigureShadow shadow = FigureShadow::Sun;
    /// Saves time in a large crowd, where nobody would see the pompoms swing.
    bool hasStiffTuft = false;
};

/// The parts of a figure that a template wires up.
struct Figure {
    /// Carries the animator and the renderer.
    Ref<SceneObject> model;
    /// Between the model and the hips; nothing else moves it.
    Ref<SceneObject> rig;
    Ref<Animator> animator;
    Ref<SkinnedRenderer> body;
    std::vector<Ref<SceneObject>> joints;

    SceneObject& operator[](Bone bone) const { return *joints[static_cast<std::size_t>(bone)]; }
};

/// Makes a figure of `model` itself.
Figure MakeFigure(SceneObject& model, const FigureLook& look = {});
/// Makes a figure of a new child.
Figure AddFigure(SceneObject& parent, const FigureLook& look = {}, const Placement& placement = {});

/// A guard who stands to attention until the trigger "Attack2", then aims for `aimSeconds`, fires once as the aim
/// ends, and holds his aim.
AnimatorGraphPtr AimAndFireGraph(float aimSeconds);

/// The colours of the contestants' jerseys, going round; none is the player's.
Rgba JerseyColor(int index);
/// What the fallen look like: bare grey wood.
Material FallenMaterial();
/// What the player looks like when fallen: dizzy, but still in sunflower and lit from within a little, so that it is
/// found at a glance among the grey, under a red light too.
Material FallenPlayerMaterial();

struct RagdollLayout {
    int layer = 0;
    LayerMask meets = AllLayers;
    bool areCollidersEnabled = true;
    /// A limb of this weight is light enough to be thrown by a small impulse; the whole figure is 16 of them.
    float limbKilograms = 1;
};

/// Gives the hips, spine, head and the two halves of each limb a kinematic body, a collider and a joint. To let the
/// figure fall, disable its animator and set every body free.
void AddRagdoll(const Figure& figure, const RagdollLayout& layout = {});

} // namespace Art
