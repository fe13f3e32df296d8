/*
 * Writes the attribution calls to the journal and answers the start with conversion data. initSDK
 * keeps the listener, startSDK schedules one delivery for the next tick, and DeliverConversionData
 * then looks the listener up, so it has to be set by that tick.
 */
#include "sdk/attribution/attribution.hpp"

#include "engine/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/preferences.hpp"
#include "sdk/journal/journal.hpp"

namespace Sdk::AppsFlyer {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* HasLaunchedKey = "attributionStandInHasLaunched";
constexpr int DeepestNesting = 16;

Engine::Ref<ConversionListener> conversionListener;

void DeliverConversionData() {
    // Without a listener the launch is not marked either, so a later delivery still counts as the
    // first.
    if (!conversionListener)
        return;
    // The key must be read before the next line sets it, or no launch would ever be the first.
    const Json organic{{"af_status", "Organic"}, {"is_first_launch", !Engine::Preferences::HasKey(HasLaunchedKey)}};
    Engine::Preferences::SetInt(HasLaunchedKey, 1);
    // Scripted data replaces the text only; the launch has been marked all the same.
    conversionListener->onConversionDataSuccess(ScriptedConversionData->value_or(organic.dump()));
}

} // namespace

void setIsDebug(bool isDebug) {
    Journal::Record({Service, "set-debug", {{"isDebug", isDebug}}});
}

void initSDK(const std::string& /*developerKey*/, const std::string& bundleIdentifier,
             Engine::Ref<ConversionListener> listener) {
    conversionListener = listener;
    Journal::Record({Service, "initialize", {{"bundleIdentifier", bundleIdentifier}}});
}

void startSDK() {
    Journal::Record({Service, "start"});
    Engine::Application::Ticked.Once(Engine::RunOwner(), &DeliverConversionData);
}

void sendEvent(const std::string& name, const EventValues& values) {
    Journal::Entry entry{Service, name};
    for (const auto& [key, value] : values)
        entry.parameters[key] = value;
    Journal::Record(entry);
}

std::string getAppsFlyerId() {
    return "stand-in-" + Engine::Device::InstallationId();
}

Json CallbackStringToDictionary(const std::string& json) {
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= DeepestNesting; };
    const Json parsed = Json::parse(json, isShallow, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, which is no object, so it ends up as {} just
    // like "[1]" or "7".
    return parsed.is_object() ? parsed : Json::object();
}

} // namespace Sdk::AppsFlyer

void Sdk::AppsFlyerAdRevenue::start(const std::vector<Type>& types) {
    // One entry at most, even if the type is listed twice.
    if (std::ranges::find(types, Type::MoPub) != types.end())
        Journal::Record({AppsFlyer::Service, "start-ad-revenue", {{"type", "MoPub"}}});
}
