/*
 * Puts a menu panel, a popup and an overlay on screen one after another, takes a screenshot at
 * each stage and compares the brightness of fixed spots. The spots lie on the panel and on the two
 * cards, so the comparison tells which layers the dim covers and whether it was laid on more than
 * once.
 */
#include "navigation/demo_screens.hpp"

#include "art/widgets.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/offscreen.hpp"
#include "navigation/navigation_rig.hpp"
#include "support/world.hpp"

#include <cstdlib>

using namespace ZephyrNavigation;
using namespace ZephyrNavigation::Demo;
namespace Widgets = Art::Widgets;
namespace Palette = Art::Palette;

namespace {

class DemoScreenDrawing : public WorldTest {
protected:
    DemoScreenDrawing() {
        Scene::Instantiate([this](SceneObject& root) {
            rig = BuildNavigationRig(root);
            SceneObject& menu = rig.AddScreen<MyPanel>(CommonContentTypes::MainMenuPanel).Object();
            Widgets::AddImage(menu, Spot::Fill(), Palette::Sky);
            Widgets::AddHeading(menu, "MAIN MENU", {{0, -260}, {900, 200}, Anchor::Top});
            Widgets::AddButton(menu, "PLAY", {{0, 420}, Widgets::ButtonSize, Anchor::Bottom});

            SceneObject& popup = rig.AddScreen<MyPopup>("Reward").Object();
            SceneObject& reward = Widgets::AddCard(popup, "MY POPUP", {.at = PopupCard, .size = {820, 620}});
            Widgets::AddText(reward, "Dims the panel behind it.", {{0, -60}, {700, 200}});

            SceneObject& overlay = rig.AddScreen<MyOverlay>("Note").Object();
            SceneObject& note = Widgets::AddCard(overlay, "MY OVERLAY", {.at = OverlayCard, .size = {760, 460}});
            Widgets::AddText(note, "Dims the popup too.", {{0, -40}, {640, 160}});
        });
        world.Step();
    }

    /// `offset` is from the middle of the screen.
    static Rgba Pixel(const Bitmap& shot, Vec2 offset) {
        // Takes the point as a share of the screen and scales it to the bitmap, so the shot need
        // not have the screen's size.
        const glm::ivec2 pixel = (Screen::Center + offset) / Screen::Size * Vec2{shot.width, shot.height};
        return shot.At(pixel.x, pixel.y);
    }

    // Runs from 0 to 3 for channels between 0 and 1; alpha is left out.
    static float Brightness(Rgba color) { return color.r + color.g + color.b; }

    /// Kept for a look when the variable names a folder.
    static Bitmap Shot(const std::string& name) {
        Bitmap shot = Offscreen::Screenshot();
        // Without the variable the shot is still taken and compared, but nothing is written.
        if (const char* folder = std::getenv("STANDSTILL_SHOTS"))
            shot.SavePng(std::filesystem::path{folder} / (name + ".png"));
        return shot;
    }

    // The cards must not overlap, or the popup's spot could be hidden. With a height of 620 this
    // one spans y from 70 to 690; the overlay, 460 high around -340, spans -570 to -110.
    static constexpr Vec2 PopupCard{0, 380};
    static constexpr Vec2 OverlayCard{0, -340};
    // Clear of any text or edge.
    static constexpr Vec2 PanelSpot{-480, 0};
    // 320 and 240 from the middle of a card whose half size is 410 by 310, so inside it but away
    // from the text.
    static constexpr Vec2 PopupSpot = PopupCard + Vec2{320, -240};
    static constexpr Vec2 OverlaySpot = OverlayCard + Vec2{300, -170};

    NavigationRig rig;
};

TEST_F(DemoScreenDrawing, DimAllButTheDialogInFront) {
    rig.panels->Open(CommonContentTypes::MainMenuPanel);
    world.Step();
    const Bitmap bare = Shot("menu");
    rig.popups->Register("Reward", NavigationType::Queue);
    // Lets the opening finish, so that no half-faded frame is compared.
    world.Advance(1s);
    const Bitmap withPopup = Shot("menu-popup");
    rig.overlays->Open("Note");
    world.Advance(1s);
    const Bitmap withOverlay = Shot("menu-popup-overlay");

    // One dim, whatever lies above it.
    EXPECT_LT(Brightness(Pixel(withPopup, PanelSpot)), 0.6f * Brightness(Pixel(bare, PanelSpot)));
    // A dim for each dialog would darken the panel a second time here.
    EXPECT_NEAR(Brightness(Pixel(withOverlay, PanelSpot)), Brightness(Pixel(withPopup, PanelSpot)), 0.02f);
    EXPECT_LT(Brightness(Pixel(withOverlay, PopupSpot)), 0.6f * Brightness(Pixel(withPopup, PopupSpot)));
    EXPECT_NEAR(Brightness(Pixel(withOverlay, OverlaySpot)), Brightness(Pixel(withPopup, PopupSpot)), 0.02f);
}

} // namespace
