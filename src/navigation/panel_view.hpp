#pragma once

#include "navigation/content_base.hpp"

namespace ZephyrNavigation {

/// A full-screen page. It has no animation, and never raises `Opened`.
class PanelView : public ContentBase {
public:
    using ContentBase::Open;
    virtual void Open(const std::shared_ptr<PanelParams>& request) { ContentBase::Open(request); }

    void OpenPanel(const std::shared_ptr<PanelParams>& request) {
        _panelParams = request;
        Open(request);
    }

    /// Closes without the manager's `Closing` event.
    void ClosePanel() {
        Close();
        OnClosed();
    }

    const std::shared_ptr<PanelParams>& Parameters() const { return _panelParams; }
    std::shared_ptr<PanelParams> GetParameters() const {
        return _panelParams ? _panelParams->CreateShallowCopy() : nullptr;
    }

private:
    std::shared_ptr<PanelParams> _panelParams;
};

/// For a panel whose animations popups should wait for.
class IPanelAnimationsHandler {
public:
    virtual ~IPanelAnimationsHandler() = default;
    virtual bool IsAnimationsFinished() const = 0;

    Event<bool> AllAnimationsFinished; ///< With whether they were skipped.
};

} // namespace ZephyrNavigation
