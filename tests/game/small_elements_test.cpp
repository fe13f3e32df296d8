/*
 * Covers small pieces of the game that need little or no scene: value helpers, the word of praise,
 * the kill counter and the colour gradient. The helpers are called directly. The others are built
 * in a scratch scene and then watched while the world's time is moved on by chosen amounts, so the
 * checks fall just before and just after the moments at which something should change.
 */
#include "engine/scene/scene.hpp"
#include "game/flow/bonus_area.hpp"
#include "game/flow/number_extensions.hpp"
#include "game/ui/color_extensions.hpp"
#include "game/ui/score_elements.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace Game::Scripts::Views::Elements;
using Game::Scripts::Models::BonusArea;
using Game::Scripts::Models::BonusType;
namespace ColorExtensions = Game::Scripts::Extensions::ColorExtensions;

namespace {

TEST(SmallHelpers, AreasIncludeTheirEndsAndClampsTakeTheirEdgesInEitherOrder) {
    const BonusArea area{-50, 50, BonusType::BallReward, 3};
    for (const float x : {-50.0f, 0.0f, 50.0f})
        EXPECT_TRUE(area.IsArrowInArea(x)) << x;
    for (const float x : {-50.5f, 50.5f})
        EXPECT_FALSE(area.IsArrowInArea(x)) << x;

    // The bounds come in falling order here, 5 and then 1, and 7 must still stop at 5 and -2 at 1.
    EXPECT_FLOAT_EQ(NumberExtensions::Clamp(7, 5, 1), 5);
    EXPECT_FLOAT_EQ(NumberExtensions::Clamp(-2, 5, 1), 1);
    EXPECT_FLOAT_EQ(NumberExtensions::Clamp(3, 1, 5), 3);
    EXPECT_EQ(ColorExtensions::Alpha(Colors::Red, 0.25f), Colors::Red.WithAlpha(0.25f));
}

using SmallElements = WorldTest;

TEST_F(SmallElements, AWordOfPraiseShowsForTwoSecondsUnlessTheNextOneCutsItShort) {
    Ref<SuccessWordsElement> words;
    Ref<Label> word;
    Scene::Instantiate([&](SceneObject& root) {
        word = root.AddChild("Word").Add<Label>();
        words = root.Add<SuccessWordsElement>(SuccessWordsValues{word});
    });
    world.Step();
    EXPECT_FALSE(word->Object().IsActive());

    int started = 0;
    std::vector<std::string> completed;
    words->ShootRandomWord({world, [&] { ++started; }}, {world, [&] { completed.push_back("first"); }});
    EXPECT_THAT((std::vector<std::string>{"Great", "Excellent", "Perfect", "Amazing", "VeryGood"}),
                testing::Contains(word->Text()));
    world.Advance(1s);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(word->Object().IsActive());
    // The second word starts at 1 s, while the first would have ended at 2 s. At 2.9 s the word
    // must still show, and at 3.1 s it is gone. The completion of the first word is dropped, so
    // the list holds just the second.
    words->ShootRandomWord({}, {world, [&] { completed.push_back("second"); }});
    world.Advance(1900ms);
    EXPECT_TRUE(word->Object().IsActive());
    world.Advance(200ms);
    EXPECT_THAT(completed, testing::ElementsAre("second"));
    EXPECT_FALSE(word->Object().IsActive());
}

TEST_F(SmallElements, TheKillCountStartsAtZeroWhenShownAndSettlesBackAfterAPunch) {
    Ref<KillCountElement> kills;
    Scene::Instantiate([&](SceneObject& root) {
        // A scale other than 1 shows that the punch returns to the scale the text had, and not to
        // a fixed 1. The label's "7" likewise has to be replaced by the counter's own zero.
        SceneObject& text = root.AddChild("Kills").SetLocalScale(2);
        kills = root.Add<KillCountElement>(KillCountValues{text.Add<Label>("7")});
    });
    world.Step();
    const Ref<Label> text = Scene::FindNamed("Kills")->Get<Label>();
    EXPECT_EQ(text->Text(), "0");
    kills->SetKillText(12);
    EXPECT_EQ(text->Text(), "12");

    kills->PunchScaleKillCounter(0.3f);
    // 40 ms lies inside the punch of 0.3 s, and 340 ms lies past its end.
    world.Advance(40ms);
    EXPECT_NE(text->Object().LocalScale(), Vec3{2});
    world.Advance(300ms);
    EXPECT_EQ(text->Object().LocalScale(), Vec3{2});
}

// Adds up the differences of red, green and blue and leaves alpha out. The small tolerance takes
// up the rounding of blended colours.
bool IsNear(Rgba one, Rgba other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < 1e-4f;
}

TEST_F(SmallElements, AGradientReachesEachColourAtItsShareOfTheDuration) {
    Ref<TextRenderer> label;
    Scene::Instantiate([&](SceneObject& root) { label = root.Add<TextRenderer>("10", TextFormat{}); });
    const ColorExtensions::Gradient gradient{{Colors::Red, 0}, {Colors::Green, 0.25f}, {Colors::White, 0.9f}};
    ColorExtensions::DOGradientColor(label, gradient, 2);
    EXPECT_EQ(label->Color(), Colors::Red) << "a first key at the start is taken at once";
    world.Advance(500ms);
    EXPECT_TRUE(IsNear(label->Color(), Colors::Green));
    // The last key takes what is left of the duration, and not its own share of it.
    world.Advance(1350ms);
    // This is 1.85 s in. A last stretch of its own share, (0.9 - 0.25) * 2 s = 1.3 s after green
    // at 0.5 s, would have ended at 1.8 s and be white by now. Taking what is left, it ends at 2
    // s.
    EXPECT_FALSE(IsNear(label->Color(), Colors::White));
    world.Advance(200ms);
    EXPECT_TRUE(IsNear(label->Color(), Colors::White));
}

} // namespace
