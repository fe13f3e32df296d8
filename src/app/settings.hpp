#pragma once

#include "services/ads/ad_units.hpp"
#include "services/gm/zep_gm_controller.hpp"

#include <filesystem>
#include <string>

namespace App {

inline constexpr auto TrackerSecretVariable = "STANDSTILL_TRACKER_SECRET";
inline constexpr auto AttributionKeyVariable = "STANDSTILL_APPSFLYER_KEY";

/// What differs from one deployment of the game to another.
struct Settings {
    std::string bundleIdentifier;
    /// The host whose answer to a ping shows that the connection is good.
    std::string pingTarget;
    bool debugPanel = false;
    /// In the file: "tracker", "storeAddress" and "persistentProgress". The tracker's secret comes from
    /// STANDSTILL_TRACKER_SECRET alone.
    ZephyrGames::GameManagerSetup gameManager;
    /// Whether the tracker is another than the shipped one, which nothing answers.
    bool isTrackerNamed = false;
    /// In the file: by bundle identifier, then "Android" or "IOS", then "Production" or "Test".
    ZephyrAd::AdUnitKeys adUnits;
    /// The attribution SDK's developer key, from STANDSTILL_APPSFLYER_KEY alone. Never to be logged or stored.
    std::string attributionKey;

    /// Reads the shipped config/deployment.json. The file `overrides`, if one is given, replaces only the keys that it
    /// has, at any depth. Throws with a line that names the file and its fault. Takes the two secrets out of the
    /// environment.
    static Settings Load(const std::filesystem::path& overrides = {});
};

} // namespace App
