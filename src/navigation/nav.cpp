/*
 * Looks up the scene's managers on demand and decides what the escape button does. Closing a popup
 * does not use up the press: the same press goes on to the active panel, if there is one.
 */
#include "navigation/nav.hpp"

#include "engine/application.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace ZephyrNavigation {

namespace {

constexpr std::chrono::milliseconds DoublePressTime{1000};

template <class Manager>
Ref<Manager> Cached() {
    static Ref<Manager> manager;
    // An empty result is not kept: the next call searches the scene again.
    if (!manager)
        manager = Scene::Find<Manager>();
    return manager;
}

} // namespace

Ref<PanelManager> Nav::Panel() {
    return Cached<ZephyrNavigation::PanelManager>();
}

Ref<PopupManager> Nav::Popup() {
    return Cached<ZephyrNavigation::PopupManager>();
}

Ref<OverlayManager> Nav::Overlay() {
    return Cached<ZephyrNavigation::OverlayManager>();
}

void Nav::HandleEscapeButton() {
    static PerRun<std::optional<std::chrono::system_clock::time_point>> lastQuitRequested;
    if (const auto popup = Popup()->ActivePopupView(); popup && popup->CloseButton)
        Popup()->Close();
    if (!Panel()->ActiveView())
        return;
    // Away from the main menu a press only changes the panel and leaves the quit timer alone. In
    // the menu, presses 600 ms apart quit, while after 1000 ms or more the later press starts a
    // new wait.
    if (!Panel()->CompareActiveContentType(CommonContentTypes::MainMenuPanel))
        Panel()->ChangePanel(CommonContentTypes::MainMenuPanel);
    else if (*lastQuitRequested && Time::UtcNow() - **lastQuitRequested < DoublePressTime)
        Application::Quit();
    else
        *lastQuitRequested = Time::UtcNow();
}

} // namespace ZephyrNavigation
