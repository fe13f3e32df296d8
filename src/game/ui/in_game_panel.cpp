/*
 * Sets the day label before the base opens the panel, and clears IsSuccess only after the base has
 * opened the loading panel.
 */
#include "game/ui/in_game_panel.hpp"

#include "game/flow/player_data.hpp"

namespace Game::Scripts::Views::Panels {

void InGamePanel::Open(const std::shared_ptr<PanelParams>& request) {
    _levelText->SetText(fmt::format("DAY {}", PlayerData::Instance().PlayerLevel()));
    PanelView::Open(request);
}

void LoadingPanel::Open(const std::shared_ptr<PanelParams>& request) {
    PanelView::Open(request);
    IsSuccess = false;
}

} // namespace Game::Scripts::Views::Panels
