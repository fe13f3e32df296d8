#pragma once

#include "playtest/tour.hpp"

namespace Playtest {

/// Makes a mess of the game for a while: random taps, holds and drags, uneven frames and stalls, pauses, lost focus, a
/// lost connection and every kind of ad failure. Then it puts the world right and hands the game to the scripted
/// players, who must reach the next level from wherever it was left; and again, until the time is up.
class Monkey {
public:
    Monkey(HeadlessHost& host, Seat& seat, Tour& tour) : _host(host), _seat(seat), _tour(tour) {}

    /// Simulated minutes. False as soon as the players cannot get on from where the mess left them.
    bool Run(double minutes);
    int Handovers() const { return _handovers; }

private:
    void MakeMess(double seconds);
    void Act();
    void Scribble();
    void Disturb();
    void BreakTheAds();
    void PutRight();

    HeadlessHost& _host;
    Seat& _seat;
    Tour& _tour;
    int _handovers = 0;
};

} // namespace Playtest
