#pragma once

#include "core/zep_log.hpp"
#include "navigation/popup_view.hpp"
#include <chrono>

namespace ZephyrNavigation {

/// A popup that prepares its content first, behind a loading overlay, and gives up at its request's deadline.
class AsyncPopupView : public PopupView {
public:
    bool OpenPopup(const std::shared_ptr<PopupParams>& request) override;
    void OnOpened() override;
    void ClosePopup() override;
    void ClosePopupNow() override;
    void CloseButtonClicked() override;

    const std::shared_ptr<AsyncPopupParams>& Parameters() const { return _popupParams; }

protected:
    /// `request` is null when the popup was asked for with a plain request.
    virtual bool CheckRequiredConditions(const AsyncPopupParams* /*request*/) { return true; }
    virtual Routine InitializeContent();

private:
    Routine WaitTimer(std::chrono::system_clock::time_point toBeClosedAt);
    std::string KeyOf(const char* routine) const { return "AsyncPopupView." + std::to_string(Serial()) + routine; }
    void Stop(const char* routine) const;
    void StopLoading();
    void CloseLoadingOverlay() const;
    void OnContentFinished(bool isStopped);
    void OnLoadingPopupClosed(const std::string& type);

    ZephyrLog::ZepLog _log{"AsyncPopupView", ZephyrLog::DebugLevels::Info};
    std::shared_ptr<AsyncPopupParams> _popupParams;
    bool _isLoading = false;
    bool _popupOpened = false;
};

} // namespace ZephyrNavigation
