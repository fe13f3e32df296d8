/*
 * Presents a level's result and pays its reward. `Open` fills in the parts and starts `Unfold`,
 * which animates them in and then enables the buttons. While the gauge swings, `ReadGauge` keeps
 * `_resultEarnedAmount` current; the buttons end in `Collect`, which stops the gauge, flies the
 * coins and has `Credit` pay that amount. `_isCollecting` keeps a second press from paying twice.
 */
#include "game/ui/game_over_panel.hpp"

#include "engine/platform/screen.hpp"
#include "game/flow/game_config.hpp"
#include "game/flow/player_data.hpp"
#include "game/ui/kilo_formatter.hpp"

namespace Game::Scripts::Views::Panels {

void GameOverPanel::OnCreate() {
    _uiGroupWithAd.ClaimButton->Clicked.Add(this, &GameOverPanel::RequestRewardedVideo);
    _uiGroupWithNoAd.ClaimButton->Clicked.Add(this, &GameOverPanel::OnClaimButtonClicked);
    _rejectButton->Clicked.Add(this, &GameOverPanel::OnRejectButtonClicked);
}

void GameOverPanel::Open(const std::shared_ptr<PanelParams>& request) {
    _params = std::dynamic_pointer_cast<GameOverPanelParams>(request);
    // Null or another kind of request leaves the panel unopened.
    if (!_params)
        return _log.Debug("Panel params required for opening the GameOverPanel.");
    // -1 asks for a random reward in tens: a draw of 137 gives 1370. It is written into the
    // request itself, so all later steps use the same number.
    if (_params->EarnedCoin == -1)
        _params->EarnedCoin = Random().Int(100, 200) * 10;

    _isCollecting = false;
    Group().GroupMainObject->SetActive(true);
    ShowResult();
    ShowChoices(true);
    PanelView::Open(request);
    SetInteraction(false);
    Run(Unfold());
    if (_params->IsSuccess)
        ApplyMultiplierSwitch();
}

void GameOverPanel::ShowResult() {
    constexpr float SunburstTurnSeconds = 5.75f;
    const bool isSuccess = _params->IsSuccess;
    Group().EarnedAmountText->SetText(fmt::format("+{}", _params->EarnedCoin));
    UpdateEarnedAmount(_params->EarnedCoin);
    _levelCompleteMessage->SetText(isSuccess ? fmt::format("DAY {}\nCOMPLETED!", PlayerData::Instance().PlayerLevel())
                                             : "TRY\nAGAIN");
    _emojiImage->SetPicture(isSuccess ? _victoryEmoji : _defeatEmoji);
    _emojiBackground->SetActive(isSuccess).SetLocalRotation({});
    // The panel can open again, so an earlier endless turn must end before a new one starts.
    Tween::Kill(_emojiBackground);
    if (isSuccess)
        Tween::LocalRotation(_emojiBackground, {0, 0, 360}, SunburstTurnSeconds, Turn::Full)
            .Ease(Ease::Linear)
            .Loops(Tween::Forever);
    for (const MultiplierField& field : _multiplierFields)
        field.FieldText->SetText(fmt::format("x{}", field.MultiplierValue));
}

void GameOverPanel::ShowChoices(bool areShown) {
    _uiGroupWithAd.MultiplierArea->SetActive(areShown);
    Group().ClaimButton->Object().SetActive(areShown);
    // Without ads the claim button already pays the plain reward, so there is nothing to reject.
    _rejectButton->Object().SetActive(areShown && adsAvailable);
}

Routine GameOverPanel::Unfold() {
    constexpr float RejectDelaySeconds = 2;
    const std::vector<Ref<SceneObject>> shrunk{Group().ClaimButton->Object(),
                                               _uiGroupWithAd.MultiplierArea,
                                               Group().EarnedAmountArea,
                                               _levelCompleteMessage->Object(),
                                               _currencyElement,
                                               _emojiArea};
    for (const Ref<SceneObject>& element : shrunk)
        element->SetLocalScale(0);
    // The reject button is kept out of the list below and grows only after its delay, later than
    // the rest.
    Tween::Scale(_rejectButton->Object().SetLocalScale(0), 1, 0.25f).Delay(RejectDelaySeconds);
    _uiGroupWithAd.MultiplierGauge->SetAnchoredPosition(_uiGroupWithAd.MultiplierGaugeStartPos->AnchoredPosition());

    // The area hangs from its top edge, so raising it by its own height puts it just above the
    // screen.
    _topArea->SetAnchoredPosition({0, _topArea->Size().y});
    co_await Tween::MoveY(_topArea->Object(), Screen::Height, TopPanelDropTime).Ease(Ease::InExpo);
    TweenHandle expansion;
    for (const Ref<SceneObject>& element : shrunk)
        expansion = Tween::Scale(element, 1, ExpandTime).Ease(Ease::OutExpo);
    // All the expansions start together and last equally long, so waiting for the last one covers
    // them all.
    co_await expansion;
    SetInteraction(true);
}

void GameOverPanel::ApplyMultiplierSwitch() {
    const bool isMultiplierOn = GameConfig::Instance().IsMultiplierOn;
    for (const Ref<SceneObject>& object : _canBeHiddenObjects)
        object->SetActive(isMultiplierOn);
    // With the multiplier off there is nothing to press, so the plain reward is collected
    // automatically.
    if (!isMultiplierOn)
        After(RealSeconds(1), [this] { OnRejectButtonClicked(); });
}

void GameOverPanel::SetInteraction(bool isOn) {
    constexpr float SwingSeconds = 0.6f;
    // Once collecting has begun, nothing can turn the buttons or the gauge back on until the next
    // `Open`.
    isOn = isOn && !_isCollecting;
    Group().ClaimButton->SetInteractable(isOn);
    _rejectButton->SetInteractable(isOn);
    const AdGroup& group = _uiGroupWithAd;
    // Turning interaction off also freezes the gauge, which fixes the multiplier during the video.
    // Turning it on starts the swing again from the left.
    Tween::Kill(group.MultiplierGauge);
    if (!isOn || !adsAvailable)
        return;
    group.MultiplierGauge->SetAnchoredPosition(group.MultiplierGaugeStartPos->AnchoredPosition());
    Tween::AnchoredPosition(group.MultiplierGauge, group.MultiplierGaugeEndPos->AnchoredPosition(), SwingSeconds)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, Loop::BackAndForth)
        .RealTime()
        .Snap()
        .OnUpdate(this, &GameOverPanel::ReadGauge);
}

