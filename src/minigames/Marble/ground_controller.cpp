/*
 * Polls the keyboard at each update and raises `PlayerWon` on key A.
 */
#include "minigames/Marble/ground_controller.hpp"

#include "engine/platform/input.hpp"

namespace MarbleGame::Scripts::Controllers {

void GroundController::OnUpdate() {
    if (Input::WasPressed(Key::A))
        PlayerWon.Raise();
}

} // namespace MarbleGame::Scripts::Controllers
