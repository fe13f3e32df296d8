/*
 * Turns each analytics call into a journal entry under one service name; design events use their
 * id as the entry's name, and impressions arrive through a subscription to the mediation's event.
 */
#include "sdk/game_analytics/game_analytics.hpp"

#include "engine/scene/per_run.hpp"
#include "sdk/ad_mediation/mo_pub.hpp"
#include "sdk/journal/journal.hpp"

namespace Sdk {

void GameAnalytics::SetCustomId(const std::string& id) {
    Journal::Record({Service, "set-custom-id", {{"id", id}}});
}

void GameAnalytics::Initialize() {
    Journal::Record({Service, "initialize"});
}

void GameAnalytics::NewDesignEvent(const std::string& id) {
    Journal::Record({Service, id});
}

void GameAnalyticsILRD::SubscribeMoPubImpressions() {
    // Each call adds a handler, so subscribe once per run. An unknown revenue is journalled as 0.
    MoPub::ImpressionTracked.Add(Engine::RunOwner(), [](AdUnitId id, const ImpressionRecord& record) {
        Journal::Record({GameAnalytics::Service,
                         "impression",
                         {{"adUnitId", id},
                          {"format", record.AdUnitFormat},
                          {"revenue", record.PublisherRevenue.value_or(0)},
                          {"currency", record.Currency}}});
    });
}

} // namespace Sdk
