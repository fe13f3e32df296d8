/*
 * Plays the part of an ad network on a list of delayed jobs. A request goes through Load, which
 * fixes the scripted answer and queues a job; that job records the result on the unit and raises
 * Loaded or Failed. Showing a full-screen ad uses up the loaded one and turns the ad's own events
 * into further jobs. The state of units, jobs and the ad on screen is kept per run, while the tick
 * handlers that drive it all are added once.
 */
#include "sdk/ad_mediation/mo_pub.hpp"

#include "engine/application.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"
#include "sdk/ad_mediation/full_screen_ad.hpp"
#include "sdk/ad_mediation/house_ad_network.hpp"
#include "sdk/ad_mediation/house_ad_templates.hpp"

using namespace Engine;

namespace Sdk {
namespace {

enum class Format { Unknown, Banner, Interstitial, Rewarded };

// Units are created at their first mention by id. One that was never registered keeps the format
// Unknown, which makes its requests fail.
struct Unit {
    Format format = Format::Unknown;
    bool isLoaded = false;

    BannerPosition position = BannerPosition::BottomCenter;
    Ref<SceneObject> banner;
    bool refreshes = true;
    // Time visible since the last request, not since the banner appeared.
    float secondsOnShow = 0;
};

struct Job {
    double dueAt;
    std::function<void()> run;
};

/// The handlers on the application's tick stay for the process.
bool isTicking = false;

struct State {
    bool isInitialized = false;
    std::map<std::string, Unit> units;
    std::vector<Job> jobs;
    // Nothing here clears this: the show methods rely on it testing false once the ad has
    // destroyed itself.
    Ref<FullScreenAd> onScreen;
};
PerRun<State> state;

void RunDueJobs() {
    // Takes the whole list first, because a job may call Later and so add to the list during the
    // loop. Such a job waits for the next tick at the earliest. Jobs due in the same tick run in
    // list order, not by due time.
    for (Job& job : std::exchange(state->jobs, {})) {
        if (job.dueAt <= Time::RealNow())
            Log::Guarded(job.run);
        else
            state->jobs.push_back(std::move(job));
    }
}

bool IsBannerOnShow(const Unit& unit) {
    return unit.banner && unit.banner->IsActive();
}

void RefreshStaleBanners(float seconds) {
    for (auto& [id, unit] : state->units) {
        if (!unit.refreshes || !IsBannerOnShow(unit) || Application::IsPaused())
            continue;
        // Only visible, unpaused time adds up. With the default of 60, a banner shown for 40
        // seconds, hidden, then shown again is refreshed after 20 more.
        unit.secondsOnShow += seconds;
        if (unit.secondsOnShow >= HouseAdNetwork::script->bannerRefreshSeconds)
            MoPub::RefreshBanner(id, {});
    }
}

/// Runs `job` at a later tick, after at least this much real time.
void Later(std::function<void()> job, float seconds = 0) {
    // Adds the handlers with the first job only. Added twice, RefreshStaleBanners would count
    // every second double.
    if (!std::exchange(isTicking, true)) {
        Application::Ticked.Add(&RunDueJobs);
        Application::Ticked.Add(&RefreshStaleBanners);
    }
    state->jobs.push_back({Time::RealNow() + seconds, std::move(job)});
}

void Register(const std::vector<std::string>& ids, Format format) {
    for (AdUnitId id : ids)
        state->units[id].format = format;
}

void TrackImpression(AdUnitId id, const char* format) {
    ImpressionRecord record = HouseAdNetwork::script->impression;
    record.AdUnitName = id;
    record.AdUnitFormat = format;
    // Comes last, since it serialises the fields set above.
    record.JsonRepresentation = record.ToJson();
    MoPub::ImpressionTracked.Raise(id, record);
}

/// Calls `onAnswer` later with the error, which is empty for a fill.
void Load(AdUnitId id, Format format, const AdTargeting& targeting, HouseAdNetwork::Answer answer,
          void (*onAnswer)(AdUnitId id, const std::string& error)) {
    HouseAdNetwork::Requested.Raise({id, targeting.keywords, Time::RealNow()});
    // A unit of the wrong format fails whatever the script says, but still after the scripted
    // delay.
    if (state->units[id].format != format)
        answer.error = "The plug-ins of this ad unit are not loaded";
    // The id is a reference, but capturing it by value copies the string, so the job does not
    // depend on the caller's text. The answer is a copy too, so later changes to the script do not
    // reach this request.
    Later(
        [=] {
            // Set before the answer is announced, so that a Loaded handler can show the ad at
            // once.
            state->units[id].isLoaded = answer.error.empty();
            onAnswer(id, answer.error);
        },
        answer.seconds);
}

void OnBannerAnswer(AdUnitId id, const std::string& error) {
    Unit& unit = state->units[id];
    // The old banner goes whatever the answer, so a failed refresh leaves none on show, and
    // automatic refreshing rests until another request is filled.
    if (unit.banner)
        unit.banner->Destroy();
    if (!error.empty())
        return MoPub::Banner.Failed.Raise(id, error);
    unit.banner = Scene::Instantiate([&](SceneObject& root) { HouseAds::BuildBanner(root, unit.position); });
    MoPub::Banner.Loaded.Raise(id, HouseAds::BannerHeight);
    // A Loaded handler may have hidden the banner, in which case nobody has seen it and no
    // impression counts.
    if (IsBannerOnShow(unit))
        TrackImpression(id, "Banner");
}

// Taking the events as a template argument leaves a plain function without captures, which is what
// Load accepts.
template <auto& Events>
void OnFullScreenAnswer(AdUnitId id, const std::string& error) {
    error.empty() ? Events.Loaded.Raise(id) : Events.Failed.Raise(id, error);
}

// The jobs keep a reference to `events`, so it must outlive them, as the static members of MoPub
// do.
FullScreenAd& Present(AdUnitId id, const Template& build, const MoPub::FullScreenEvents& events, const char* format) {
    state->onScreen = Scene::Instantiate(build).Get<FullScreenAd>();
    Later([id, format, &events] {
        events.Shown.Raise(id);
        TrackImpression(id, format);
    });
    state->onScreen->Closed.Add(Owner::Process(), [id, &events] { Later([id, &events] { events.Closed.Raise(id); }); });
    return *state->onScreen;
}

/// Returns whether the unit had an ad.
bool TakeAd(AdUnitId id) {
    // Clears the mark as it reads it, so one load is good for one showing.
    return std::exchange(state->units[id].isLoaded, false);
}

} // namespace

void MoPub::InitializeSdk(const MediationConfiguration& configuration) {
    HouseAdNetwork::script->startUps.push_back(configuration);
    Later(
        [id = configuration.AdUnitId] {
            // Goes before the event, so its handlers already find the SDK initialized.
            state->isInitialized = true;
            SdkInitialized.Raise(id);
        },
        HouseAdNetwork::script->startUpSeconds);
}

bool MoPub::IsSdkInitialized() {
    return state->isInitialized;
}

void MoPub::LoadBannerPluginsForAdUnits(const std::vector<std::string>& ids) {
    Register(ids, Format::Banner);
}

void MoPub::LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& ids) {
    Register(ids, Format::Interstitial);
}

