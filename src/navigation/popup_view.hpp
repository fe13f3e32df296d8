#pragma once

#include "navigation/dialog_view.hpp"
#include <any>

namespace ZephyrNavigation {

/// A dialog above the panel, which waits its turn in the popup manager's list.
class PopupView : public DialogView {
public:
    using ContentBase::Open;
    virtual void Open(const std::shared_ptr<PopupParams>& request) { ContentBase::Open(request); }
    virtual bool OpenPopup(const std::shared_ptr<PopupParams>& request);
    /// Reopens with the previous request.
    virtual bool RestorePopup(const std::any& arguments);
    virtual void Restore(const std::any& /*arguments*/) { InternalActivateContent(); }

    void Close() override;
    virtual void ClosePopup() { Close(); }
    virtual void ClosePopupNow();
    void CloseButtonClicked() override;
    void CleanCloseCallback() { CloseCallback = {}; }

protected:
    virtual void OpeningAnimation() { GrowIn(); }
    virtual void ClosingAnimation() { ShrinkOut(); }

private:
    void Appear();
};

} // namespace ZephyrNavigation
