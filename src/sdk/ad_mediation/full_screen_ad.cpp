/*
 * Runs a full-screen ad on application ticks. Each tick adds to the time on screen, from which the
 * hop, the countdown and the progress bar are worked out afresh. A video swaps its playing
 * controls for the final close button at its end, and either button leads to Close.
 */
#include "sdk/ad_mediation/full_screen_ad.hpp"

#include "engine/application.hpp"
#include "engine/time/time.hpp"

#include <cmath>

#include <fmt/format.h>

using namespace Engine;

namespace Sdk {
namespace {

constexpr float HopPixels = 70;
constexpr float HopRadiansPerSecond = 3.6f;
constexpr float HopLagRadians = 0.6f;

} // namespace

void FullScreenAd::OnEnable() {
    Application::SetCovered(true);
    Application::Ticked.Add(this, &FullScreenAd::OnTicked);
    _finalClose->Clicked.Add(this, &FullScreenAd::Close);
    if (_earlyClose)
        _earlyClose->Clicked.Add(this, &FullScreenAd::Close);
    // Lays out the first frame at once, with no time passed.
    OnTicked(0);
}

void FullScreenAd::OnDisable() {
    Application::SetCovered(false);
}

void FullScreenAd::OnTicked(float seconds) {
    if (Application::IsMinimised())
        return;
    // A long stall counts as one longest step, so it cannot skip the video.
    _secondsOnScreen += std::min(seconds, Time::LongestStep);
    Hop();
    if (_whilePlaying && _whilePlaying->IsActiveSelf())
        Play();
}

void FullScreenAd::Hop() {
    float phase = _secondsOnScreen * HopRadiansPerSecond;
    for (const Ref<SceneObject>& hopper : _hoppers) {
        hopper->SetLocalPosition({hopper->LocalPosition().x, HopPixels * std::abs(std::sin(phase)), 0});
        phase -= HopLagRadians;
    }
}

void FullScreenAd::Play() {
    const float secondsLeft = _playSeconds - _secondsOnScreen;
    if (secondsLeft > 0) {
        _countdown->SetText(fmt::format("Reward in {}", std::ceil(secondsLeft)));
        _progress->SetFill(_secondsOnScreen / _playSeconds);
    } else if (_secondsOnScreen > 0) {
        // Also stops OnTicked from calling Play again, so PlayedToEnd is raised once.
        _whilePlaying->SetActive(false);
        _finalClose->Object().SetActive(true);
        PlayedToEnd.Raise();
    }
}

void FullScreenAd::Close() {
    Closed.Raise();
    Object().Destroy();
}

} // namespace Sdk
