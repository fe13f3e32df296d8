/*
 * Builds the stage on which a side is picked: two mirrored halves in different colours, merged
 * into one mesh, with a figure on each. `ChooseSideBehaviour` on the root runs the choice, and the
 * scenery hangs from that same root, which the behaviour destroys once a side is taken.
 */
#include "art/clips.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "game/flow/choose_side_behaviour.hpp"
#include "game/flow/level_template.hpp"

namespace Game {
namespace {

using namespace Shapes;

// `side` is -1 or 1 and multiplies only x, so the halves mirror each other across x = 0.
void AddHalf(Shape& stage, float side, Rgba color) {
    constexpr int Folds = 7;
    stage.Add(RoundedBox({6, 1, 16}, 0.05f), color.Lighter(0.35f), {.at = {3 * side, -0.5f, -3}});
    // Folds stand 0.6 apart, from 0.3 to 0.3 + 0.6 * 6 = 3.9. The innermost pair, at -0.3 and 0.3,
    // keeps the same spacing across the middle.
    for (int fold = 0; fold < Folds; ++fold)
        stage.Add(Cylinder(0.36f, 14, 0.1f, 12).PaintUpwards(color, color.Darker(0.25f)),
                  {.at = {(0.3f + 0.6f * static_cast<float>(fold)) * side, 6.9f, 4}});
    stage.Add(Cylinder(0.86f, 0.36f, 0.07f, 28), color.Darker(0.15f), {.at = {0.95f * side, 0.18f, 0}});
    // Its top is at 0.38 + 0.06 = 0.44, the height at which the figures are placed.
    stage.Add(Cylinder(0.76f, 0.12f, 0.04f, 28), Palette::Cream, {.at = {0.95f * side, 0.38f, 0}});
}

} // namespace

void ChooseSideTemplate(SceneObject& root) {
    using namespace Minigames::ChooseSide::Scripts;
    root.SetName("ChooseSide");
    root.Add<LightController>(LightValues{._isDefaultLightSettings = false, ._rotation = {38, -14, 0}});
    root.Add<ChooseSideBehaviour>(ChooseSideValues{{.shadowDistance = 14}});
    AddCamera(root, {0, 3.1f, -8.8f}, {0, 1.6f, 0}, {.lens = {.fieldOfView = 50}});

    Shape stage;
    AddHalf(stage, -1, Palette::Sky);
    AddHalf(stage, 1, Palette::Coral);
    stage.Add(RoundedBox({0.14f, 0.06f, 16}, 0.03f), Palette::Cream, {.at = {0, 0, -3}});
    stage.Add(Cylinder(0.09f, 14, 0.02f), Palette::Cream, {.at = {0, 6.9f, 3.7f}});
    stage.Add(Props::Bunting({-3.5f, 5, 3.4f}, {3.5f, 5, 3.4f}, 0.7f, 0.5f));
    AddMesh(root, "Stage", stage);

    const auto looping = [](const ClipPtr& clip) { return MakeGraph({{.states = {{"Loop", clip}}}}); };
    AddFigure(root, {.outfit = Outfit::Player, .face = Face::Happy, .graph = looping(Clips::Dance())},
              {.at = {-0.95f, 0.44f, 0}, .turn = {0, 168, 0}, .scale = Vec3{1.15f}});
    AddFigure(root, {.outfit = Outfit::Soldier, .graph = looping(Clips::Attention())},
              {.at = {0.95f, 0.44f, 0}, .turn = {0, 170, 0}, .scale = Vec3{1.15f}});
}

} // namespace Game
