/*
 * Drives the game from level to level in a loop: note whether the level has changed, then do the
 * one thing that the screen calls for. What covers the game is dealt with first, then a running
 * level, then a panel or an ended level. A level joins `_played` only when a new level object
 * shows up under another day. `PlayLevel` hands control to the player's script and gets it back
 * through the `Interrupted` that `Seat::Frame` throws.
 */
#include "playtest/tour.hpp"

#include "engine/application.hpp"
#include "engine/ui/ui_query.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/crossfade_behaviour.hpp"
#include "game/ui/screens_template.hpp"
#include "playtest/players.hpp"
#include "sdk/ad_mediation/house_ad_templates.hpp"

namespace Playtest {
namespace {

/// No level, with its second chance and its panels, takes a player longer.
constexpr double PatienceSeconds = 420;

// Both lets a script start and keeps it running: as soon as this turns false, the script is
// interrupted and `Act` can deal with what came up.
bool IsLevelOnScreen() {
    return InGameController::Instance()->CurrentLevel() && InGamePanel::Active() && !Application::IsPaused() &&
           !CrossfadeBehaviour::Instance()->Object().IsActive() && !Nav::Overlay()->ActiveView() &&
           !Nav::Popup()->ActiveView();
}

} // namespace

bool Tour::Play(int count) {
    const std::size_t goal = _played.size() + static_cast<std::size_t>(count);
    _deadline = Time::RealNow() + PatienceSeconds;
    // The change is noted before the goal is tested, so a level that the last `Act` finished
    // counts at once.
    for (NoteLevelChange(); _played.size() < goal; NoteLevelChange()) {
        if (IsOverdue()) {
            _seat.Shot("stuck");
            return false;
        }
        Act();
    }
    return true;
}

void Tour::Rejoin() {
    _level = {};
    // Day 0 means that no day is known yet, so the next level found is adopted without pushing
    // `_current` onto `_played`.
    _day = 0;
    NoteLevelChange();
}

bool Tour::IsOverdue() const {
    return Time::RealNow() > _deadline;
}

void Tour::NoteLevelChange() {
    const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
    if (!level || level == _level)
        return;
    const int day = PlayerData::Instance().PlayerLevel();
    // A new level object on the same day is a retry: `_current` starts afresh and nothing is
    // recorded. Going from day 4 to day 5 records day 4, which must happen before `_current` is
    // overwritten below.
    if (_day != 0 && day != _day) {
        _played.push_back(_current);
        _deadline = Time::RealNow() + PatienceSeconds;
    }
    _day = day;
    _level = level;
    _current = {.key = level->Object().Name().substr(std::string_view{"Level_"}.size()),
                .day = day,
                .isGuards = PlayerData::Instance().IsOnGuardLevel()};
    _seat.subject = _current.key;
    _player = MakePlayer(_current.key);
    if (onLevelStart)
        onLevelStart(_current);
}

void Tour::Act() {
    // An interrupted script may have left the pointer down. This also runs a frame, so time passes
    // even when nothing below applies.
    _seat.Release();
    if (DismissWhatCovers())
        return;
    if (IsLevelOnScreen())
        return PlayLevel();
    const Ref<PanelView> panel = Nav::Panel()->ActivePanelView();
    if (panel && panel->Object().FindChild(DeclineButtonName)) {
        AnswerPanel(panel->Object());
    } else if (!panel && _level && _level->HasEnded()) {
        _seat.Wait(1.5f);
        _seat.Shot("outcome");
        // The end scene's piggy bank lies in pieces once it has burst.
        if (const Ref<SceneObject> pieces = Scene::FindNamed("Fragments");
            pieces && pieces->IsActive() && pieces != _lastFragments) {
            // This branch can run again while the same pieces lie there; remembering them counts
            // each burst once.
            _lastFragments = pieces;
            ++_sights.piggyBankBursts;
        }
    }
}

void Tour::PlayLevel() {
    _seat.Shot("opening");
    double hintSince = Time::RealNow();
    double outcomeSince = hintSince;
    // Runs after every frame of the script. Both times are pushed forward until their state
    // begins, so the differences tell how long it has lasted: a tutorial that appears at 10.0 is
    // shot as "hint" once 10.35 has passed. `Shot` drops the repeats.
    _seat.isInterrupted = [&] {
        constexpr double SettleSeconds = 0.35;
        const double now = Time::RealNow();
        if (!IsLevelOnScreen() || !_level || IsOverdue())
            return true;
        if (!TutorialController::Instance()->GetActiveTutorial())
            hintSince = now;
        if (!_level->HasEnded())
            outcomeSince = now;
        if (now - hintSince > SettleSeconds)
            _seat.Shot("hint");
        if (now - outcomeSince > 2 * SettleSeconds)
            _seat.Shot("outcome");
        return false;
    };
    try {
        // Only an exception ends this loop. The release gives the next `Play` a raised pointer,
        // and its frame checks for interruption even if `Play` returns at once.
        for (;; _seat.Release())
            _player->Play(_seat);
    } catch (const Interrupted&) {
        // The callback refers to locals of this method and would make later waits throw, so it
        // must not outlive the script.
        _seat.isInterrupted = {};
    }
}

bool Tour::DismissWhatCovers() {
    if (Application::IsPaused()) {
        if (const Ref<SceneObject> ad = Scene::FindNamed(Sdk::HouseAds::InterstitialName);
            ad && ad != _lastInterstitial) {
            _lastInterstitial = ad;
            ++_sights.interstitials;
        }
        _seat.Wait(0.5f);
        TapIfReachable(Scene::FindNamed(Sdk::HouseAds::FinalCloseName));
        return true;
    }
    const Ref<ContentBase> dialog =
        Nav::Overlay()->ActiveView() ? Nav::Overlay()->ActiveView() : Nav::Popup()->ActiveView();
    if (!dialog)
        return false;
    _seat.Wait(0.5f);
    TapIfReachable(dialog->Object().FindChild("Close"));
    return true;
}

void Tour::AnswerPanel(SceneObject& panel) {
    const std::string name = panel.Name();
    const std::shared_ptr<void> request = Nav::Panel()->ActiveParams();
    // A weak pointer to a request that is gone locks to null, so a new request is not mistaken for
    // an old one.
    const bool isFirstLook = _answered.lock() != request;
    const Ref<SceneObject> decline = panel.FindChild(DeclineButtonName);
    // Time to read it, and for its last button to appear.
    _seat.Wait(isFirstLook ? 3.3f : 2);
    // The wait ran frames, so another panel or an ad may have come up. Leaving before `_answered`
    // is set keeps the next visit a first look.
    if (Nav::Panel()->ActiveParams() != request || Application::IsPaused())
        return;

    _answered = request;
    if (name == GameContentTypes::GameOverPanel) {
        _current.isWon = _current.isWon || Seat::Reads("COMPLETED!");
        _seat.Shot(isFirstLook ? "panel" : "coins");
    } else {
        _seat.Shot(name);
    }
    // `WantsVideo` advances counters, so it is asked on the first look only. If the video button
    // can't be reached, the panel is declined.
    if (!isFirstLook || !WantsVideo(name) || !TapIfReachable(panel.FindChild(WatchButtonName)))
        TapIfReachable(decline);
}

bool Tour::WantsVideo(const std::string& panel) {
    if (panel == GameContentTypes::SecondChancePanel)
        return !declinesSecondChances;
    if (panel == GameContentTypes::ChooseSidePanel) {
        ++_sights.sideChoices;
        // Odd choices give false and even ones true. While the guard's side is avoided, the turn
        // does not advance.
        return !avoidsGuardSide && ++_sideChoices % 2 == 0;
    }
    return _seat.whim.Int(0, 2) == 0;
}

bool Tour::TapIfReachable(Ref<SceneObject> button) {
    // True means that the tap was made, not that it had an effect.
    if (!button || !button->IsActive() || !UiQuery::IsReachable(*button))
        return false;
    _seat.Tap(button->Get<UiRect>()->WorldBounds().Center());
    return true;
}

} // namespace Playtest
