#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/scene_object.hpp"
#include "navigation/content_params.hpp"

namespace ZephyrNavigation {

/// A screen: an object that is shown by activating it and hidden by deactivating it.
class ContentBase : public Behaviour {
public:
    Event<> Opening;
    Event<> Opened;
    Event<bool> Closed;

    std::string ContentType;
    Action OpenCallback;
    Callback<bool> CloseCallback;
    bool IsSuccess = false;

    /// The request of the latest open.
    const std::shared_ptr<ContentParams>& Params() const { return _params; }

    virtual void Open(const std::shared_ptr<ContentParams>& request);
    /// Only hides the screen; the caller reports it with `OnClosed`.
    virtual void Close() { Object().SetActive(false); }
    virtual void OnOpened();
    virtual void OnClosed();

protected:
    void Initialize(const std::shared_ptr<ContentParams>& request);
    void InternalActivateContent();
    void OnOpening() const { Opening.Raise(); }

private:
    std::shared_ptr<ContentParams> _params;
};

} // namespace ZephyrNavigation
