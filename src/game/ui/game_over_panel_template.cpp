/*
 * Builds the game over screen and wires it to its panel. The helpers each add one part and record
 * its references in a shared `GameOverPanelValues`, which `Wire` passes on once it is full. Their
 * order matters, because the gauge and the claimed amount are built inside the group with the
 * video.
 */
#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "game/ui/currency_element.hpp"
#include "game/ui/game_over_panel.hpp"
#include "game/ui/screens_template.hpp"
#include "game/ui/victim_transition.hpp"

namespace Game {
namespace {

using namespace Widgets;

constexpr float GaugeWidth = 850;
// Shared by the earned badge of both groups and by the flying coins, so the coins set out from the
// amount.
const Spot EarnedSpot{{30, 960}, {380, 130}, Anchor::Bottom};
const Spot ClaimSpot{{0, 490}, {760, 200}, Anchor::Bottom};

void AddCoinBar(SceneObject& top, GameOverPanelValues& values) {
    const Spot spot{{-200, -100}, {300, 96}, Anchor::TopRight};
    Label& coins = AddBadge(top, "0", spot, Icons::Coin());
    // `AddBadge` returns the label; its parent is the whole badge, which is what slides and
    // shakes.
    SceneObject& bar = *coins.Object().Parent();
    Spot aside = spot;
    // One `SlidePixels` to the right, so a slide ends where the bar then settles.
    aside.at.x += 300;
    bar.Add<CurrencyElement>(
        CurrencyValues{coins, bar, AddRect(top, "Left", spot).Object(), AddRect(top, "Right", aside).Object()});
    values._currencyElement = bar;
}

void AddEmoji(SceneObject& screen, GameOverPanelValues& values) {
    SceneObject& area = AddRect(screen, "Emoji", {{0, 270}, {520, 520}}).Object();
    // The panel scales the area, while the level end helper is given this content. It must stay
    // the area's first child, since it is fetched with `Child(0)`.
    SceneObject& content = AddGroup(area, "Content");
    values._emojiArea = area;
    values._emojiBackground =
        AddPicture(content, Icons::Sunburst(), {.size = {900, 900}}, Palette::Sunflower.WithAlpha(0.8f)).Object();
    values._emojiImage = AddPicture(content, Icons::HappyFace(), Spot::Fill());
    values._victoryEmoji = Icons::HappyFace();
    values._defeatEmoji = Icons::SadFace();
}

void AddGauge(SceneObject& group, GameOverPanelValues& values) {
    constexpr std::array Fields{std::pair{2, Palette::Sky}, std::pair{3, Palette::Violet}, std::pair{5, Palette::Coral},
                                std::pair{3, Palette::Violet}, std::pair{2, Palette::Sky}};
    // 850 over five fields gives 170 each.
    constexpr float FieldWidth = GaugeWidth / Fields.size();
    SceneObject& area =
        AddPanel(group, {{0, 715}, {GaugeWidth + 30, 140}, Anchor::Bottom}, Palette::Cream, 44).Object();
    // Starts at the left edge, -425. Each field adds its width before it is placed, giving right
    // ends at -255, -85, 85, 255 and 425.
    float right = -GaugeWidth / 2;
    for (const auto& [multiplier, color] : Fields) {
        // The pivot at the right middle makes the field's position its right end, which
        // `ReadGauge` compares with the pointer.
        UiRect& field =
            AddRect(area, "Field", {{right += FieldWidth, 0}, {FieldWidth, 108}, Anchor::Center, {1, 0.5f}});
        AddImage(field.Object(), Spot::Fill({4, 0}), color, {.cornerRadius = 28});
        // Added from left to right, the order in which `ReadGauge` searches.
        values._multiplierFields.push_back(
            {field.Object(), AddHeading(field.Object(), "", Spot::Fill(), 74), multiplier});
    }
    AdGroup& parts = values._uiGroupWithAd;
    // The pointer swings between -395 and 395, 30 pixels short of either end of the gauge.
    const Vec2 end{GaugeWidth / 2 - 30, 95};
    parts.MultiplierArea = area;
    parts.MultiplierGaugeStartPos = AddRect(area, "Start", {{-end.x, end.y}});
    parts.MultiplierGaugeEndPos = AddRect(area, "End", {end});
    parts.MultiplierGauge = AddPicture(area, Icons::GaugePointer(), {.size = {110, 110}}).Rect();
}

void AddGroupParts(SceneObject& screen, NonAdGroup& parts, std::string name, TexturePtr claimIcon) {
    // Both groups start hidden; `Open` shows the one that matches `adsAvailable`.
    SceneObject& group = AddGroup(screen, std::move(name)).SetActive(false);
    Label& earned = AddBadge(group, "", EarnedSpot, Icons::Coin());
    // For the group with the video this assigns only the `NonAdGroup` base and leaves the gauge
    // references of `AdGroup` untouched.
    parts = {group, earned.Object().Parent(), earned,
             AddButton(group, "CLAIM", ClaimSpot, Palette::Sunflower, std::move(claimIcon))};
}

// Needs the claim button to exist already. The badge on it shows the multiplied amount as the
// gauge moves.
void AddClaimedAmount(GameOverPanelValues& values) {
    SceneObject& claim = values._uiGroupWithAd.ClaimButton->Object();
    claim.SetName(WatchButtonName);
    values._multipliedAmountText =
        AddBadge(claim, "", {{-70, -8}, {250, 90}, Anchor::TopRight}, Icons::Coin(), Palette::Coral);
    values._rewardedButton = claim.Add<RewardedButtonBehaviour>(RewardedButtonValues{._reason = "MultiplyReward"});
}

Ref<MovingCoinAnimator> AddFlyingCoins(SceneObject& screen) {
    constexpr int CoinCount = 9;
    SceneObject& flock = AddRect(screen, "Coins", EarnedSpot).Object();
    // The target belongs to the screen rather than the top area, so it stays put while that area
    // drops in.
    MovingCoinValues coins{._targetPosition =
                               AddRect(screen, "CoinTarget", {{-330, -100}, {}, Anchor::TopRight}).Object()};
    for (int index = 0; index < CoinCount; ++index)
        coins._coins.emplace_back(AddPicture(flock, Icons::Coin(), {.size = {120, 120}}).Object().SetActive(false));
    return flock.Add<MovingCoinAnimator>(coins);
}

} // namespace

void AddGameOverPanel(const NavigationRig& rig) {
    auto& panel = rig.AddScreen<GameOverPanel>(GameContentTypes::GameOverPanel);
    SceneObject& screen = panel.Object();
    Image& backdrop = AddBackdrop(screen);

    GameOverPanelValues values;
    AddEmoji(screen, values);
    // With the pivot on its top edge, a y of 600 lifts the whole area out of view, as `Unfold`
    // does before the drop.
    values._topArea = AddRect(screen, "Top", {{}, {0, 600}, Anchor::AlongTop, {0.5f, 1}});
    values._levelCompleteMessage = AddHeading(values._topArea->Object(), "", {{0, -370}, {980, 300}, Anchor::Top}, 136);
    AddCoinBar(values._topArea->Object(), values);
    AddGroupParts(screen, values._uiGroupWithNoAd, "WithoutVideo", {});
    // Must come before `AddGauge` and `AddClaimedAmount`, which use this group's main object and
    // claim button.
    AddGroupParts(screen, values._uiGroupWithAd, "WithVideo", Icons::Video());
    AddGauge(*values._uiGroupWithAd.GroupMainObject, values);
    AddClaimedAmount(values);
    values._rejectButton = AddTextButton(screen, "No thanks", {{0, 280}, {520, 140}, Anchor::Bottom});
    values._rejectButton->Object().SetName(DeclineButtonName);
    values._movingCoin = AddFlyingCoins(screen);
    // What `ApplyMultiplierSwitch` hides when the multiplier is off; the earned amount stays
    // visible.
    values._canBeHiddenObjects = {values._uiGroupWithAd.MultiplierArea, values._uiGroupWithAd.ClaimButton->Object(),
                                  values._rejectButton->Object()};

    screen.Add<VictimLevelEndUIHelper>(VictimLevelEndUIValues{{values._emojiArea->Child(0)}, backdrop, Colors::Clear});
    // Comes last, when every reference in `values` has been filled in.
    Wire(panel, values);
}

} // namespace Game
