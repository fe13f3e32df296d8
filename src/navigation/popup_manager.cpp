/*
 * Collects popup requests in a waiting list and shows them one after another from its front.
 * `Register` and `Restore` add an entry and start a coroutine, which waits while opening is
 * switched off. If the active panel holds popups back, the coroutine ends and leaves one-time
 * handlers that start it again. A closed popup starts it too, for the next entry. `Open` skips the
 * list but shares `Show` with the coroutine.
 */
#include "navigation/popup_manager.hpp"

#include "core/coroutine_controller.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "navigation/nav.hpp"

namespace ZephyrNavigation {

using ZephyrCoroutine::CoroutineController;

namespace {

/// The kind of request as a log line names it: its class without the namespaces.
std::string ClassName(const PopupParams& request) {
    const std::string name = TypeName(typeid(request));
    // For "A::B::Offer" this returns "Offer". In a name without a colon `rfind` gives `npos`,
    // which wraps to 0 when 1 is added, so the whole name is returned.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

void PopupManager::OnStart() {
    ContentManagerBase::OnStart();
    _parentOrder = Object().Get<Canvas>()->SortingOrder();
}

void PopupManager::Register(const std::shared_ptr<PopupParams>& request) {
    if (!request)
        return _log.Error("Content Params could NOT be found!");
    _log.Debug("REGISTER POPUP: " + ClassName(*request));
    const std::string& type = request->ContentType;
    // A listed type counts as a duplicate while it is active as well as while it waits. Types that
    // are not listed may wait several times over.
    if (_noDuplicateList.contains(type) && (CompareActiveContentType(type) || ExistsInQueue(type)))
        return _log.Error("Same content with type " + type + " exists in queue. Discarding...");
    IncomingPopupScreen.Raise();
    // Changes the request itself, and judges the list as it stands before this request joins it.
    // With A waiting and opening switched off, registering B and then C leaves the order C, B, A.
    if (IsBlacklisted(request.get()) || IsHeldByPanel() || !ShouldOpenPopup)
        request->NavigationType = NavigationType::Stack;
    if (request->NavigationType == NavigationType::Stack)
        _waitStackQueue.Push({request});
    else
        _waitStackQueue.Enqueue({request});
    StartOpening(false);
}

bool PopupManager::Restore(const std::string& type, std::any restoreArgs) {
    // Null if the screen has no request yet, or one that is not a `PopupParams`.
    const auto request = std::dynamic_pointer_cast<PopupParams>(GetPopupView(type)->Params());
    if (!request) {
        _log.Error("ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!");
        return false;
    }
    _log.Debug("REGISTER POPUP FOR RESTORE: " + ClassName(*request));
    IncomingPopupScreen.Raise();
    _waitStackQueue.Push({request, true, std::move(restoreArgs)});
    StartOpening(false);
    return true;
}

Ref<PopupView> PopupManager::Open(const std::string& type, NavigationType insertion) {
    // Ends a shrink that is still running, so that it cannot finish after the new popup has been
    // shown.
    if (const auto leaving = ActivePopupView())
        leaving->FinishClosing();
    return Show({std::make_shared<PopupParams>(type, insertion)});
}

Ref<PopupView> PopupManager::Show(const ViewInfo& entry) {
    const auto popup = Initialize(entry.Params).As<PopupView>();
    if (!popup)
        return {};
    // Written before the view opens, so that its opening code already finds the order in the
    // request.
    entry.Params->SortingOrder = CurrentOrder();
    const bool isOpening = entry.Restore ? popup->RestorePopup(entry.RestoreArgs) : popup->OpenPopup(entry.Params);
    // An override may return false from either call. The result is then empty, and the coroutine
    // treats the entry as not shown.
    return isOpening ? popup : nullptr;
}

void PopupManager::Close() {
    _log.Debug("Closing...");
    ContentManagerBase::Close();
    if (const auto popup = ActivePopupView()) {
        _log.Warning("Closing active view...", "Close");
        popup->ClosePopup();
    }
}

void PopupManager::CloseNow() {
    _log.Debug("Closing Now!");
    ContentManagerBase::Close();
    if (const auto popup = ActivePopupView()) {
        _log.Warning("Closing active view Now!", "Close");
        popup->ClosePopupNow();
    }
}

void PopupManager::Close(const std::string& type) {
    if (MayClose(type))
        Close();
}

void PopupManager::CloseNow(const std::string& type) {
    if (MayClose(type))
        CloseNow();
}

// Only a different active popup stands in the way: with A active, closing B is refused. With none
// active the answer is yes, so the base class's `Close` still runs.
bool PopupManager::MayClose(const std::string& type) const {
    if (!ActiveView() || CompareActiveContentType(type))
        return true;
    _log.Warning("Popup is NOT active: " + type);
    return false;
}

void PopupManager::CloseButtonClicked() {
    if (!ActiveView())
        return _log.Error("ActivePopupView is NULL!");
    ActivePopupView()->CloseButtonClicked();
}

void PopupManager::ContentClosed(bool isSuccess) {
    ContentManagerBase::ContentClosed(isSuccess);
    // Put off so that the code that is handling this close can finish before the next popup opens.
    CoroutineController::DoAfterFixedUpdate({this, [this] { StartOpening(false); }});
}

bool PopupManager::ExistsInQueue(const std::string& type) const {
    return std::ranges::any_of(_waitStackQueue,
                               [&](const ViewInfo& entry) { return entry.Params->ContentType == type; });
}

// Looks the request up in the active panel's own list. Without a request, a panel manager or an
// active panel, nothing is blacklisted.
bool PopupManager::IsBlacklisted(const ContentParams* request) const {
    const auto panels = Nav::Panel();
    if (!request || !panels || !panels->ActiveView())
        return false;
    const auto list = _panelBlackListDictionary.find(panels->ActiveParams()->ContentType);
    return list != _panelBlackListDictionary.end() && list->second.contains(request->ContentType);
}

// A blacklisted popup holds the whole list, whether it is active or at the front, so permitted
// ones behind it wait too. `ForceShow` on the front entry lifts this, but only while
// `ShouldOpenPopup` is on.
bool PopupManager::IsHeldByPanel() const {
    const PopupParams* front = IsQueueStackEmpty() ? nullptr : _waitStackQueue.begin()->Params.get();
    if (ShouldOpenPopup && front && front->ForceShow)
        return false;
    return IsBlacklisted(ActiveParams().get()) || IsBlacklisted(front);
}

void PopupManager::StartOpening(bool skipAnimations) {
    // A new start replaces a coroutine that is still waiting, so that two of them do not take
    // entries side by side.
    CoroutineController::StartCoroutine(this, OpenFromQueue(skipAnimations), {.overrideIfExists = true});
}

Routine PopupManager::OpenFromQueue(bool skipAnimations) {
    // The switch is read before the wait, so at least one end of frame passes even when opening is
    // allowed. Requests made in the meantime can still join the list. While the switch is off, the
    // panel is checked again in each round.
    for (bool mayOpen = false; !mayOpen;) {
        if (IsHeldByPanel()) {
            WaitForNextPanel();
            co_return;
        }
        mayOpen = ShouldOpenPopup;
        co_await EndOfFrame();
    }
    // The entry stays in the list in these cases. The close of the active popup, or the panel's
    // handlers, start the coroutine again.
    if (ActiveView() || (!skipAnimations && WaitsForPanelAnimations()))
        co_return;
    // An entry without a screen must not hold up those behind it.
    if (const auto entry = _waitStackQueue.Pop(); !entry)
        AllPopupsClosed.Raise();
    else if (!Show(*entry) && !ActiveView())
        StartOpening(skipAnimations);
}

bool PopupManager::WaitsForPanelAnimations() {
    auto* panel = Nav::Panel() ? dynamic_cast<IPanelAnimationsHandler*>(Nav::Panel()->ActiveView().Get()) : nullptr;
    if (!panel || panel->IsAnimationsFinished())
        return false;
    // Several requests may arrive during one animation. Removing the earlier handler keeps them
    // from starting the coroutine once each.
    panel->AllAnimationsFinished.RemoveAll(this);
    panel->AllAnimationsFinished.Once(this, &PopupManager::OnAllPanelAnimationsFinished);
    WaitForNextPanel(); // The panel may be replaced before it finishes.
    return true;
}

void PopupManager::WaitForNextPanel() {
    Nav::Panel()->Opening.RemoveAll(this);
    Nav::Panel()->Opening.Once(this, &PopupManager::PanelOnOpened);
}

void PopupManager::PanelOnOpened() {
    StartOpening(false);
}

void PopupManager::OnAllPanelAnimationsFinished() {
    // The panel finished before it was replaced, so the fallback handler is withdrawn. Passing
    // true keeps the coroutine from waiting for the panel's animations again.
    Nav::Panel()->Opening.RemoveAll(this);
    StartOpening(true);
}

} // namespace ZephyrNavigation
