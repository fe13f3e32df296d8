/*
 * Runs the rounds as a chain of callbacks from taps, tweens and the timer. `Init` deals and
 * previews a board, then taps go through `MoveHand` to open a lid, and the second open lid leads
 * to `Judge`. `IsCanInput` shuts taps out while a step is under way, and `_firstCookie` tells a
 * first tap from a second. An emptied board leads to a new deal or the win, and `_gameOver` lets
 * just one ending through.
 */
#include "minigames/MatchGame/match_game_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "game/flow/list_extensions.hpp"
#include "game/flow/victim_level_end_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/MatchGame/match_game_level_behaviour.hpp"

namespace Game::Minigames::MatchGame::Scripts {

using Behaviours::CookieBehaviour;
using Behaviours::CookieData;
using Tile = Ref<CookieBehaviour>;

void MatchGameController::OnEnable() {
    InputController::PointerDown.Add(this, &MatchGameController::OnPointerDown);
}

void MatchGameController::OnDisable() {
    InputController::PointerDown.Remove(this, &MatchGameController::OnPointerDown);
}

void MatchGameController::OnStart() {
    _handStartPosition = _moveHand->Position();
    IsCanInput = false;
    // The opening view is switched off after a tenth of a second, which lets the board's camera
    // take over.
    if (_introCamera)
        After(GameSeconds(IntroSeconds), [this] { _introCamera->SetEnabled(false); });
    TutorialController::Instance()->Play(TutorialType::Tap, {this, &MatchGameController::StartGame}, HintText, 1);
}

void MatchGameController::StartGame() {
    // The countdown starts here and not in `Init`, which also runs for later boards, so one
    // countdown covers all rounds.
    _timer->StartTimer({this, &MatchGameController::TimeOut});
    Init();
}

void MatchGameController::Init() {
    IsCanInput = false;
    // A tile picked while the board was coming back belongs to the old deal.
    _firstCookie = {};
    // An odd tile would have no partner, and the dealing loop below takes tiles two at a time.
    // Both error exits leave input off.
    if (_cookieBehaviours.size() % 2 != 0)
        return Log::Error("Cookie data çift değil.");
    const std::size_t pairs = _cookieBehaviours.size() / 2;
    Log::Info(fmt::format("Count : {}", pairs));
    if (_cookieDatas.size() < pairs)
        return Log::Error(fmt::format("{} shapes cannot fill {} pairs.", _cookieDatas.size(), pairs));

    // Shuffling before taking the front part varies which shapes appear when there are more than
    // the board needs.
    ListExtensions::Shuffle(_cookieDatas);
    std::vector<CookieData> records = ListExtensions::Subset(_cookieDatas, 0, static_cast<int>(pairs));
    std::vector<Tile> remaining = _cookieBehaviours;
    // Tiles and records run out together: ten tiles and five records go to eight and four, and so
    // on to none. Erasing each drawn tile keeps it from being dealt twice.
    while (!remaining.empty()) {
        const CookieData record = records.at(0);
        for (int copy = 0; copy < 2; ++copy) {
            const auto index = static_cast<std::size_t>(Random().Int(0, static_cast<int>(remaining.size())));
            remaining.at(index)->SetCookieData(record);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        }
        records.erase(records.begin());
    }

    for (const Tile& cookie : _cookieBehaviours)
        cookie->OpenCover({});
    // Counted from the start of the opening, so lids that take half a second stand fully open for
    // the other half.
    Tween::After(PreviewSeconds, {this, &MatchGameController::EndPreview});
}

void MatchGameController::EndPreview() {
    for (const Tile& cookie : _cookieBehaviours)
        cookie->CloseCover({});
    IsCanInput = true;
}

void MatchGameController::OnUpdate() {
    if (Input::WasPressed(Key::A)) {
        for (const Tile& cookie : _cookieBehaviours)
            cookie->OpenCover({});
    }
    if (Input::WasPressed(Key::S)) {
        for (const Tile& cookie : _cookieBehaviours)
            cookie->CloseCover({});
    }
}

Tile MatchGameController::TileAt(Vec2 position) const {
    const Ref<Camera> camera = Camera::Main();
    // An empty result stands for no tile, which `OnPointerDown` tests for.
    if (!camera)
        return {};
    return Physics::Raycast(camera->RayThrough(position), RayLength, _cookieLayer).Get<CookieBehaviour>();
}

void MatchGameController::OnPointerDown(Vec2 position) {
    if (!IsCanInput || _gameOver)
        return;
    const Tile tapped = TileAt(position);
    if (!_firstCookie) {
        if (!tapped)
            return;
        _firstCookie = tapped;
        // Input stays off until the first lid is open, when `OnFirstOpened` turns it on for the
        // second tap.
        IsCanInput = false;
        MoveHand(tapped, {this, [this, tapped] { OnFirstOpened(tapped); }});
        return;
    }
    if (!tapped || tapped == _firstCookie)
        return;
    IsCanInput = false;
    // The first tile is captured by value, because `_firstCookie` may be cleared before the hand
    // arrives and the lid is open.
    MoveHand(tapped, {this, [this, first = _firstCookie, tapped] { Judge(first, tapped); }});
}

void MatchGameController::OnFirstOpened(Tile cookie) {
    // A new deal may have come between the tap and the open lid, and then the tile is no longer the first.
    if (_firstCookie == cookie)
        IsCanInput = true;
}

void MatchGameController::MoveHand(Tile cookie, Action callback) {
    // Finishes a trip still running, such as the way home after the last tap, so that two tweens
    // do not pull at the hand.
    Tween::Complete(_moveHand);
    Tween::Move(_moveHand, cookie->HandPosition(), HandMoveSeconds).OnComplete(this, [this, cookie, callback] {
        _moveHand->SetActive(false);
        cookie->HandShowHide(true);
        cookie->OpenCover({this, [this, cookie, callback] {
                               // The callback runs while the small hand is still shown. With half
                               // a second for the move and half for the lid, it comes about a
                               // second after the tap.
                               callback();
                               cookie->HandShowHide(false);
                               _moveHand->SetActive(true);
                               Tween::Move(_moveHand, _handStartPosition, HandMoveSeconds);
                           }});
    });
}

void MatchGameController::Judge(Tile first, Tile second) {
    if (first->CookieType == second->CookieType)
        return Match(first, second);
    first->CloseCover({});
    // Both lids start to close together, and input waits for the second one.
    second->CloseCover({this, [this] { IsCanInput = true; }});
    _firstCookie = {};
}

void MatchGameController::Match(Tile first, Tile second) {
    // The outlines are fixed in world space and would stay behind on the board when the tins fly
    // off.
    for (const Tile& cookie : {first, second}) {
        if (cookie->LineCreator)
            cookie->LineCreator->ClearLine();
    }
    const Vec3 point = _matchTransform->Position();
    const auto move = [&](const Tile& cookie) {
        const TweenHandle tween = Tween::Move(cookie->Object(), point, _matchMoveDuration);
        return _matchMoveEase ? tween.Ease(*_matchMoveEase) : tween;
    };
    move(first).OnComplete(this, [first] { first->CloseCover({}); });
    // Hung on one of the two tweens, so that the pair is counted once.
    move(second).OnComplete(this, [this, first, second] {
        OnPairMatched(first, second);
        second->CloseCover({});
    });
}

void MatchGameController::OnPairMatched(Tile first, Tile second) {
    std::erase(_cookieBehaviours, first);
    std::erase(_cookieBehaviours, second);
    if (_matchEffect)
        _matchEffect->Play();
    // With two rounds, the first cleared board leaves 1 and deals again, and the second leaves 0
    // and wins.
    if (_cookieBehaviours.empty())
        --_roundCount <= 0 ? Win() : DealNewBoard();
    // Also after the win, which `_gameOver` guards; a new deal turns input off again as it starts.
    _firstCookie = {};
    IsCanInput = true;
}

void MatchGameController::Win() {
    _timer->StopTimer();
    IsCanInput = false;
    // `std::exchange` gives back the old flag, so a win after a time-out, or a second win, starts
    // no ending.
    if (!std::exchange(_gameOver, true))
        Scene::Find<VictimLevelEndController>()->StartLevelEndSequence(0);
}

void MatchGameController::DealNewBoard() {
    // The list was emptied pair by pair, but the matched tins still exist in the scene and are
    // gathered again here.
    _cookieBehaviours = Scene::FindAll<CookieBehaviour>();
    for (const Tile& cookie : _cookieBehaviours) {
        // The tins all travel for the same time, so one of them carries the callback. Giving it to
        // each would deal the board once per tin.
        const bool isFirst = cookie == _cookieBehaviours.front();
        cookie->MoveToStartPos(isFirst ? Action{this, &MatchGameController::Init} : Action{});
    }
}

void MatchGameController::TimeOut() {
    if (std::exchange(_gameOver, true))
        return;
    IsCanInput = false;
    MatchGameLevelBehaviour::LevelComplete(false, TimeOutDelay);
}

} // namespace Game::Minigames::MatchGame::Scripts
