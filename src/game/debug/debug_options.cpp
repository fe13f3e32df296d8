/*
 * Turns the testers' tools into a list of named callbacks, which a panel can show and run without
 * knowing what they do. `Register` stores the list that `Options` builds in a registry shared by
 * the whole file, and `Registered` hands that out. Reading or stepping a value works at once, but
 * the rewarded ad and the A/B test finish later, in free functions near the top that are passed on
 * as callbacks. Ad and A/B test calls are skipped while the service they need gives no instance,
 * reporting or config.
 */
#include "game/debug/debug_options.hpp"

#include "core/stats/player_stats.hpp"
#include "engine/application.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/preferences.hpp"
#include "game/flow/player_data.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/zep_analytics_controller.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_reporting.hpp"

#include <fmt/format.h>

using namespace ZephyrAd;
using ZephyrGM::ZepGm;

namespace {

constexpr const char* TestRewardedReason = "DebugPanelTest";

// Empty until `Register` runs, so a panel that builds its rows earlier finds none.
std::vector<DebugOption> registry;

// Hears of every ad format, so others are passed over without ending the wait. The first rewarded
// result removes the handler, which keeps later ads of the game out of the log.
void OnRewardedFinished(AdFormat format, AdUserResult result) {
    if (format != AdFormat::RewardedVideo)
        return;
    ZepAdController::AdFinished.Remove(Engine::RunOwner(), &OnRewardedFinished);
    Engine::Log::Info(fmt::format("Rewarded finished with: {}", NameOf(result)));
}

/// Empties the store and quits. The stats are written first, or the quit would write back those that changed lately.
void StartClean() {
    Plugins::KeshStats::PlayerStats::SaveDirtyStats();
    Engine::Preferences::DeleteAll();
    Engine::Application::Quit();
}

/// A new assignment counts only from a clean start.
void OnAbTestSent(bool isSent) {
    // After a failed send the stored data stays and the game runs on.
    if (isSent)
        StartClean();
}

DebugOption Action(std::string category, std::string name, std::function<void()> run) {
    return {.category = std::move(category), .name = std::move(name), .run = std::move(run)};
}

// Without `step` the property is read-only: the function stays empty, and the row is then built
// without its two buttons.
DebugOption Property(std::string category, std::string name, std::function<std::string()> read,
                     std::function<void(int)> step = {}) {
    return {.category = std::move(category), .name = std::move(name), .read = std::move(read), .step = std::move(step)};
}

} // namespace

DebugOptions& DebugOptions::Current() {
    // Lives until the process ends. The callbacks from `Options` capture `this` and are copied
    // into the registry and the panel, so the object must outlive them all.
    static DebugOptions current;
    return current;
}

void DebugOptions::Register() {
    // Replaces the whole list, so a second call doesn't double the entries. References to the old
    // entries end here, so whoever keeps an option must copy it.
    registry = Current().Options();
}

const std::vector<DebugOption>& DebugOptions::Registered() {
    return registry;
}

void DebugOptions::ClearPlayerPrefs() {
    StartClean();
}

int DebugOptions::Level() const {
    return Game::PlayerData::Instance().PlayerLevel();
}

// Stores the value as given. The floor of 1 belongs to the step callback in `Options`, not to this
// method.
void DebugOptions::SetLevel(int value) {
    Game::PlayerData::Instance().SetPlayerLevel(value);
    PropertyChanged.Raise("Level");
}

std::string DebugOptions::PlayerId() const {
    const std::int64_t id = ZepGm::PlayerId();
    // An id of 0 counts as not known yet; an id of 42 reads "42 (Gm)".
    return id == 0 ? "Not Initialized yet." : fmt::format("{} ({})", id, "Gm");
}

namespace {

// The pointer to member picks the field, so one function serves both A/B numbers. A result of 0
// can mean that there is no config or that the field holds 0.
int ConfigValue(int ZephyrGM::ZepGmConfig::* field) {
    const auto config = ZepGm::Config();
    return config ? (*config).*field : 0;
}

} // namespace

int DebugOptions::AbTestId() const {
    return ConfigValue(&ZephyrGM::ZepGmConfig::AbTestId);
}

void DebugOptions::SetAbTestId(int value) {
    SetConfigValue(&ZephyrGM::ZepGmConfig::AbTestId, value, "AbTestId");
}

