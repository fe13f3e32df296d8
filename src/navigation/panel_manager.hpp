#pragma once

#include "navigation/content_manager_base.hpp"
#include "navigation/panel_view.hpp"

namespace ZephyrNavigation {

class PanelManager : public ContentManagerBase {
public:
    Ref<PanelView> PreviousPanelView;

    Ref<PanelView> ActivePanelView() const { return ActiveView().As<PanelView>(); }
    /// Throws for a type that is not defined.
    Ref<PanelView> GetPanelView(const std::string& type) const;

    /// Refused while a panel is active.
    virtual Ref<PanelView> Open(const std::shared_ptr<PanelParams>& request);
    Ref<PanelView> Open(const std::string& type) { return Open(PanelParams{type}); }
    template <std::derived_from<PanelParams> P>
    Ref<PanelView> Open(P request) {
        return Open(std::make_shared<P>(std::move(request)));
    }

    /// Closes the active panel now and opens the new one a fixed step of real time later; at once if none is active.
    void ChangePanel(const std::shared_ptr<PanelParams>& request);
    void ChangePanel(const std::string& type) { ChangePanel(PanelParams{type}); }
    template <std::derived_from<PanelParams> P>
    void ChangePanel(P request) {
        ChangePanel(std::make_shared<P>(std::move(request)));
    }

    void Close() override;

protected:
    void ContentClosed(bool isSuccess) override;

private:
    /// From Debug up, so that a verbose run shows each step of the navigation.
    ZephyrLog::ZepLog _log{"PanelManager", ZephyrLog::DebugLevels::Debug};
};

} // namespace ZephyrNavigation
