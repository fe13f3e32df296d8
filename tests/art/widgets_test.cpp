/*
 * Lays a popup over a game screen and asks UiQuery what can be reached: the popup's own buttons,
 * but not the one behind its backdrop. It also checks that a long caption stays narrower than its
 * button.
 */
#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "engine/ui/ui_query.hpp"
#include "support/world.hpp"

using namespace Art;
using namespace Art::Widgets;

namespace {

using Widgetry = WorldTest;

TEST_F(Widgetry, APopupBlocksTheScreenBehindItAndKeepsItsCaptionsInside) {
    SceneObject& root = Scene::Create("Screens");
    // The popup is created before the game's canvas, so it is the higher number, 5 against 0, that
    // puts it in front.
    SceneObject& popup = AddCanvas(root, "Popup", 5);
    Button& behind = AddButton(AddCanvas(root, "Game", 0), "PLAY", {{0, -800}, ButtonSize});
    AddBackdrop(popup);
    SceneObject& card = AddCard(popup, "Title", {.size = {880, 900}});
    Button& claim = AddButton(card, "A CAPTION FAR TOO LONG TO FIT", {{}, ButtonSize}, Palette::Sky, Icons::Video());

    EXPECT_FALSE(UiQuery::IsReachable(behind.Object()));
    EXPECT_TRUE(UiQuery::IsReachable(claim.Object()));
    EXPECT_TRUE(UiQuery::IsReachable(AddCloseButton(card).Object()));
    const Ref<Label> caption = claim.Object().GetInChildren<Label>();
    EXPECT_TRUE(UiQuery::IsVisible(caption->Object()));
    EXPECT_LT(caption->Layout().bounds.Size().x, ButtonSize.x);
}

} // namespace
