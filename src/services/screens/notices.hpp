#pragma once

#include "engine/ui/label.hpp"
#include "navigation/overlay_view.hpp"
#include "navigation/popup_view.hpp"

/// The stock screens around the live-operations services.
namespace Game::ZephyrTemplates::UI {

namespace AdContentTypes {
inline constexpr const char* AdsNotReadyOverlay = "AdsNotReadyOverlay";
} // namespace AdContentTypes

class LoadingOverlay : public ZephyrNavigation::OverlayView {};

class AdsNotReadyOverlay : public ZephyrNavigation::OverlayView {};

/// Closes itself when the connection returns.
class NoInternetOverlay : public ZephyrNavigation::OverlayView {
public:
    using OverlayView::Open;
    void Open(const std::shared_ptr<ZephyrNavigation::OverlayParams>& request) override;
    void Close() override;

private:
    void OnConnectionStatusChanged(bool hasConnection);
};

struct ConsentOverlayValues {
    Engine::Ref<Engine::Label> _linkText;
};

/// A tap on a link of its text opens the link's id, if that is a web address.
class ConsentOverlay : public ZephyrNavigation::OverlayView,
                       public Engine::PointerHandler,
                       public Engine::Wired<ConsentOverlayValues> {
public:
    static constexpr const char* Type = "ConsentOverlay";

    void OnOkButtonClicked() {}
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

class UpdateRequiredPopup : public ZephyrNavigation::PopupView {
public:
    void OnOkButtonClicked();
};

} // namespace Game::ZephyrTemplates::UI
