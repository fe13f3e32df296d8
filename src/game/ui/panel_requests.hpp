/*
 * Names panels and defines the requests that open them. A request's constructor passes its content
 * type up to PanelParams, so code that opens a panel builds the matching struct and hands it to
 * the navigation. The outcome travels back through the actions stored in the request.
 */
#pragma once

#include "game/game.hpp"
#include "navigation/nav.hpp"

namespace Game::Scripts::Models::GameContentTypes {
// Screens are added under these names and looked up by the same ones, as InGamePanel::Find does,
// so both sides must use the constant.
inline constexpr const char* GameOverPanel = "GameOverPanel";
inline constexpr const char* InGamePanel = "InGamePanel";
inline constexpr const char* LoadingPanel = "LoadingPanel";
inline constexpr const char* SecondChancePanel = "SecondChancePanel";
inline constexpr const char* ChooseSidePanel = "ChooseSidePanel";
inline constexpr const char* GoldenCookiePanel = "GoldenCookiePanel";
} // namespace Game::Scripts::Models::GameContentTypes

namespace Game::Scripts::Views::Panels {

struct InGamePanelParams : PanelParams {
    InGamePanelParams() : PanelParams(GameContentTypes::InGamePanel) {}
};

struct ChooseSidePanelParams : PanelParams {
    ChooseSidePanelParams() : PanelParams(GameContentTypes::ChooseSidePanel) {}
};

struct GameOverPanelParams : PanelParams {
    GameOverPanelParams(bool isSuccess, int earnedCoin, Action onCompleted)
        : PanelParams(GameContentTypes::GameOverPanel), IsSuccess(isSuccess), EarnedCoin(earnedCoin),
          OnCompleted(std::move(onCompleted)) {}

    // Copies as the derived type, so that success, reward and action survive a copy made through a
    // base pointer.
    std::shared_ptr<PanelParams> CreateShallowCopy() const override {
        return std::make_shared<GameOverPanelParams>(*this);
    }

    bool IsSuccess;
    /// The base reward; -1 asks for a large random one.
    int EarnedCoin;
    Action OnCompleted;
};

/// The request for a panel that offers something for a rewarded video. Exactly one of the two actions runs.
struct OfferPanelParams : PanelParams {
    // The derived request supplies the content type; the actions are moved in.
    OfferPanelParams(std::string contentType, Action onAdWatched, Action onNoThanks)
        : PanelParams(std::move(contentType)), OnAdWatched(std::move(onAdWatched)), OnNoThanks(std::move(onNoThanks)) {}

    Action OnAdWatched;
    Action OnNoThanks;
};

struct SecondChancePanelParams : OfferPanelParams {
    SecondChancePanelParams(Action onAdWatched, Action onNoThanks)
        : OfferPanelParams(GameContentTypes::SecondChancePanel, std::move(onAdWatched), std::move(onNoThanks)) {}

    // The copy must stay a SecondChancePanelParams, since SecondChancePanel::Open ignores a
    // request that does not cast to it.
    std::shared_ptr<PanelParams> CreateShallowCopy() const override {
        return std::make_shared<SecondChancePanelParams>(*this);
    }
};

struct GoldenCookiePanelParams : OfferPanelParams {
    GoldenCookiePanelParams(Action onAdWatched, Action onNoThanks)
        : OfferPanelParams(GameContentTypes::GoldenCookiePanel, std::move(onAdWatched), std::move(onNoThanks)) {}

    std::shared_ptr<PanelParams> CreateShallowCopy() const override {
        return std::make_shared<GoldenCookiePanelParams>(*this);
    }
};

} // namespace Game::Scripts::Views::Panels
