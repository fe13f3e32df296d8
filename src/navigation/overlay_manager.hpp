#pragma once

#include "navigation/content_manager_base.hpp"
#include "navigation/overlay_view.hpp"

namespace ZephyrNavigation {

class OverlayManager : public ContentManagerBase {
public:
    Ref<OverlayView> PreviousOverlayView;

    Ref<OverlayView> ActiveOverlayView() const { return ActiveView().As<OverlayView>(); }
    Ref<OverlayView> GetOverlayView(const std::string& type) const { return Definitions().at(type).As<OverlayView>(); }

    /// Animated; refused while an overlay is active.
    Ref<OverlayView> Open(const std::string& type);
    /// Covers an active overlay, which becomes active again when this one has closed.
    virtual Ref<OverlayView> Open(const std::shared_ptr<OverlayParams>& request);
    template <std::derived_from<OverlayParams> P>
    Ref<OverlayView> Open(P request) {
        return Open(std::make_shared<P>(std::move(request)));
    }

    void Close() override;
    void CloseButtonClicked();

protected:
    void ContentClosed(bool isSuccess) override;

private:
    /// From Debug up, so that a verbose run shows each step of the navigation.
    ZephyrLog::ZepLog _log{"OverlayManager", ZephyrLog::DebugLevels::Debug};
};

} // namespace ZephyrNavigation
