#pragma once

namespace Game::ZephyrTemplates::UI::Common::Scripts::Controllers {

/// Opens the update popup and the consent pre-prompt when the services ask for them.
class CommonUiController {
public:
    /// A load-time hook, for before the scene.
    static void Initialize();

private:
    static void OnUpdateRequired();
    static void OnAuthorizationInitiated(bool openedAtStart, bool isInitial);
    static void OpenPrePrompt();

    // Of the latest request for consent.
    static inline bool _openedAtStart = false;
    static inline bool _isInitial = false;
};

} // namespace Game::ZephyrTemplates::UI::Common::Scripts::Controllers
