/*
 * Lets the notices react to events: the offline one follows the connection status while it is
 * open, the consent one passes tapped web links to the device, and the update one opens the store
 * page.
 */
#include "services/screens/notices.hpp"

#include "core/internet_connection_controller.hpp"
#include "engine/platform/device.hpp"
#include "services/gm/zep_gm.hpp"

#include <cctype>

using namespace ZephyrNavigation;
using ZephyrUtils::InternetConnectionController;

namespace Game::ZephyrTemplates::UI {
namespace {

bool IsWebAddress(std::string address) {
    // Works on its own copy, so the caller's link keeps its case, and a scheme in capitals passes
    // too. The unsigned char matters because tolower is undefined for negative values.
    std::ranges::transform(address, address.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace

void NoInternetOverlay::Open(const std::shared_ptr<OverlayParams>& request) {
    OverlayView::Open(request);
    // Opening twice without a Close between must not leave the handler subscribed twice.
    InternetConnectionController::StatusChanged.RemoveAll(this);
    InternetConnectionController::StatusChanged.Add(this, &NoInternetOverlay::OnConnectionStatusChanged);
}

void NoInternetOverlay::Close() {
    OverlayView::Close();
    InternetConnectionController::StatusChanged.RemoveAll(this);
}

void NoInternetOverlay::OnConnectionStatusChanged(bool hasConnection) {
    if (hasConnection)
        Close();
}

void ConsentOverlay::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> link = _linkText->LinkAt(event.position);
    if (!link)
        return;
    if (IsWebAddress(*link))
        Device::OpenUrl(*link);
    else
        Log::Warning("A link that is not a web address was not opened: " + *link);
}

void UpdateRequiredPopup::OnOkButtonClicked() {
    ZephyrGM::ZepGm::OpenStorePage();
}

} // namespace Game::ZephyrTemplates::UI
