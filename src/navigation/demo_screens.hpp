#pragma once

#include "navigation/async_popup_view.hpp"
#include "navigation/overlay_view.hpp"
#include "navigation/panel_view.hpp"

namespace ZephyrNavigation {

/// The least that a screen of each kind needs.
namespace Demo {

template <class View, class Request>
class SampleScreen : public View {
public:
    void Open(const std::shared_ptr<Request>& request) override {
        View::Open(request);
        this->IsSuccess = false;
    }
};

class MyPanel : public SampleScreen<PanelView, PanelParams> {};
class MyOverlay : public SampleScreen<OverlayView, OverlayParams> {};
class MyPopup : public SampleScreen<PopupView, PopupParams> {};

/// Shows only if it is marked ready before its deadline.
class MyAsyncPopup : public SampleScreen<AsyncPopupView, PopupParams> {
public:
    void MarkInitialized() { _isInitialized = true; }

private:
    static constexpr float PollSeconds = 0.1f;

    Routine InitializeContent() override {
        _isInitialized = false;
        while (!_isInitialized)
            co_await RealSeconds(PollSeconds);
    }

    bool _isInitialized = false;
};

} // namespace Demo

} // namespace ZephyrNavigation
