#pragma once

#include "navigation/content_manager_base.hpp"
#include "navigation/popup_view.hpp"
#include "navigation/stack_queue.hpp"
#include <set>

namespace ZephyrNavigation {

struct PopupManagerValues {
    std::set<std::string> _popupsWithTransparentBackground;
    /// By panel: the popups that must not be shown over it.
    std::map<std::string, std::set<std::string>> _panelBlackListDictionary;
    /// Popups that may be waiting or shown only once at a time.
    std::set<std::string> _noDuplicateList;
};

/// Shows popups one after another, from the front of a waiting list.
class PopupManager : public ContentManagerBase, public Wired<PopupManagerValues> {
public:
    Event<> IncomingPopupScreen;
    Event<> AllPopupsClosed;
    bool ShouldOpenPopup = true;

    /// A request that cannot be shown now goes to the front, whatever it asks for.
    void Register(const std::shared_ptr<PopupParams>& request);
    void Register(const std::string& type, NavigationType insertion) { Register(PopupParams{type, insertion}); }
    template <std::derived_from<PopupParams> P>
    void Register(P request) {
        Register(std::make_shared<P>(std::move(request)));
    }
    /// Puts a popup that was open before at the front, with its previous request.
    bool Restore(const std::string& type, std::any restoreArgs = {});
    /// Bypasses the waiting list.
    Ref<PopupView> Open(const std::string& type, NavigationType insertion);

    void Close() override;
    void Close(const std::string& type);
    void CloseNow();
    void CloseNow(const std::string& type);
    void CloseButtonClicked();

    Ref<PopupView> ActivePopupView() const { return ActiveView().As<PopupView>(); }
    Ref<PopupView> GetPopupView(const std::string& type) const { return Definitions().at(type).As<PopupView>(); }
    int CurrentOrder() const { return _parentOrder + OrderAboveParent; }
    const std::set<std::string>& PopupsWithTransparentBackground() const { return _popupsWithTransparentBackground; }
    bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
    bool ExistsInQueue(const std::string& type) const;
    void EmptyQueue() { _waitStackQueue.Clear(); }

protected:
    void OnStart() override;
    void ContentClosed(bool isSuccess) override;

private:
    static constexpr int OrderAboveParent = 5;

    struct ViewInfo {
        std::shared_ptr<PopupParams> Params;
        bool Restore = false;
        std::any RestoreArgs;
    };

    Ref<PopupView> Show(const ViewInfo& entry);
    bool MayClose(const std::string& type) const;
    bool IsBlacklisted(const ContentParams* request) const;
    bool IsHeldByPanel() const;
    bool WaitsForPanelAnimations();
    void WaitForNextPanel();
    void StartOpening(bool skipAnimations);
    Routine OpenFromQueue(bool skipAnimations);
    void PanelOnOpened();
    void OnAllPanelAnimationsFinished();

    /// From Debug up, so that a verbose run shows each step of the navigation.
    ZephyrLog::ZepLog _log{"PopupManager", ZephyrLog::DebugLevels::Debug};
    StackQueue<ViewInfo> _waitStackQueue;
    int _parentOrder = 0;
};

} // namespace ZephyrNavigation
