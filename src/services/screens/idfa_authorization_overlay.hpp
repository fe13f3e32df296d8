/*
 * Declares the consent overlay with the parameters that open it and the widgets it works on. The
 * flags of a request are copied into the overlay, which passes them on to its reports and to the
 * authorization request.
 */
#pragma once

#include "engine/ui/label.hpp"
#include "navigation/overlay_view.hpp"
#include "services/ads/ad_results.hpp"
#include "services/remote_settings/remote_variable.hpp"

namespace Game::ZephyrTemplates::UI {

// The overlay recognises this type by a dynamic cast, so the flags arrive only if the request
// really is one of these.
struct IDFAAuthorizationOverlayParams : ZephyrNavigation::OverlayParams {
    IDFAAuthorizationOverlayParams(bool openedAtStart, bool isInitial, std::string contentType, bool ignoreCloseButton,
                                   bool showBackgroundImage, bool animationEnabled)
        : OverlayParams(std::move(contentType), ignoreCloseButton, showBackgroundImage, animationEnabled),
          OpenedAtStart(openedAtStart), IsInitial(isInitial) {}

    bool OpenedAtStart;
    bool IsInitial;
};

// All five must be set: the overlay uses them without a null check, the glow image as early as
// `OnCreate`.
struct IDFAAuthorizationOverlayValues {
    Engine::Ref<Engine::Label> _headerText;
    Engine::Ref<Engine::Label> _descriptionText;
    Engine::Ref<Engine::Button> _laterButton;
    Engine::Ref<Engine::Button> _allowButton;
    Engine::Ref<Engine::Image> _glowImage;
};

/// Asks for consent to ad tracking ahead of the system's own prompt. The banner stays hidden while it is open.
class IDFAAuthorizationOverlay : public ZephyrNavigation::OverlayView,
                                 public Engine::Wired<IDFAAuthorizationOverlayValues> {
public:
    using OverlayView::Open;
    // May be called while already open; the showing is then counted again, and listeners and glow
    // start afresh.
    void Open(const std::shared_ptr<ZephyrNavigation::OverlayParams>& request) override;
    // Reached from "Later" and from a change of the authorization status.
    void Close() override;

private:
    void OnCreate() override;
    void OnAllowClicked();
    void OnLaterClicked();
    void SetButtonsInteractable(bool isInteractable);
    void ReportDecision(const char* decision) const;
    void StopListening();
    void StopGlow();

    void OnBannerVisibilityStateChanged(bool isVisible);
    void OnAdRequestResult(ZephyrAd::AdFormat format, ZephyrAd::AdNetworkResult result);
    // Either handler above leads here, and so does `Open` when a banner is already visible.
    void BeginHidingBanner();
    // Static, as it works on the ad controller alone and touches no member.
    static Engine::Routine KeepBannerHidden();

    // Both texts are read in `Open`, so a delivery that comes while the overlay is open shows at
    // the next opening.
    ZephyrGM::RemoteSettings::RemoteString _headerString{
        "idfaAuthorizationHeader",
        "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted by random ads later!"};
    ZephyrGM::RemoteSettings::RemoteString _descriptionString{"idfaAuthorizationDesc",
                                                              "97% of users want to see tailored ads."};
    // Of the request; both false for one of another kind.
    bool _openedAtStart = false;
    bool _isInitial = false;
    /// Whether the banner is to come back on closing.
    bool _lastBannerVisibility = false;
    Engine::Rgba _initialGlowColor;
    // Loops without end, so `StopGlow` has to kill it.
    Engine::TweenHandle _glowTween;
};

} // namespace Game::ZephyrTemplates::UI
