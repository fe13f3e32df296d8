#include "engine/render/renderer.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_controller.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_door.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

using namespace Game::Minigames::BurnCoffinGame::Scripts;

/// The paint of a thing as the eye takes it in: the colour of its largest part, which is built first.
Rgba PaintOf(const SceneObject& thing) {
    const Ref<MeshRenderer> renderer = thing.GetInChildren<MeshRenderer>();
    return renderer ? renderer->mesh->Geometry().vertices.front().color : Rgba{};
}

/// Where the rug ends and the ovens begin.
constexpr float RugEndZ = 9.5f;

/// Drags each chest that still stands on the rug to the oven of its colour.
class BurnCoffinGamePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        seat.Wait(seat.whim.Float(0.4f, 0.8f));
        for (const Ref<Controllers::BurnCoffinGameCoffinController>& chest :
             Scene::FindAll<Controllers::BurnCoffinGameCoffinController>()) {
            const Ref<SceneObject> doorway = DoorwayFor(PaintOf(chest->Object()));
            const Vec3 at = chest->Object().Position();
            if (!doorway || !Seat::Sees(at) || at.z > RugEndZ)
                continue;
            seat.Shot(_moves == 0 ? "play" : "drag");
            seat.Press(Seat::ScreenOf(at));
            seat.DragTo(Seat::ScreenOf(doorway->Position()), seat.whim.Float(0.7f, 1.1f));
            seat.Wait(0.3f);
            seat.Release();
            seat.Wait(seat.whim.Float(1.2f, 1.6f));
            ++_moves;
        }
    }

    static Ref<SceneObject> DoorwayFor(Rgba paint) {
        for (const Ref<Behaviours::BurnCoffinGameDoorBehaviour>& door :
             Scene::FindAll<Behaviours::BurnCoffinGameDoorBehaviour>()) {
            if (PaintOf(door->Object()) == paint)
                return door->Object().Parent();
        }
        return {};
    }

    int _moves = 0;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeBurnCoffinGamePlayer() {
    return std::make_unique<BurnCoffinGamePlayer>();
}

} // namespace Playtest
