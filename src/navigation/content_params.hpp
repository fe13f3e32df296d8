#pragma once

#include "engine/scene/callback.hpp"
#include "engine/ui/image.hpp"
#include <memory>
#include <string>

namespace ZephyrNavigation {

using namespace Engine;

namespace CommonContentTypes {
inline constexpr const char* MainMenuPanel = "MainMenuPanel";
inline constexpr const char* UpdateRequiredPopup = "UpdateRequiredPopup";
inline constexpr const char* LoadingOverlay = "LoadingOverlay";
inline constexpr const char* NoInternetOverlay = "NoInternetOverlay";
inline constexpr const char* IDFAAuthorizationOverlay = "IDFAAuthorizationOverlay";
} // namespace CommonContentTypes

/// A request to open a screen. The managers take any kind by value or by shared pointer.
struct ContentParams {
    ContentParams() = default;
    explicit ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
    virtual ~ContentParams() = default;

    std::string ContentType;
    Action OpenCallback;          ///< Never run for a panel.
    Callback<bool> CloseCallback; ///< With the screen's `IsSuccess`.
};

struct PanelParams : ContentParams {
    explicit PanelParams(std::string contentType) : ContentParams(std::move(contentType)) {}
    /// A kind with fields of its own overrides this to keep them.
    virtual std::shared_ptr<PanelParams> CreateShallowCopy() const { return std::make_shared<PanelParams>(*this); }

    Ref<Image> TransitionImage;
};

struct OverlayParams : ContentParams {
    OverlayParams(std::string contentType, bool ignoreCloseButton, bool showBackgroundImage, bool animationEnabled)
        : ContentParams(std::move(contentType)), IgnoreCloseButton(ignoreCloseButton),
          ShowBackgroundImage(showBackgroundImage), AnimationEnabled(animationEnabled) {}

    bool IgnoreCloseButton;
    bool ShowBackgroundImage;
    bool AnimationEnabled;
};

struct LoadingOverlayParams : OverlayParams {
    explicit LoadingOverlayParams(bool animationEnabled)
        : OverlayParams(CommonContentTypes::LoadingOverlay, false, true, animationEnabled) {}
};

/// Where a popup waits: at the back of the list, or at its front.
enum class NavigationType : std::uint8_t { Queue, Stack };

struct PopupParams : ContentParams {
    PopupParams(std::string contentType, ZephyrNavigation::NavigationType navigationType, bool forceShow = false,
                bool /*showBackgroundImage*/ = true)
        : ContentParams(std::move(contentType)), NavigationType(navigationType), ForceShow(forceShow) {}

    bool Equals(const PopupParams* other) const { return other && other->ContentType == ContentType; }
    /// Unlike the form above, this tells kinds of request apart.
    bool Equals(const ContentParams& other) const {
        return typeid(other) == typeid(*this) && other.ContentType == ContentType;
    }
    std::size_t Hash() const { return std::hash<std::string>{}(ContentType); }

    ZephyrNavigation::NavigationType NavigationType;
    bool ForceShow;       ///< Overrides the panel's blacklist.
    int SortingOrder = 0; ///< Stamped when the popup opens.
};

struct AsyncPopupParams : PopupParams {
    static constexpr int NoDeadline = -1;

    AsyncPopupParams(std::string contentType, int waitTimeInSeconds, bool showLoadingOverlay,
                     const std::string& loadingOverlayContentType, ZephyrNavigation::NavigationType navigationType,
                     bool forceShow)
        : PopupParams(std::move(contentType), navigationType, forceShow), WaitTimeInSeconds(waitTimeInSeconds),
          ShowLoadingOverlay(showLoadingOverlay),
          LoadingOverlayContentType(loadingOverlayContentType.empty() ? CommonContentTypes::LoadingOverlay
                                                                      : loadingOverlayContentType) {}
    /// Leaves the callbacks behind.
    AsyncPopupParams(const PopupParams& popup, int waitTimeInSeconds)
        : AsyncPopupParams(popup.ContentType, waitTimeInSeconds, true, {}, popup.NavigationType, popup.ForceShow) {}

    int WaitTimeInSeconds;
    bool ShowLoadingOverlay;
    std::string LoadingOverlayContentType;
};

} // namespace ZephyrNavigation
