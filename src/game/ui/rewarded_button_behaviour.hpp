#pragma once

#include "core/zep_log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/game.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/remote_settings/remote_variable.hpp"

namespace Game::Scripts::Utils {

struct RewardedButtonValues {
    /// Without one, the button on the same object.
    Ref<Button> _rewardedButton;
    std::string _reason;
    /// It stays usable after a watched video.
    bool _isReusable = false;
};

/// Plays a rewarded video for a button. Each attempt ends in exactly one `AdResulted`.
class RewardedButtonBehaviour : public Behaviour, public Wired<RewardedButtonValues> {
public:
    /// With whether the video was watched.
    Event<bool> AdResulted;

    /// `connectionCheckCallback` is told at once whether there is a connection. An empty reason means the button's own.
    void StartRewarded(Callback<bool> connectionCheckCallback, const std::string& reason);
    void StartRewarded();
    /// Starts a video if there is a connection, and has its result told to `onResult`, once. Returns whether it did.
    bool Offer(Callback<bool> onResult);
    /// The offer no longer stands: its result is told to nobody. Disabling the button's object does the same.
    void Withdraw();

    /// Shows the no-internet overlay if there is none.
    bool CheckConnection();
    Ref<Button> RewardedButton() const { return _rewardedButton; }
    void ToggleRewardedButton(bool isOn) { _rewardedButton->SetInteractable(isOn); }
    bool IsInteractable() const { return _rewardedButton->IsInteractable(); }
    int Reward() const { return _reward; }
    void UpdateRewardAmount(int reward);

private:
    void OnCreate() override;
    void OnEnable() override { ToggleRewardedButton(true); }
    void OnDisable() override { Withdraw(); }

    void BeginAttempt(const std::string& reason);
    void WatchForStart();
    void OnStartTimedOut();
    void OnApplicationPaused(bool paused);
    void OnAdStarted(ZephyrUtils::Models::AdFormat format);
    void OnAdRequestResult(ZephyrUtils::Models::AdFormat format, ZephyrAd::AdNetworkResult result);
    void OnAdFinished(ZephyrUtils::Models::AdFormat format, ZephyrAd::AdUserResult result);
    void EndAttempt(bool watched);

    /// Everything that waits on behalf of an attempt is owned by it, and so ends with it.
    struct Attempt : Tracked {
        Attempt() {}

        bool hasAdStarted = false;
    };

    std::optional<Attempt> _attempt;
    Callback<bool> _offerListener;
    Ref<Label> _rewardText;
    int _reward = 0;
    ZephyrGM::RemoteSettings::RemoteFloat _rewardedStartTimeout{"rewardedStartTimeout", 5};
    ZephyrLog::ZepLog _log{"RewardedButtonBehaviour", ZephyrLog::DebugLevels::Debug};
};

} // namespace Game::Scripts::Utils
