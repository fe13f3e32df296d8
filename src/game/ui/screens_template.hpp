#pragma once

#include "game/ui/in_game_panel.hpp"
#include "game/ui/offer_panel.hpp"
#include "navigation/navigation_rig.hpp"

namespace Game {

/// From back to front. The panels, popups and overlays lie between the hints and the cross-fade.
namespace SortingOrder {
inline constexpr int Input = 0;
inline constexpr int Level = 50;
inline constexpr int Hints = 60;
inline constexpr int Iris = 150;
inline constexpr int Crossfade = 190;
} // namespace SortingOrder

/// The names of the two buttons of every panel that offers a video, for scripted players.
inline constexpr const char* WatchButtonName = "Watch";
inline constexpr const char* DeclineButtonName = "Decline";

/// Adds the minigames' displays to the in-game panel's object, behind the panel's own parts.
using SlotTemplate = std::function<void(SceneObject& panel, InGamePanelSlots& slots)>;

void AddLoadingPanel(const NavigationRig& rig);
void AddInGamePanel(const NavigationRig& rig, const SlotTemplate& addSlots);
void AddSecondChancePanel(const NavigationRig& rig);
void AddGameOverPanel(const NavigationRig& rig);
void AddChooseSidePanel(const NavigationRig& rig);
void AddCrossfade(SceneObject& root);
void AddIris(SceneObject& root);
void AddConfetti(SceneObject& camera);

struct OfferLook {
    std::string title;
    TexturePtr picture;
    std::string explanation;
    std::string watchCaption;
    /// Sent with the video.
    std::string reason;
};

/// Lays an offer out on its panel and binds its buttons. Returns the one that declines.
Button& DressOffer(OfferPanel& panel, const OfferLook& look);

} // namespace Game
