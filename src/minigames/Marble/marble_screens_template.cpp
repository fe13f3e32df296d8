/*
 * Hangs the marble duel's throw display on the in-game panel and keeps it in the panel's ThrowUI
 * slot.
 */
#include "minigames/Marble/marble_screens_template.hpp"

#include "art/widgets.hpp"
#include "minigames/Marble/throw_ui_controller.hpp"

namespace Game {

void AddMarbleDisplay(SceneObject& panel, InGamePanelSlots& slots) {
    slots.ThrowUI =
        Widgets::AddGroup(panel, "ThrowUI").Add<Minigames::MarbleGame::Scripts::Controllers::ThrowUIController>();
}

} // namespace Game
