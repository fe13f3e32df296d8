#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/ui/moving_coin_animator.hpp"
#include "game/ui/panel_requests.hpp"
#include "game/ui/rewarded_button_behaviour.hpp"

namespace Game::Scripts::Views::Panels {

struct MultiplierField {
    /// Its position is the field's right end.
    Ref<SceneObject> Field;
    Ref<Label> FieldText;
    int MultiplierValue = 1;
};

struct NonAdGroup {
    Ref<SceneObject> GroupMainObject;
    Ref<SceneObject> EarnedAmountArea;
    Ref<Label> EarnedAmountText;
    Ref<Button> ClaimButton;
};

struct AdGroup : NonAdGroup {
    Ref<SceneObject> MultiplierArea;
    Ref<UiRect> MultiplierGauge;
    Ref<UiRect> MultiplierGaugeStartPos;
    Ref<UiRect> MultiplierGaugeEndPos;
};

struct GameOverPanelValues {
    TexturePtr _victoryEmoji;
    TexturePtr _defeatEmoji;
    Ref<SceneObject> _emojiArea;
    Ref<SceneObject> _emojiBackground;
    Ref<Image> _emojiImage;
    Ref<Label> _levelCompleteMessage;
    /// Hangs from its top edge.
    Ref<UiRect> _topArea;
    Ref<SceneObject> _currencyElement;
    Ref<MovingCoinAnimator> _movingCoin;
    /// From left to right; at least one.
    std::vector<MultiplierField> _multiplierFields;
    AdGroup _uiGroupWithAd;
    NonAdGroup _uiGroupWithNoAd;
    Ref<Button> _rejectButton;
    Ref<RewardedButtonBehaviour> _rewardedButton;
    Ref<Label> _multipliedAmountText;
    std::vector<Ref<SceneObject>> _canBeHiddenObjects;
    bool adsAvailable = true;
};

/// Shows a level's result and pays its reward: multiplied by the gauge for a video, or plain. It pays, and reports
/// that it is done, once for each opening.
class GameOverPanel : public PanelView, public Wired<GameOverPanelValues> {
public:
    static constexpr float TopPanelDropTime = 0.35f;
    static constexpr float ExpandTime = 0.2f;

    using PanelView::Open;
    void Open(const std::shared_ptr<PanelParams>& request) override;

    int ResultEarnedAmount() const { return _resultEarnedAmount; }
    void UpdateEarnedAmount(int amount);

    void RequestRewardedVideo();
    void OnClaimButtonClicked();
    void OnRejectButtonClicked();

private:
    void OnCreate() override;
    const NonAdGroup& Group() const { return adsAvailable ? _uiGroupWithAd : _uiGroupWithNoAd; }
    void ShowResult();
    void ShowChoices(bool areShown);
    Routine Unfold();
    void ApplyMultiplierSwitch();
    void SetInteraction(bool isOn);
    void ReadGauge();
    void OnAdResulted(bool watched);
    void Collect();
    void Credit();

    std::shared_ptr<GameOverPanelParams> _params;
    int _resultEarnedAmount = 0;
    bool _isCollecting = false;
    ZephyrLog::ZepLog _log{"GameOverPanel", ZephyrLog::DebugLevels::Debug};
};

} // namespace Game::Scripts::Views::Panels
