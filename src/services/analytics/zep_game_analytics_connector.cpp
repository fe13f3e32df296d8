/*
 * Turns each event into a single text id and sends it to the GameAnalytics SDK as a design event.
 * The SDK start is queued until ZepGm is initialized, because the player id becomes the SDK's
 * custom id. Events reported before that are turned into ids at once and kept in a list, which one
 * queued callback later sends from oldest to newest.
 */
#include "services/analytics/zep_game_analytics_connector.hpp"

#include "sdk/game_analytics/game_analytics.hpp"
#include "services/gm/zep_gm.hpp"

#include <fmt/format.h>

using ZephyrGM::ZepGm;

namespace ZephyrAnalytics {
namespace {

constexpr int MostParametersInId = 4;

// dump would put a string in quotes, so strings are taken out as they are.
std::string TextOf(const EventParameters& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return ZephyrLog::TrueOrFalse(value.get<bool>());
    return value.is_null() ? "" : value.dump();
}

} // namespace

void ZepGameAnalyticsConnector::InitializeConnector() {
    ZepAnalyticsConnectorBase::InitializeConnector();
    Log.Debug("Waiting for Game Master to initialize.");
    ZepGm::DoAfterInitialized({this, &StartSdk});
}

void ZepGameAnalyticsConnector::StartSdk() {
    Log.Debug("Game Master initialized. Initializing the SDK.");
    // The custom id has to be set before Initialize.
    Sdk::GameAnalytics::SetCustomId(std::to_string(ZepGm::PlayerId()));
    Log.Debug("Starting  to initialize the SDK");
    Sdk::GameAnalyticsILRD::SubscribeMoPubImpressions();
    Log.Debug("Initializing the GameAnalytics SDK");
    Sdk::GameAnalytics::Initialize();
}

void ZepGameAnalyticsConnector::Report(const std::string& eventName, std::optional<float> valueToSum,
                                       const EventParameters& parameters) {
    ZepAnalyticsConnectorBase::Report(eventName, valueToSum, parameters);
    if (ZepGm::IsInitialized()) {
        Log.Debug("Game Analytics sending New Design Event");
        return Sdk::GameAnalytics::NewDesignEvent(EventId(eventName, parameters));
    }
    // An empty list means that no callback is pending, so the first waiting event queues one and
    // the later ones rely on it.
    if (_waiting.empty())
        ZepGm::DoAfterInitialized({this, &ZepGameAnalyticsConnector::SendWaiting});
    // With 1000 ids waiting, the oldest makes room for the new one.
    if (_waiting.size() == MostWaiting)
        _waiting.pop_front();
    _waiting.push_back(EventId(eventName, parameters));
}

void ZepGameAnalyticsConnector::SendWaiting() {
    for (; !_waiting.empty(); _waiting.pop_front()) {
        Log.Debug("Game Analytics sending New Design Event");
        Sdk::GameAnalytics::NewDesignEvent(_waiting.front());
    }
}

std::string ZepGameAnalyticsConnector::EventId(const std::string& eventName, const EventParameters& parameters) {
    if (parameters.is_object() && parameters.empty())
        Log.Debug(
            fmt::format("You have tried to send an event with empty parameters dictionary in {} event. You either "
                        "forgot to add keys in that dictionary, or unnecessarily added that parameter variable.",
                        eventName));
    std::string id = eventName;
    int count = 0;
    // A fifth parameter ends the loop, so the id holds at most four. The event "Start" with
    // {"level": 3, "mode": null} gives "Start:level_3:mode_".
    for (const auto& [key, value] : parameters.items()) {
        if (++count > MostParametersInId)
            break;
        id += fmt::format(":{}_{}", key, TextOf(value));
    }
    return id;
}

} // namespace ZephyrAnalytics
