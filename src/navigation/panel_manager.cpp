/*
 * Keeps one panel active at a time: opening is refused while there is one, and a change closes it
 * before the next is opened. The manager looks up and prepares the view, then hands it the request
 * through `OpenPanel`.
 */
#include "navigation/panel_manager.hpp"

namespace ZephyrNavigation {

Ref<PanelView> PanelManager::GetPanelView(const std::string& type) const {
    // Checked here so that the exception names the missing type.
    if (!Definitions().contains(type))
        throw std::invalid_argument("Content type " + type + " is not defined as a panel!");
    return Definitions().at(type).As<PanelView>();
}

Ref<PanelView> PanelManager::Open(const std::shared_ptr<PanelParams>& request) {
    if (ActiveView()) {
        _log.Error(ActiveParams()->ContentType + " is ALREADY opened. Close it or use ChangePanel");
        return {};
    }
    if (request)
        _log.Debug("Opening Panel: " + request->ContentType);
    const auto panel = Initialize(request).As<PanelView>();
    if (panel)
        panel->OpenPanel(request);
    return panel;
}

void PanelManager::ChangePanel(const std::shared_ptr<PanelParams>& request) {
    // Refused before the close, which would leave the player without any panel.
    if (!IsDefined(request.get()))
        return;
    // Asking for the panel that is already active neither closes nor reopens it, and the new
    // request is dropped along with its parameters.
    if (CompareActiveContentType(request->ContentType))
        return;
    _log.Debug("Changing Panel To: " + request->ContentType);
    // The lambda shares ownership of the request, which therefore lives until the later opening
    // even if the caller has let go of it.
    CloseAndDo({this, [this, request] { Open(request); }});
}

void PanelManager::Close() {
    ContentManagerBase::Close();
    if (const auto panel = ActivePanelView()) {
        _log.Debug("Closing Panel: " + ActiveParams()->ContentType);
        panel->ClosePanel();
    }
}

void PanelManager::ContentClosed(bool isSuccess) {
    // Must come before the base call, after which the active view may no longer be the panel that
    // closed.
    PreviousPanelView = ActivePanelView();
    if (ActiveView())
        _log.Debug("Panel Closed: " + ActiveParams()->ContentType);
    ContentManagerBase::ContentClosed(isSuccess);
}

} // namespace ZephyrNavigation