void MoPub::LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& ids) {
    Register(ids, Format::Rewarded);
}

void MoPub::RequestBanner(AdUnitId id, BannerPosition position, Vec2 /*maximumSize*/, const AdTargeting& targeting) {
    state->units[id].position = position;
    RefreshBanner(id, targeting);
}

void MoPub::RefreshBanner(AdUnitId id, const AdTargeting& targeting) {
    // Reset with the request rather than the answer: otherwise RefreshStaleBanners would ask again
    // at every tick until the answer came.
    state->units[id].secondsOnShow = 0;
    Load(id, Format::Banner, targeting, HouseAdNetwork::script->bannerAnswer, &OnBannerAnswer);
}

void MoPub::ShowBanner(AdUnitId id, bool isShown) {
    if (const Ref<SceneObject> banner = state->units[id].banner)
        banner->SetActive(isShown);
}

void MoPub::SetAutorefresh(AdUnitId id, bool isOn) {
    state->units[id].refreshes = isOn;
}

void MoPub::RequestInterstitialAd(AdUnitId id, const AdTargeting& targeting) {
    Load(id, Format::Interstitial, targeting, HouseAdNetwork::script->interstitialAnswer,
         &OnFullScreenAnswer<Interstitial>);
}

void MoPub::ShowInterstitialAd(AdUnitId id) {
    // Tries again each tick until the screen is free. Only then is the unit's ad taken.
    if (state->onScreen)
        Later([id] { ShowInterstitialAd(id); });
    else if (TakeAd(id))
        Present(id, &HouseAds::BuildInterstitial, Interstitial, "Fullscreen");
}

void MoPub::RequestRewardedVideo(AdUnitId id, const AdTargeting& targeting) {
    Load(id, Format::Rewarded, targeting, HouseAdNetwork::script->rewardedAnswer, &OnFullScreenAnswer<Rewarded>);
}

void MoPub::ShowRewardedVideo(AdUnitId id) {
    if (state->onScreen)
        return Later([id] { ShowRewardedVideo(id); });
    // A scripted playback error still uses up the loaded ad, so the next attempt reports that none
    // is loaded.
    const std::string error = TakeAd(id) ? HouseAdNetwork::script->playbackError : "No video is loaded";
    if (!error.empty())
        return Later([id, error] { Rewarded.FailedToPlay.Raise(id, error); });
    const auto build = [](SceneObject& root) { HouseAds::BuildVideo(root, HouseAdNetwork::script->videoSeconds); };
    // The reward depends on PlayedToEnd and not on Closed, so leaving early brings Closed alone.
    Present(id, build, Rewarded, "Rewarded Video").PlayedToEnd.Add(Owner::Process(), [id] {
        Later([id] { Rewarded.ReceivedReward.Raise(id, "Reward", 1); });
    });
}

void HouseAdNetwork::Expire(AdUnitId id) {
    const Format format = state->units[id].format;
    // The format is tested first, so a banner keeps its mark. A unit without a loaded ad raises
    // nothing.
    if (format != Format::Banner && TakeAd(id))
        Later([id, format] { (format == Format::Rewarded ? MoPub::Rewarded : MoPub::Interstitial).Expired.Raise(id); });
}

} // namespace Sdk
