/*
 * Builds the placeholder banner, interstitial and video out of coloured shapes and words. The
 * small Add helpers each place one child and return it, and AddBlocks and AddPoster combine them
 * into what the ads share. Positions are offsets from an anchor with y pointing up, and later
 * children lie over earlier ones, so the order of the calls is the order of the layers. The two
 * full-screen builders finish by handing their buttons and blocks to a FullScreenAd, which moves
 * them from then on.
 */
#include "sdk/ad_mediation/house_ad_templates.hpp"

#include "engine/ui/canvas.hpp"
#include "sdk/ad_mediation/full_screen_ad.hpp"

using namespace Engine;

namespace Sdk::HouseAds {
namespace {

// The full-screen order is the higher one, so such an ad also covers a banner that is on show.
constexpr int BannerOrder = 1000;
constexpr int FullScreenOrder = 1001;

constexpr Rgba Slate = Rgba::Hex(0x2B3358);
constexpr Rgba Paper = Rgba::Hex(0xFFFBF2);
constexpr Rgba Teal = Rgba::Hex(0x3CC2B4);
constexpr Rgba Lilac = Rgba::Hex(0x9A8CF2);
constexpr Rgba Peach = Rgba::Hex(0xFF8F70);
constexpr Rgba Butter = Rgba::Hex(0xFFD166);

SceneObject& AddRect(SceneObject& parent, const Spot& spot, std::string name = "Shape") {
    return UiRect::Place(parent.AddChild(std::move(name)), spot).Object();
}

Image& AddShape(SceneObject& parent, const Spot& spot, Rgba color, float cornerRadius = FullyRound) {
    return AddRect(parent, spot).Add<Image>(color, ImageStyle{.cornerRadius = cornerRadius});
}

Label& AddWords(SceneObject& parent, const Spot& spot, std::string text, Rgba color, TextFormat format) {
    return AddRect(parent, spot, "Words").Add<Label>(std::move(text), color, format);
}

/// A pill with a caption.
SceneObject& AddTag(SceneObject& parent, const Spot& spot, std::string text, Rgba color, Rgba textColor) {
    // The caption scales with the pill's height: a height of 80 gives a side margin of 24 and a
    // text size of 36.8.
    SceneObject& tag = AddShape(parent, spot, color).Object();
    AddWords(tag, Spot::Fill({spot.size.y * 0.3f, 0}), std::move(text), textColor,
             {.font = Font::Subheading, .size = spot.size.y * 0.46f, .letterSpacingEms = 0.04f});
    return tag;
}

Button& AddCloseButton(SceneObject& parent, const char* name, const Spot& spot, std::string caption, Rgba color) {
    SceneObject& button = AddTag(parent, spot, std::move(caption), color, Slate);
    button.SetName(name);
    return button.Add<Button>();
}

/// Three alphabet blocks in a row, about the middle of the parent.
std::vector<Ref<SceneObject>> AddBlocks(SceneObject& parent, float size) {
    struct Block {
        const char* letter;
        Rgba color;
        float place;
        float tiltDegrees;
    };
    std::vector<Ref<SceneObject>> blocks;
    // Places are in steps of 1.1 block sizes: at size 210 the blocks stand 231 apart, which leaves
    // gaps of 21 before they are tilted.
    for (const Block& block : {Block{"A", Peach, -1, 7}, Block{"B", Butter, 0, -4}, Block{"C", Teal, 1, 6}}) {
        const Spot spot{{block.place * size * 1.1f, 0}, Vec2{size}};
        // The body is the darker shade. The face laid over it is shorter and shifted up, so a dark
        // edge shows beneath it and the block looks thick.
        SceneObject& body = AddShape(parent, spot, block.color.Darker(0.14f), size * 0.22f).Object();
        AddShape(body, Spot::Fill({0, size * 0.04f}, {0, size * 0.04f}), block.color, size * 0.22f);
        AddWords(body, Spot::Fill({}, {0, size * 0.04f}), block.letter, Colors::White,
                 {.font = Font::Heading, .size = size * 0.72f});
        // The tilt is set on the body, so face and letter turn with it. FullScreenAd moves only
        // the position and leaves the tilt alone.
        blocks.emplace_back(body.SetLocalEuler({0, 0, block.tiltDegrees}));
    }
    return blocks;
}

/// What both full-screen ads show. Returns the blocks.
std::vector<Ref<SceneObject>> AddPoster(SceneObject& root, const char* name, Rgba color, std::string note) {
    root.SetName(name);
    UiRect::Place(root, Spot::Fill());
    root.Add<Canvas>(FullScreenOrder);
    // The backdrop fills the screen and takes presses, so that they do not reach what lies behind
    // the ad.
    AddRect(root, Spot::Fill())
        .Add<Image>(color, ImageStyle{.bottomTint = {0.62f, 0.66f, 0.82f}})
        .SetTakesPresses(true);
    for (const float size : {1500.0f, 1200.0f})
        AddShape(root, {{0, 300}, Vec2{size}}, Colors::White.WithAlpha(0.1f));
    AddShape(root, {{0, 300}, Vec2{900}}, Paper);
    // A faint shadow for the blocks to hop over: it reaches up to 140 + 22 = 162, and a resting
    // block's lower edge is at 270 - 105 = 165.
    AddShape(root, {{0, 140}, {660, 44}}, Slate.WithAlpha(0.1f));
    AddTag(root, {{250, -130}, {420, 80}, Anchor::TopLeft}, "PLACEHOLDER AD", Slate, Paper);
    AddWords(root, {{0, -370}, {940, 280}}, "Your ad could\nbe here", Colors::White,
             {.font = Font::Heading, .size = 130, .lineSpacingEms = 1.05f});
    AddWords(root, {{0, -570}, {940, 80}}, std::move(note), Colors::White, {.size = 52});
    // The blocks get a parent of their own because Hop writes their local height, from 0 upwards.
    // Directly on the root they would jump to the middle of the screen.
    return AddBlocks(AddRect(root, {{0, 270}, {}}, "Blocks"), 210);
}

const Spot FinalCloseSpot{{0, 330}, {680, 170}, Anchor::Bottom};

} // namespace

void BuildBanner(SceneObject& root, BannerPosition position) {
    const bool isOnTop = position == BannerPosition::TopCenter;
    root.SetName(BannerName);
    UiRect::Place(root, Spot::Fill());
    root.Add<Canvas>(BannerOrder);
    // The last pair puts the strip's own top or bottom edge on the screen's edge, so that its
    // whole height is visible.
    const Spot spot{{}, {0, BannerHeight}, isOnTop ? Anchor::AlongTop : Anchor::AlongBottom, {0.5f, isOnTop ? 1 : 0}};
    Image& paper = AddShape(root, spot, Paper, 0);
    paper.SetTakesPresses(true);
    SceneObject& strip = paper.Object();
    // This line takes up the top 6 pixels of the strip. The blocks and the tag sit 3 lower than
    // the middle to be centred in what remains.
    AddShape(strip, {{0, -3}, {0, 6}, Anchor::AlongTop}, Slate, 0);
    AddBlocks(AddRect(strip, {{170, -3}, {}, Anchor::Left}, "Blocks"), 80);
    AddWords(strip, {{90, 20}, {580, 60}}, "Your ad could be here", Slate,
             {.font = Font::Subheading, .size = 54, .align = Align::Left});
    AddWords(strip, {{90, -32}, {580, 44}}, "Placeholder banner", Slate.Lighter(0.3f),
             {.size = 36, .align = Align::Left});
    AddTag(strip, {{-85, -3}, {110, 70}, Anchor::Right}, "AD", Lilac, Colors::White);
}

void BuildInterstitial(SceneObject& root) {
    const auto blocks = AddPoster(root, InterstitialName, Lilac, "A short break between levels");
    // Without a play time or a playing object, the ad's ticks only make the blocks hop, and its
    // close button is there from the start.
    root.Add<FullScreenAd>(FullScreenAdValues{
        ._finalClose = AddCloseButton(root, FinalCloseName, FinalCloseSpot, "CLOSE", Butter), ._hoppers = blocks});
}

void BuildVideo(SceneObject& root, float seconds) {
    const auto blocks = AddPoster(root, VideoName, Teal.Darker(0.08f), "Watch to the end to earn your reward");
    Button& finalClose = AddCloseButton(root, FinalCloseName, FinalCloseSpot, "GET REWARD", Butter);
    // Hidden until FullScreenAd::Play finds the time used up and shows it.
    finalClose.Object().SetActive(false);

    // Holds everything that must vanish together at the end of the video: track, countdown,
    // progress and early close button. The final close button hangs on the root instead, or it
    // would vanish too.
    SceneObject& playing = AddRect(root, Spot::Fill(), "Playing");
    // Mirrors the placeholder tag on the left: 420 wide about a point 250 from the edge leaves a
    // margin of 40.
    const Spot corner{{-250, -130}, {420, 100}, Anchor::TopRight};
    SceneObject& track = AddShape(playing, {{0, 270}, {760, 48}, Anchor::Bottom}, Slate).Object();
    root.Add<FullScreenAd>(FullScreenAdValues{
        ._finalClose = finalClose,
        ._hoppers = blocks,
        ._playSeconds = seconds,
        ._whilePlaying = playing,
        ._earlyClose = AddCloseButton(playing, EarlyCloseName, corner, "Skip reward", Paper),
        ._countdown = AddWords(track, {{0, 100}, {760, 100}}, {}, Butter, {.font = Font::Heading, .size = 80}),
        ._progress = AddShape(track, Spot::Fill({8, 8}), Butter)});
}

} // namespace Sdk::HouseAds
