/*
 * Builds the deployment settings in layers: the shipped JSON file, then an optional file merged
 * over it, then two secrets from the environment. Each layer is converted and checked as soon as
 * it is merged, so an error names the file that brought it in. Helpers throw short reasons, and
 * Overlay puts the file's name in front of them.
 */
#include "app/settings.hpp"

#include "services/json_reading.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephyrAd {

// The JSON library finds these by argument type. What a table leaves out is switched off.

static void from_json(const nlohmann::json& object, AdUnit& unit) {
    // A missing format becomes an empty string rather than an error.
    unit = {object.value("banner", ""), object.value("interstitial", ""), object.value("rewarded", "")};
}

static void from_json(const nlohmann::json& object, PlatformSettings& settings) {
    for (const auto& [platform, table] : {std::pair{"Android", &settings.Android}, {"IOS", &settings.IOS}}) {
        // A platform that is left out reads as an empty map, so its table is left as it was.
        // Environment names other than the two looked up below are ignored.
        const auto units = object.value(platform, std::map<std::string, AdUnit>{});
        for (const AdEnvironment environment : {AdEnvironment::Test, AdEnvironment::Production}) {
            if (const auto unit = units.find(NameOf(environment)); unit != units.end())
                (*table)[environment] = unit->second;
        }
    }
}

} // namespace ZephyrAd

namespace App {
namespace {

using Json = nlohmann::json;

Json ReadObject(const std::filesystem::path& file) {
    std::ifstream stream{file};
    // Opening a directory as a stream can succeed on Linux, so it is tested for separately.
    if (!stream || is_directory(file))
        throw std::runtime_error("it cannot be read");
    Json object = Json::parse(stream);
    if (!object.is_object())
        throw std::runtime_error("it is not a JSON object");
    return object;
}

/// The library's message without the error code that it starts with.
std::string_view Reason(const Json::exception& fault) {
    const std::string_view message = fault.what();
    // Cuts after the first space. With no space, `npos + 1` is 0 and the whole message stays. The
    // view points into the exception's own text, so it must be used while the exception lives.
    return message.substr(message.find(' ') + 1);
}

// Every key read this way is required: a missing key and a value of the wrong type both end as an
// error that names the key.
template <class T>
void Read(const Json& object, const char* key, T& setting) {
    try {
        object.at(key).get_to(setting);
    } catch (const Json::exception& fault) {
        throw std::runtime_error(fmt::format("\"{}\": {}", key, Reason(fault)));
    }
}

std::string ReadHttpsAddress(const Json& object, const char* key) {
    constexpr std::string_view Scheme = "https://";
    std::string address;
    Read(object, key, address);
    address.erase(address.find_last_not_of('/') + 1);
    if (!address.starts_with(Scheme))
        throw std::runtime_error(fmt::format("\"{}\" must be an address that begins with {}", key, Scheme));
    return address;
}

ZephyrGames::GameManagerSetup ReadGameManager(const Json& object) {
    const Json& tracker = object.at("tracker");
    ZephyrGames::GameManagerSetup setup{.trackerUrl = ReadHttpsAddress(tracker, "url"),
                                        .storeAddress = ReadHttpsAddress(object, "storeAddress")};
    Read(object, "persistentProgress", setup.persistentProgress);
    // An absent value becomes 0, which is refused together with a written 0.
    setup.gameId = ZephyrGM::ReadMember<int>(tracker, "gameId").value_or(0);
    if (setup.gameId == 0)
        throw std::runtime_error("\"gameId\" must be a whole number other than 0");
    Read(tracker, "caFile", setup.caFile);
    // The key must be present but may be empty, which skips the check. A relative path is looked
    // up from the working directory.
    if (!setup.caFile.empty() && !is_regular_file(setup.caFile))
        throw std::runtime_error(fmt::format("\"caFile\": there is no file {}", setup.caFile.string()));
    return setup;
}

Settings FromJson(const Json& object) {
    Settings settings;
    Read(object, "bundleIdentifier", settings.bundleIdentifier);
    Read(object, "pingTarget", settings.pingTarget);
    Read(object, "debugPanel", settings.debugPanel);
    settings.gameManager = ReadGameManager(object);
    Read(object, "adUnits", settings.adUnits);
    return settings;
}

/// The variable's value, which then leaves the environment: unset, so that no program that the game starts inherits
/// it, and first wiped where it was held, since /proc/PID/environ shows the environment that the process began with.
std::string TakeFromEnvironment(const char* name) {
    // The pointer leads into the environment itself, so the order matters: copy, wipe, then unset.
    // For an unset variable the copy is empty and the fill writes nothing to the null pointer. A
    // second call for the same name gives an empty string.
    char* value = std::getenv(name);
    std::string taken = value ? value : "";
    std::fill_n(value, taken.size(), '\0');
    unsetenv(name);
    return taken;
}

/// Lays a file over what has been read so far, and gives the settings as they then stand.
Settings Overlay(Json& merged, const std::filesystem::path& file) {
    const auto refusal = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("Bad settings file {}: {}", file.string(), reason));
    };
    try {
        // Nested objects are merged key by key, while other values are replaced whole. A file with
        // only {"tracker": {"gameId": 7}} keeps the shipped tracker's url.
        merged.update(ReadObject(file), /*merge_objects=*/true);
        return FromJson(merged);
    } catch (const Json::exception& fault) {
        // The library's exceptions are not runtime errors, so they need this handler of their own.
        throw refusal(Reason(fault));
    } catch (const std::runtime_error& fault) {
        throw refusal(fault.what());
    }
}

} // namespace

Settings Settings::Load(const std::filesystem::path& overrides) {
    Json merged = Json::object();
    const Settings shipped = Overlay(merged, STANDSTILL_SETTINGS_FILE);
    Settings settings = overrides.empty() ? shipped : Overlay(merged, overrides);
    // Both addresses have lost their trailing slashes by now, so an override that adds only a
    // slash does not count as another tracker.
    settings.isTrackerNamed = settings.gameManager.trackerUrl != shipped.gameManager.trackerUrl;
    // Taken only after the files have been accepted. Since FromJson never reads a secret, one
    // written in a file has no effect.
    settings.gameManager.secretKey = TakeFromEnvironment(TrackerSecretVariable);
    settings.attributionKey = TakeFromEnvironment(AttributionKeyVariable);
    return settings;
}

} // namespace App
