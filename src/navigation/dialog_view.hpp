#pragma once

#include "engine/tween/tween_handle.hpp"
#include "engine/ui/button.hpp"
#include "navigation/content_base.hpp"

namespace ZephyrNavigation {

struct DialogValues {
    Ref<Button> CloseButton;                            ///< Optional.
    std::vector<Ref<SceneObject>> _closeButtonElements; ///< Shown and hidden with the button.
};

/// What overlays and popups share: a close button, and growing in and shrinking out.
class DialogView : public ContentBase, public Wired<DialogValues> {
public:
    using DialogValues::CloseButton;

    virtual void CloseButtonClicked() = 0;
    virtual void SetCloseButtonVisibility(bool willBeOpened);
    /// Brings a closing animation to its end within the call.
    void FinishClosing();

protected:
    bool IsCloseButtonShown() const { return CloseButton && CloseButton->Object().IsActiveSelf(); }
    /// Forgets an earlier close, so that `IsLeaving` tells whether the screen closed itself while it was opening.
    void BeginOpening();
    bool IsLeaving() const { return _isClosing || !Object().IsActiveSelf(); }
    void GrowIn();
    void ShowAtOnce();
    /// Cuts an opening animation short. Does nothing while the screen is already on its way out.
    void ShrinkOut();
    void HideAtOnce();

private:
    void Animate(float scale, float seconds, Ease ease, Action onComplete);
    void FollowGameSpeed();

    TweenHandle _animation;
    bool _isClosing = false;
};

} // namespace ZephyrNavigation
