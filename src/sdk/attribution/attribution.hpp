#pragma once

#include "engine/scene/per_run.hpp"
#include "engine/scene/ref.hpp"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Sdk {

/// Hears where an installation came from, on the main thread. The texts are JSON objects or error messages.
class ConversionListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionListener() = default;
};

/// Stands in for the attribution SDK, to which every installation is organic.
namespace AppsFlyer {

inline constexpr const char* Service = "attribution";

/// Names with their values, in order.
using EventValues = std::vector<std::pair<std::string, std::string>>;

void setIsDebug(bool isDebug);
/// The key is neither kept nor journalled.
void initSDK(const std::string& developerKey, const std::string& bundleIdentifier,
             Engine::Ref<ConversionListener> listener);
/// The listener, if there is one, gets the conversion data at the next tick.
void startSDK();
void sendEvent(const std::string& name, const EventValues& values = {});
std::string getAppsFlyerId();
/// Always an object: an empty one for a text that is not one. Values nested absurdly deep are left out.
nlohmann::ordered_json CallbackStringToDictionary(const std::string& json);

/// For tests, for one run: the conversion data to deliver in place of the organic.
inline Engine::PerRun<std::optional<std::string>> ScriptedConversionData;

} // namespace AppsFlyer

namespace AppsFlyerAdRevenue {

enum class Type { MoPub };

void start(const std::vector<Type>& types);

} // namespace AppsFlyerAdRevenue
} // namespace Sdk
