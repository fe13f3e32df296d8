/*
 * Gives pointer clicks and direct calls the same check before `Clicked` is raised.
 */
#include "engine/ui/button.hpp"

namespace Engine {

void Button::Click() {
    if (IsRunning() && _isInteractable)
        Clicked.Raise();
}

} // namespace Engine
