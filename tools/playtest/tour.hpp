#pragma once

#include "game/flow/level_behaviour.hpp"
#include "playtest/seat.hpp"

namespace Playtest {

struct PlayedLevel {
    std::string key;
    bool isWon = false;
    /// The day that the counter showed, and whether the level was one of the guard's side.
    int day = 0;
    bool isGuards = false;
};

/// What a road has been through besides its levels.
struct RoadSights {
    int sideChoices = 0;
    int interstitials = 0;
    int piggyBankBursts = 0;
};

/// Sits through the road: hands each level to its player, and answers every panel, notice and ad in between.
class Tour {
public:
    explicit Tour(Seat& seat) : _seat(seat) {}

    /// Otherwise every second chance is taken.
    bool declinesSecondChances = false;
    /// Otherwise it takes the free side and the guard's in turn.
    bool avoidsGuardSide = false;
    /// Told as it comes upon a level that has just started.
    std::function<void(const PlayedLevel&)> onLevelStart;

    /// Plays on until `count` more levels are behind it and the next has started. False if it gets stuck.
    bool Play(int count);
    /// Takes the game as it finds it: the level on the screen now is the one to finish, whatever came before.
    void Rejoin();
    /// The levels that the road has moved on from; one that was played again for a second chance counts once.
    const std::vector<PlayedLevel>& Played() const { return _played; }
    const RoadSights& Sights() const { return _sights; }

private:
    void Act();
    void NoteLevelChange();
    void PlayLevel();
    bool DismissWhatCovers();
    void AnswerPanel(SceneObject& panel);
    bool WantsVideo(const std::string& panel);
    bool TapIfReachable(Ref<SceneObject> button);
    bool IsOverdue() const;

    Seat& _seat;
    Ref<LevelBehaviour> _level;
    std::unique_ptr<LevelPlayer> _player;
    PlayedLevel _current;
    int _day = 0;
    int _sideChoices = 0;
    /// The request of the panel that was last answered; a video that came to nothing is not asked for twice.
    std::weak_ptr<void> _answered;
    double _deadline = 0;
    std::vector<PlayedLevel> _played;
    RoadSights _sights;
    Ref<SceneObject> _lastInterstitial;
    Ref<SceneObject> _lastFragments;
};

} // namespace Playtest
