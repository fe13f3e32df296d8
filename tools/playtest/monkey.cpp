/*
 * Alternates spells of random trouble with a check that the scripted players can still get on. Run
 * lets MakeMess act until its simulated time is up, has PutRight undo what may linger, and then
 * has the tour rejoin and play one level. The choices are all drawn from the seat's random stream,
 * so an added or moved draw changes what follows it.
 */
#include "playtest/monkey.hpp"

#include "engine/application.hpp"
#include "sdk/ad_mediation/house_ad_network.hpp"

namespace Playtest {
namespace {

constexpr double MessSecondsLeast = 15;
constexpr double MessSecondsMost = 75;
const Sdk::HouseAdNetwork::Answer Fill{};

Vec2 AnyPoint(RandomStream& whim) {
    return {whim.Float(0, 1080), whim.Float(0, 2340)};
}

} // namespace

bool Monkey::Run(double minutes) {
    const double end = _host.Seconds() + minutes * 60;
    // The time is checked only between rounds, so a round begun just before the end is still
    // played out.
    while (_host.Seconds() < end) {
        MakeMess(_seat.whim.Float(MessSecondsLeast, MessSecondsMost));
        PutRight();
        // Counted before the level is played, so a handover that fails is included.
        ++_handovers;
        _tour.Rejoin();
        if (!_tour.Play(1))
            return false;
    }
    return true;
}

void Monkey::MakeMess(double seconds) {
    const double end = _host.Seconds() + seconds;
    while (_host.Seconds() < end)
        Act();
}

void Monkey::Act() {
    // The upper bound is left out, as the index into three answers in BreakTheAds needs: 0 to 5
    // scribble, 6 and 7 disturb, 8 and 9 break the ads.
    const int what = _seat.whim.Int(0, 10);
    if (what < 6)
        Scribble();
    else if (what < 8)
        Disturb();
    else
        BreakTheAds();
}

/// What a bored child's thumb does.
void Monkey::Scribble() {
    RandomStream& whim = _seat.whim;
    switch (whim.Int(0, 4)) {
    case 0:
        _seat.Tap(AnyPoint(whim));
        break;
    case 1:
        _seat.Press(AnyPoint(whim));
        _seat.Wait(whim.Float(0.1f, 2.5f));
        _seat.Release();
        break;
    case 2:
        _seat.Press(AnyPoint(whim));
        _seat.DragTo(AnyPoint(whim), whim.Float(0.05f, 1.5f));
        _seat.Release();
        break;
    default:
        _seat.Wait(whim.Float(0.1f, 1.5f));
        break;
    }
}

/// What the phone and the world do.
void Monkey::Disturb() {
    RandomStream& whim = _seat.whim;
    switch (whim.Int(0, 5)) {
    case 0:
        // Unlike the pauses and the lost focus below, this and the reachability outlast the act,
        // until another act or PutRight changes them.
        _host.SetFrameRate(whim.Float(12, 240));
        break;
    case 1:
        _host.Step(HeadlessHost::Duration{whim.Float(0.2f, 2)});
        break;
    case 2:
        Application::SetMinimised(true);
        _seat.Wait(whim.Float(0.5f, 8));
        Application::SetMinimised(false);
        break;
    case 3:
        Application::SetFocus(false);
        _seat.Wait(whim.Float(0.2f, 3));
        Application::SetFocus(true);
        break;
    default:
        _host.SetReachability(whim.Int(0, 2) ? Network::Reachability::NotReachable : Network::Reachability::LocalArea);
        break;
    }
}

/// Every way in which an ad can let the game down.
void Monkey::BreakTheAds() {
    namespace Ads = Sdk::HouseAdNetwork;
    RandomStream& whim = _seat.whim;
    Ads::Script& script = *Ads::script;
    Ads::Answer* answers[] = {&script.bannerAnswer, &script.interstitialAnswer, &script.rewardedAnswer};
    // Troubles add up: an answer can get an error in one act and a delay in a later one.
    Ads::Answer& answer = *answers[whim.Int(0, 3)];
    switch (whim.Int(0, 4)) {
    case 0:
        answer.error = Ads::NoFill;
        break;
    case 1:
        answer.error = "Network error";
        break;
    case 2:
        answer.seconds = whim.Float(2, 20);
        break;
    default:
        script.playbackError = "Video failed to play";
        break;
    }
}

// Whatever an act may leave changed has to be reset here, or the players would be blamed for
// trouble that is still going on.
void Monkey::PutRight() {
    namespace Ads = Sdk::HouseAdNetwork;
    _seat.Release();
    Application::SetMinimised(false);
    Application::SetFocus(true);
    _host.SetReachability(Network::Reachability::LocalArea);
    _host.SetFrameRate(60);
    Ads::Script& script = *Ads::script;
    script.bannerAnswer = script.interstitialAnswer = script.rewardedAnswer = Fill;
    script.playbackError.clear();
}

} // namespace Playtest
