/*
 * Tracks which screen is active and which open screens lie covered beneath it. `Initialize` makes
 * a screen active and listens to its events, passing them on with the content type. When the
 * active screen closes, the one covered last is initialised again with its own request, so screens
 * return in reverse order. For example, opening B over A leaves A covered, and closing B makes A
 * active again.
 */
#include "navigation/content_manager_base.hpp"

#include "core/coroutine_controller.hpp"

namespace ZephyrNavigation {

void ContentManagerBase::OnStart() {
    for (const auto& [type, screen] : Definitions()) {
        // Through a reference, `typeid` gives the screen's actual class. That class is the key
        // `GetDefinition` looks up, so two screens of one class could not be told apart.
        const ContentBase& view = *screen;
        if (!_typeDictionary.emplace(typeid(view), type).second)
            throw std::invalid_argument("Two screens have the class " + TypeName(typeid(view)));
    }
}

const ContentDefinitionDictionary& ContentManagerBase::Definitions() const {
    if (!Variations.contains(DefaultVariation))
        _log.Error(std::string{"Variation "} + DefaultVariation + " definitions does not exist. Fallback to Default.");
    return Variations.at(DefaultVariation);
}

void ContentManagerBase::AddDefinition(const std::string& type, Ref<ContentBase> screen, const std::string& variation) {
    if (!Variations.contains(variation))
        _log.Warning("Variation " + variation + " does not exist. Adding new.");
    // The index operator creates a missing variation. For a duplicate type `emplace` changes
    // nothing, so the first screen stays.
    if (!Variations[variation].emplace(type, screen).second)
        _log.Error(type + " alreadys EXISTS in definitions!");
}

bool ContentManagerBase::IsDefined(const ContentParams* request) const {
    if (request && Definitions().contains(request->ContentType))
        return true;
    _log.Error(request ? "Content Definition could NOT be found!" : "Content Params could NOT be found!");
    return false;
}

Ref<ContentBase> ContentManagerBase::Initialize(const std::shared_ptr<ContentParams>& request) {
    if (!IsDefined(request.get()))
        return {};
    const Ref<ContentBase> screen = Definitions().at(request->ContentType);
    // Raised while the previous screen is still the active one, so handlers can still see it.
    Opening.Raise(request->ContentType);
    // Taken off the covered list first, so a screen is never both active and covered. With A under
    // B, asking for A again leaves only B covered.
    std::erase(_covered, screen);
    // Also needed when the same screen is opened again, or its events would be heard twice.
    StopListening();
    if (_activeView && _activeView != screen) {
        _covered.push_back(_activeView);
        screen->Object().SetParent(screen->Object().Parent(), Keep::LocalPose); // To the front.
    }
    _activeParams = request;
    _activeView = screen;
    ActiveViewChanged.Raise(request->ContentType);
    screen->Opened.Add(this, &ContentManagerBase::ContentOpened);
    screen->Closed.Add(this, &ContentManagerBase::ContentClosed);
    return screen;
}

void ContentManagerBase::StopListening() {
    if (!_activeView)
        return;
    _activeView->Opened.Remove(this, &ContentManagerBase::ContentOpened);
    _activeView->Closed.Remove(this, &ContentManagerBase::ContentClosed);
}

void ContentManagerBase::ContentOpened() {
    if (!_activeView)
        return _log.Error("ActiveView is NULL!");
    const std::string type = _activeParams->ContentType;
    // One report for each `Initialize`; the next one subscribes again.
    _activeView->Opened.Remove(this, &ContentManagerBase::ContentOpened);
    Opened.Raise(type);
    _log.Info("Content Opened: " + type);
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
    if (!_activeView)
        return _log.Error("ActiveView is NULL!");
    // Copied, since the request is released before the event goes out. The active screen is
    // cleared first too, so that a handler may open another; `ResumeCovered` then leaves that one
    // in place.
    const std::string type = _activeParams->ContentType;
    StopListening();
    _activeView = {};
    _activeParams.reset();
    Closed.Raise(type);
    ResumeCovered();
}

/// A screen that is shown but not active could never be closed.
void ContentManagerBase::ResumeCovered() {
    // Covered screens may have been destroyed or hidden meanwhile, and those must not come back.
    std::erase_if(_covered, [](const Ref<ContentBase>& view) { return !view || !view->Object().IsActiveSelf(); });
    if (!_activeView && !_covered.empty())
        Initialize(_covered.back()->Params());
}

void ContentManagerBase::Close() {
    // Only announces the closing and hides nothing itself. The local pointer keeps the request
    // alive while handlers run.
    if (const auto request = _activeParams)
        Closing.Raise(request->ContentType);
}

void ContentManagerBase::CloseAndDo(Action action) {
    if (!_activeView)
        return action();
    _doAfterCloseAction = std::move(action);
    // Subscribed before `Close`, in case the screen closes during that call.
    Closed.Once(this, &ContentManagerBase::OnPreviousContentClosed);
    Close();
}

// The stored action is taken out before it runs, so it may itself call `CloseAndDo` without its
// new action being wiped.
void ContentManagerBase::OnPreviousContentClosed() {
    ZephyrCoroutine::CoroutineController::DoAfterFixedUpdate(
        {this, [this] { std::exchange(_doAfterCloseAction, {})(); }});
}

} // namespace ZephyrNavigation