int DebugOptions::AbTestGroup() const {
    return ConfigValue(&ZephyrGM::ZepGmConfig::AbTestGroup);
}

void DebugOptions::SetAbTestGroup(int value) {
    SetConfigValue(&ZephyrGM::ZepGmConfig::AbTestGroup, value, "AbTestGroup");
}

// Changes only the local config; the new number is sent when `UpdateAbTest` runs. With no config
// nothing is written, and listeners aren't told of a change.
void DebugOptions::SetConfigValue(int ZephyrGM::ZepGmConfig::* field, int value, const char* property) {
    if (const auto config = ZepGm::Config()) {
        (*config).*field = value;
        PropertyChanged.Raise(property);
    }
}

void DebugOptions::UpdateAbTest() {
    SendAbTest(AbTestId(), AbTestGroup());
}

void DebugOptions::ClearAbTest() {
    SendAbTest(0, 0);
}

// Success ends the session, because `OnAbTestSent` then empties the store and quits.
void DebugOptions::SendAbTest(int abTestId, int abTestGroup) {
    if (const auto reporting = ZepGm::Reporting())
        reporting->UpdateAbTestAttributes(abTestId, abTestGroup, &OnAbTestSent);
}

void DebugOptions::StartBanner() {
    if (const auto ads = ZepAdController::Instance())
        ads->StartBanner();
}

void DebugOptions::StartRewarded() {
    const auto ads = ZepAdController::Instance();
    if (!ads)
        return;
    // Added before the start, so that a result raised during the call itself is still heard. The
    // removal in `OnRewardedFinished` names the same owner and function.
    ZepAdController::AdFinished.Add(Engine::RunOwner(), &OnRewardedFinished);
    ads->StartRewarded(TestRewardedReason);
}

void DebugOptions::StartInterstitial() {
    if (const auto ads = ZepAdController::Instance())
        ads->StartInterstitial();
}

void DebugOptions::SendStringAndIntParameter() {
    ZephyrAnalytics::ZepAnalyticsController::Report("Test Event 1", 0.0f,
                                                    {{"TestKey1", "TestValue1"}, {"TestKey2", 33}});
}

void DebugOptions::SendOnlyStringParameter() {
    ZephyrAnalytics::ZepAnalyticsController::Report("Test Event 2", 0.0f,
                                                    {{"TestKey1", "TestValue1"}, {"TestKey2", "TestValue2"}});
}

// Steps start from the value at the moment of the press, not from the text on show. At level 1 a
// step of -1 gives max(1, 0) = 1, so the level stays; the A/B numbers are stepped without a floor.
std::vector<DebugOption> DebugOptions::Options() {
    // Captured by copy below, since this local is gone by the time the callbacks run.
    const auto text = [](int value) { return std::to_string(value); };
    return {
        Action("Player", "ClearPlayerPrefs", [this] { ClearPlayerPrefs(); }),
        Property(
            "Player", "Level", [this, text] { return text(Level()); },
            [this](int step) { SetLevel(std::max(1, Level() + step)); }),
        Property("Game manager", "PlayerId", [this] { return PlayerId(); }),
        Property(
            "Game manager", "AbTestId", [this, text] { return text(AbTestId()); },
            [this](int step) { SetAbTestId(AbTestId() + step); }),
        Property(
            "Game manager", "AbTestGroup", [this, text] { return text(AbTestGroup()); },
            [this](int step) { SetAbTestGroup(AbTestGroup() + step); }),
        Action("Game manager", "UpdateAbTest", [this] { UpdateAbTest(); }),
        Action("Game manager", "ClearAbTest", [this] { ClearAbTest(); }),
        Action("Ads", "StartBanner", [this] { StartBanner(); }),
        Action("Ads", "StartRewarded", [this] { StartRewarded(); }),
        Action("Ads", "StartInterstitial", [this] { StartInterstitial(); }),
        Action("Ads", "ToggleAds", [this] { ToggleAds(); }),
        Action("Analytics", "SendStringAndIntParameter", [this] { SendStringAndIntParameter(); }),
        Action("Analytics", "SendOnlyStringParameter", [this] { SendOnlyStringParameter(); }),
    };
}
