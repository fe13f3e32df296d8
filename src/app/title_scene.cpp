/*
 * Lays out a title picture: a large doll far back, a player figure nearer the camera, and a canvas
 * with the heading and one button, whose click plays the confetti.
 */
#include "app/title_scene.hpp"

#include "art/doll.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "art/widgets.hpp"
#include "engine/camera/camera.hpp"

using namespace Art;

namespace App {

void TitleScene(SceneObject& root) {
    Environment::Current().SetSky(Props::DaySky());
    root.AddChild("Camera", {.at = {0, 3, -6}, .turn = {6, 0, 0}}).Add<Camera>();
    root.AddChild("Sun", {.turn = {50, -30, 0}}).Add<Light>();
    AddMesh(root, "Floor", Shapes::Ground({400, 400}, {60, 30}), {}, {.texture = Props::FloorBoards()});
    // Half a turn makes it face the camera, which stands on the negative z side; the figure is
    // turned likewise.
    AddDoll(root, {.at = {0, 0, 10}, .turn = {0, 180, 0}, .scale = Vec3{2}});
    AddFigure(root, {.outfit = Outfit::Player}, {.at = {0, 0, 1.5f}, .turn = {0, 180, 0}});
    // Kept by reference because the button below is bound to this very effect.
    ParticleSystem& confetti = AddEffect(root, Effects::Confetti(), {.at = {0, 0, 2}});

    SceneObject& screen = Widgets::AddCanvas(root, "Title", 0);
    Widgets::AddHeading(screen, "STANDSTILL", {{0, -220}, {980, 200}, Anchor::Top}, 170, Palette::Sunflower);
    Widgets::AddButton(screen, "HOORAY", {{0, 330}, Widgets::ButtonSize, Anchor::Bottom})
        .Clicked.Add(&confetti, &ParticleSystem::Play);
}

} // namespace App
