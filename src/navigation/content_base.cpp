#include "navigation/content_base.hpp"

namespace ZephyrNavigation {

void ContentBase::Open(const std::shared_ptr<ContentParams>& request) {
    Initialize(request);
    InternalActivateContent();
}

// Both run a copy of the callback, since a handler may reopen the screen with another request.
void ContentBase::OnOpened() {
    const Action callback = OpenCallback;
    Opened.Raise();
    callback();
}

void ContentBase::OnClosed() {
    const Callback<bool> callback = CloseCallback;
    const bool isSuccess = IsSuccess;
    Closed.Raise(isSuccess);
    callback(isSuccess);
}

void ContentBase::Initialize(const std::shared_ptr<ContentParams>& request) {
    _params = request;
    OpenCallback = request->OpenCallback;
    CloseCallback = request->CloseCallback;
    ContentType = request->ContentType;
}

void ContentBase::InternalActivateContent() {
    Object().SetActive(true);
    OnOpening();
}

} // namespace ZephyrNavigation
