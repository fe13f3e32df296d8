#pragma once

#include "engine/ui/label.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Views::Elements {

struct SuccessWordsValues {
    Ref<Label> _successWord;
    std::vector<std::string> _successWords{"Great", "Excellent", "Perfect", "Amazing", "VeryGood"};
};

/// Pops up a word of praise for a moment.
class SuccessWordsElement : public Behaviour, public Wired<SuccessWordsValues> {
public:
    /// The word grows for 0.5 s, stays 1 s and shrinks for 0.5 s; `onCompleteAction` comes as it hides. A new word
    /// cuts the one before short, which then never completes.
    void ShootRandomWord(Action onStartAction, Action onCompleteAction);

private:
    void OnStart() override { _successWord->Object().SetActive(false); }
};

struct KillCountValues {
    Ref<Label> _killText;
};

/// The count of kills, which starts from 0 each time that it shows.
class KillCountElement : public SingletonBehaviour<KillCountElement>, public Wired<KillCountValues> {
public:
    int KillCount = 0;

    void SetKillText(int count) { _killText->SetText(std::to_string(count)); }
    void IncreaseKillCountByOne() {}
    /// Swells the count and lets it settle back to its own scale.
    void PunchScaleKillCounter(float tweenDuration);
    void ResetScale() { _killText->Object().SetLocalScale(_initialLocalScale); }

private:
    void OnAwake() override {}
    void OnStart() override { _initialLocalScale = _killText->Object().LocalScale(); }
    void OnEnable() override;

    Vec3 _initialLocalScale{1};
};

} // namespace Game::Scripts::Views::Elements
