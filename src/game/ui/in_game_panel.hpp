#pragma once

#include "engine/ui/label.hpp"
#include "game/ui/panel_requests.hpp"

namespace Game::Scripts::Views::Panels {

/// What minigames keep under the in-game panel. The panel never touches these; a minigame casts its own.
struct InGamePanelSlots {
    Ref<Component> CookieUI;
    Ref<Component> ThrowUI;
    Ref<Component> SlapUI;
    Ref<SceneObject> CoffinUI;
};

struct InGamePanelValues {
    Ref<Label> _levelText;
    InGamePanelSlots _slots;
};

class InGamePanel : public PanelView, public Wired<InGamePanelValues> {
public:
    /// Whether it is open or not.
    static Ref<InGamePanel> Find() {
        return Nav::Panel()->GetPanelView(GameContentTypes::InGamePanel).As<InGamePanel>();
    }
    /// Empty while another panel, or none, is open.
    static Ref<InGamePanel> Active() { return Nav::Panel()->ActivePanelView().As<InGamePanel>(); }

    const InGamePanelSlots& Slots() const { return _slots; }

    using PanelView::Open;
    void Open(const std::shared_ptr<PanelParams>& request) override;
};

class LoadingPanel : public PanelView {
public:
    using PanelView::Open;
    void Open(const std::shared_ptr<PanelParams>& request) override;
};

} // namespace Game::Scripts::Views::Panels