void GameOverPanel::ReadGauge() {
    const float gaugeX = _uiGroupWithAd.MultiplierGauge->Object().Position().x;
    // Picks the first field whose right end lies beyond the pointer. The last is left out of the
    // search and so serves as the fallback. With right ends at -255, -85, 85, 255 and 425, a
    // pointer at 0 picks the third: at x5, 1500 coins become 7500.
    const auto field = std::find_if(_multiplierFields.begin(), _multiplierFields.end() - 1,
                                    [=](const MultiplierField& one) { return one.Field->Position().x > gaugeX; });
    UpdateEarnedAmount(field->MultiplierValue * _params->EarnedCoin);
}

void GameOverPanel::UpdateEarnedAmount(int amount) {
    _resultEarnedAmount = amount;
    _multipliedAmountText->SetText(KiloFormatter::KiloFormat(amount));
}

void GameOverPanel::RequestRewardedVideo() {
    SetInteraction(false);
    // A refused offer brings no result to wait for, so the buttons come back at once.
    if (!_rewardedButton->Offer({this, &GameOverPanel::OnAdResulted}))
        SetInteraction(true);
}

void GameOverPanel::OnAdResulted(bool watched) {
    watched ? OnClaimButtonClicked() : SetInteraction(true);
}

void GameOverPanel::OnClaimButtonClicked() {
    if (!_isCollecting)
        Collect();
}

void GameOverPanel::OnRejectButtonClicked() {
    if (_isCollecting)
        return;
    // Drops whatever multiple the gauge last left in `_resultEarnedAmount`.
    UpdateEarnedAmount(_params->EarnedCoin);
    Collect();
}

void GameOverPanel::Collect() {
    // Set first, so that any later `SetInteraction(true)`, such as the one ending `Unfold`, has no
    // effect.
    _isCollecting = true;
    SetInteraction(false);
    ShowChoices(false);
    const Ref<Label> text = Group().EarnedAmountText;
    Tween::Value(text, _resultEarnedAmount, 0, 1,
                 [text](int amount) { text->SetText(KiloFormatter::KiloFormat(amount)); })
        .Ease(Ease::OutCubic)
        .RealTime();
    // The first callback pays; the second waits one game second before it reports completion.
    _movingCoin->Move({this, &GameOverPanel::Credit}, {this, [this] { After(GameSeconds(1), _params->OnCompleted); }});
}

void GameOverPanel::Credit() {
    PlayerData& player = PlayerData::Instance();
    player.SetCurrencyAmount(SaturatingSum(player.CurrencyAmount(), _resultEarnedAmount));
}

} // namespace Game::Scripts::Views::Panels
