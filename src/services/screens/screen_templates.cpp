/*
 * Builds each service screen in one pass: the rig adds the view, a card with its pictures, texts
 * and buttons goes under it, and the parts the view needs later are wired into it. AddNoticeCard
 * makes the card for every screen but the loading one, and AddDismissibleNotice builds on it for
 * the three that OK closes. Messages are placed from the card's top and main buttons from its
 * bottom, so the card's height sets the gap between them.
 */
#include "services/screens/screen_templates.hpp"

#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "engine/time/time.hpp"
#include "services/screens/idfa_authorization_overlay.hpp"
#include "services/screens/notices.hpp"
#include "services/screens/zep_button.hpp"

using namespace Art;
using namespace Art::Widgets;
using namespace ZephyrNavigation;

namespace Game::ZephyrTemplates::UI {
namespace {

constexpr float CardWidth = 900;
// Centred text keeps (900 - 760) / 2 = 70 units clear on each side of a notice card.
constexpr float TextWidth = 760;
const Spot MainButtonSpot{{0, 170}, ButtonSize, Anchor::Bottom};

/// Turns its object clockwise, whatever the game's speed.
class Spinner : public Behaviour {
    static constexpr float DegreesPerSecond = 300;

    void OnUpdate() override {
        // Real time runs on while the game's time scale is 0, so the picture still turns then. At
        // 60 frames a second one step is 300 / 60 = 5 degrees.
        Object().SetLocalRotation(Object().LocalRotation() * Euler({0, 0, -DegreesPerSecond * Time::RealDelta()}));
    }
};

/// What heads a card: a title, and a picture on a disc of the same colour.
struct Heading {
    std::string title;
    TexturePtr icon;
    Rgba color;
};

SceneObject& AddNoticeCard(DialogView& view, const Heading& heading, float height) {
    SceneObject& card = AddCard(view.Object(), heading.title, {{0, 40}, {CardWidth, height}}, heading.color);
    // The two pictures below are children of the disc, not of the card, so they follow it when its
    // spot changes.
    SceneObject& disc =
        AddImage(card, {{0, -320}, {380, 380}, Anchor::Top}, heading.color.Lighter(0.68f), {.cornerRadius = FullyRound})
            .Object();
    AddPicture(disc, Icons::Sunburst(), Spot::Fill(), Colors::White.WithAlpha(0.8f));
    AddPicture(disc, heading.icon, Spot::Fill({45, 45}));
    return card;
}

/// Below the picture.
Label& AddMessage(SceneObject& card, std::string text) {
    return AddText(card, std::move(text), {{0, -650}, {TextWidth, 220}, Anchor::Top});
}

Button& AddMainButton(SceneObject& card, const std::string& caption, const Spot& spot = MainButtonSpot) {
    Button& plain = AddButton(card, caption, spot);
    // Fetched before Remove, because the plain button must not be used after it. The object stays,
    // with what AddButton put on it, and gets a ZepButton in place of the plain one.
    SceneObject& object = plain.Object();
    plain.Remove();
    return object.Add<ZepButton>();
}

/// A message that both of its buttons dismiss. Returns the main button and the message.
std::pair<Button&, Label&> AddDismissibleNotice(DialogView& view, const Heading& heading, std::string text) {
    SceneObject& card = AddNoticeCard(view, heading, 1070);
    Wire(view, DialogValues{.CloseButton = AddCloseButton(card)});
    Button& ok = AddMainButton(card, "OK");
    // OK calls the view's own close handler, so a change to how the view closes covers this button
    // as well.
    ok.Clicked.Add(&view, &DialogView::CloseButtonClicked);
    return {ok, AddMessage(card, std::move(text))};
}

} // namespace

void AddUpdateRequiredPopup(const NavigationRig& rig) {
    auto& popup = rig.AddScreen<UpdateRequiredPopup>(CommonContentTypes::UpdateRequiredPopup);
    SceneObject& card = AddNoticeCard(popup, {"NEW VERSION", Icons::Update(), Palette::Violet}, 1070);
    AddMessage(card, "New toys have arrived!\nUpdate the game to play on.");
    // This layout wires no close button, and the handler opens the store page without closing the
    // popup.
    AddMainButton(card, "UPDATE").Clicked.Add(&popup, &UpdateRequiredPopup::OnOkButtonClicked);
}

void AddLoadingOverlay(const NavigationRig& rig) {
    auto& overlay = rig.AddScreen<LoadingOverlay>(CommonContentTypes::LoadingOverlay);
    SceneObject& card = AddCard(overlay.Object(), {}, {{0, 40}, {620, 620}});
    AddPicture(card, Icons::Spinner(), {{0, 70}, {340, 340}}, Palette::Violet).Object().Add<Spinner>();
    // A child of the card and not of the spinner, so it stays still while the picture around it
    // turns.
    AddPicture(card, Icons::Star(), {{0, 70}, {150, 150}});
    AddText(card, "Just a moment...", {{0, 130}, {520, 90}, Anchor::Bottom}, 60);
}

void AddNoInternetOverlay(const NavigationRig& rig) {
    AddDismissibleNotice(rig.AddScreen<NoInternetOverlay>(CommonContentTypes::NoInternetOverlay),
                         {"NO INTERNET", Icons::NoConnection(), Palette::Sky},
                         "Videos need a connection.\nYou can still play offline!");
}

void AddAdsNotReadyOverlay(const NavigationRig& rig) {
    AddDismissibleNotice(rig.AddScreen<AdsNotReadyOverlay>(AdContentTypes::AdsNotReadyOverlay),
                         {"NO VIDEO", Icons::Video(), Palette::Violet},
                         "No video is ready just now.\nPlease try again soon.");
}

void AddConsentOverlay(const NavigationRig& rig) {
    auto& overlay = rig.AddScreen<ConsentOverlay>(ConsentOverlay::Type);
    // The address becomes the link's id, which the overlay gets back from LinkAt when the words
    // are tapped. It must hold no double quote, which would end the id early.
    const auto link = [](const std::string& address, const std::string& words) {
        return "<link=\"" + address + "\"><u><color=#2F6FD6>" + words + "</color></u></link>";
    };
    // The pair holds references, so both names stand for the button and label in the scene, not
    // for copies.
    const auto [ok, text] =
        AddDismissibleNotice(overlay, {"YOUR PRIVACY", Icons::Padlock(), Palette::Sky},
                             "By playing you agree to our\n" + link("https://example.com/terms", "Terms of Use") +
                                 " and\n" + link("https://example.com/privacy", "Privacy Policy") + ".");
    // This is a second listener; closing hangs on the one that AddDismissibleNotice has already
    // added.
    ok.Clicked.Add(&overlay, &ConsentOverlay::OnOkButtonClicked);
    // Comes on top of the DialogValues wired with the notice. OnPointerClick asks this label for
    // the link under the pointer.
    Wire<ConsentOverlayValues>(overlay, {._linkText = text});
}

void AddIDFAAuthorizationOverlay(const NavigationRig& rig) {
    auto& overlay = rig.AddScreen<IDFAAuthorizationOverlay>(CommonContentTypes::IDFAAuthorizationOverlay);
    // The other notices are 1070 high; the extra 260 units make room for a second text and the
    // Later button.
    SceneObject& card = AddNoticeCard(overlay, {"YOUR ADS", Icons::HappyFace(), Palette::Violet}, 1330);
    const Spot allow{{0, 290}, ButtonSize, Anchor::Bottom};
    // Takes its place and anchor from the button's spot, so that moving the spot moves both.
    Image& glow = AddImage(card, {allow.at, allow.size + Vec2{70}, allow.anchor}, Palette::Sunflower,
                           {.cornerRadius = 90, .softness = 40});
    Wire<DialogValues>(overlay, {.CloseButton = AddCloseButton(card)});
    // A braced list is evaluated from left to right, so the children are created in the order
    // written here. Both texts start empty.
    Wire<IDFAAuthorizationOverlayValues>(
        overlay, {._headerText = AddMessage(card, {}),
                  ._descriptionText = AddText(card, {}, {{0, -815}, {TextWidth, 60}, Anchor::Top}, 42, Palette::Navy),
                  ._laterButton = AddTextButton(card, "Later", {{0, 110}, {400, 110}, Anchor::Bottom}, Palette::Ink),
                  ._allowButton = AddMainButton(card, "ALLOW", allow),
                  ._glowImage = glow});
}

} // namespace Game::ZephyrTemplates::UI
