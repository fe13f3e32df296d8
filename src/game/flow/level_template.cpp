/*
 * Builds the camera, canvas and clock that level templates share, each added under the object
 * passed in.
 */
#include "game/flow/level_template.hpp"

#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "game/ui/level_hud.hpp"
#include "game/ui/screens_template.hpp"

namespace Game {

// Position and rotation are both local, so the camera keeps its aim relative to the parent
// wherever that is placed.
VirtualCamera& AddCamera(SceneObject& parent, Vec3 at, Vec3 towards, const Shot& shot) {
    return parent.AddChild("Camera", {.at = at}).SetLocalRotation(LookRotation(towards - at)).Add<VirtualCamera>(shot);
}

SceneObject& AddLevelHud(SceneObject& level) {
    SceneObject& hud = Widgets::AddCanvas(level, "Hud", SortingOrder::Level);
    hud.Add<LevelHud>();
    return hud;
}

Label& AddClock(SceneObject& hud) {
    return Widgets::AddBadge(hud, "", {{-185, -100}, {290, 96}, Anchor::TopRight}, Icons::Clock());
}

} // namespace Game
