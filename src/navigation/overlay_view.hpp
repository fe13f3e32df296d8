#pragma once

#include "navigation/dialog_view.hpp"

namespace ZephyrNavigation {

/// A screen above panels and popups.
class OverlayView : public DialogView {
public:
    using ContentBase::Open;
    virtual void Open(const std::shared_ptr<OverlayParams>& request) { ContentBase::Open(request); }
    void OpenOverlay(const std::shared_ptr<OverlayParams>& request);
    void Close() override;
    /// Closes without the manager's `Closing` event.
    void CloseOverlay() { Close(); }
    void CloseButtonClicked() override;

    const std::shared_ptr<OverlayParams>& Parameters() const { return _overlayParams; }

private:
    std::shared_ptr<OverlayParams> _overlayParams;
};

} // namespace ZephyrNavigation
