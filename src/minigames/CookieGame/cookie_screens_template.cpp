/*
 * Builds the cookie game's two pieces of interface: the display on the in-game panel and the
 * screen of the golden cookie offer. Their pictures are painted in code the first time they are
 * asked for and kept in statics from then on. The display hands its images to UICookieGame, and
 * the offer's decline button is wired into CookieRewardedPanel.
 */
#include "minigames/CookieGame/cookie_screens_template.hpp"

#include "art/widgets.hpp"
#include "engine/render/picture.hpp"
#include "game/ui/screens_template.hpp"
#include "minigames/CookieGame/cookie_rewarded_panel.hpp"
#include "minigames/CookieGame/ui_cookie_game.hpp"

namespace Game {
namespace {

using namespace Widgets;
using Minigames::CookieGame::Scripts::UICookieGame;
using Minigames::CookieGame::Scripts::UICookieGameValues;

/// Red at the edges of the screen, with a warning sign under the day counter.
TexturePtr WarningPicture() {
    constexpr int Width = 540;
    constexpr int Height = 1170;
    static const TexturePtr picture = PaintedTexture(Width, Height, {}, [](Picture& canvas) {
        const Vec2 middle{Width / 2.0f, Height / 2.0f};
        // The glow reaches full strength 585 pixels from the middle and is clear up to 0.62 of
        // that, about 363. The inner stop is the same red at zero alpha, so the fade does not pass
        // through another hue.
        canvas.Fill(Brush::Radial(middle, Height * 0.5f, Colors::Clear, Palette::Stop)
                        .Through(0.62f, Palette::Stop.WithAlpha(0)));
        const Vec2 sign{Width / 2.0f, 250};
        const Contour triangle =
            Contour::Polygon({sign + Vec2{0, -88}, sign + Vec2{100, 80}, sign + Vec2{-100, 80}}, 18);
        canvas.Fill(triangle, Palette::Stop).Stroke(triangle, Colors::White, 12);
        // Here y grows downwards: the bar runs from 36 above the sign's middle to 32 below it, and
        // the dot from 42 to 66 below.
        canvas.Fill(Contour::Rectangle(sign + Vec2{-10, -36}, {20, 68}, 10), Colors::White)
            .Fill(Contour::Circle(sign + Vec2{0, 54}, 12), Colors::White);
    });
    return picture;
}

/// A golden biscuit with a stamped star, for the offer.
TexturePtr GoldenCookiePicture() {
    constexpr int Side = 256;
    static const TexturePtr picture = PaintedTexture(Side, Side, {}, [](Picture& canvas) {
        const Vec2 middle{Side / 2.0f};
        const Contour biscuit = Contour::Circle(middle, 110);
        canvas.Fill(biscuit, Brush::Radial(middle - Vec2{30}, 150, Rgba::Hex(0xFFE58A), Rgba::Hex(0xE89B1C)))
            .Stroke(biscuit, Rgba::Hex(0x8A4B1E), 8);
        const Contour star = Contour::Star(middle, 5, 68, 32, 6);
        canvas.Fill(star, Rgba::Hex(0xFFD45A)).Stroke(star, Rgba::Hex(0x9A5A22), 6);
        for (const Vec2& glint : {Vec2{60, 70}, Vec2{196, 92}, Vec2{176, 196}})
            canvas.Fill(Contour::Star(glint, 4, 18, 5), Colors::White);
    });
    return picture;
}

} // namespace

void AddCookieGameDisplay(SceneObject& panel, InGamePanelSlots& slots) {
    SceneObject& display = AddGroup(panel, "CookieUI");
    Image& fade = AddImage(display, {{0, 0}, {0, 460}, Anchor::AlongTop, {0.5f, 1}}, Palette::Ink.WithAlpha(0.28f),
                           {.bottomTint = Colors::Clear});
    Image& warning = AddPicture(display, WarningPicture(), Spot::Fill(), Colors::White.WithAlpha(0));
    // The picture is stretched to whatever shape the screen has, so the red keeps to its edges.
    warning.EditStyle().keepsAspect = false;
    warning.Object().SetName("PressWarning");

    UiRect& meter = AddRect(display, "LickMeter", {{0, -300}, {960, 140}, Anchor::Top});
    AddHeading(meter.Object(), "LICK", {{-345, 0}, {250, 120}}, 96, Palette::Sunflower);
    Image& fill = AddProgressBar(meter.Object(), {{130, 0}, {640, 92}}, Rgba::Hex(0xFF8FA8));

    // Added after the others, so that it lies over the meter and the warning when it darkens.
    Image& defeat = AddImage(display, Spot::Fill(), Colors::Black.WithAlpha(0));
    slots.CookieUI = display.Add<UICookieGame>(UICookieGameValues{meter.Object(), fill, warning, defeat, fade});
}

void AddGoldenCookiePanel(const NavigationRig& rig) {
    auto& panel = rig.AddScreen<CookieRewardedPanel>(GameContentTypes::GoldenCookiePanel);
    Button& decline = DressOffer(panel, {"GOLDEN\nCOOKIE", GoldenCookiePicture(),
                                         "Watch a short video, and your cookie comes out of the golden tin.",
                                         "GOLDEN TIN", "GoldenCookie"});
    // Open hides this button, so it has to be wired before the panel is first shown.
    Wire(panel, CookieRewardedPanelValues{decline.Object()});
}

} // namespace Game
