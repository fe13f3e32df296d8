/*
 * Reads the tracker's settings from JSON and lays them over existing ones. Two tables pair JSON
 * names with member pointers, and both FromJson and CopyFrom walk them, so a text or switch added
 * to its table is read and copied alike. The minimum version stands outside the tables and is
 * handled by hand in both.
 */
#include "services/gm/zep_gm_game_settings.hpp"

#include "services/json_reading.hpp"

#include <array>

namespace ZephyrGM {

// The return type is deduced from the body, so this and Switches() must be defined above the code
// that loops over them.
auto ZepGmGameSettings::Texts() {
    return std::array{
        std::pair{"adjustFirstOpenEvent", &ZepGmGameSettings::_adjustFirstOpenEvent},
        std::pair{"adjustFirstLevelCompletedEvent", &ZepGmGameSettings::_adjustFirstLevelCompletedEvent},
        std::pair{"adjustInterstitialAttemptEvent", &ZepGmGameSettings::_adjustInterstitialAttemptEvent},
        std::pair{"adjustInterstitialShowEvent", &ZepGmGameSettings::_adjustInterstitialShowEvent},
        std::pair{"adjustRewardedShowEvent", &ZepGmGameSettings::_adjustRewardedShowEvent},
        std::pair{"adjustPaymentInitEvent", &ZepGmGameSettings::_adjustPaymentInitEvent},
        std::pair{"adjustGiftEvent", &ZepGmGameSettings::_adjustGiftEvent},
        std::pair{"appStoreId", &ZepGmGameSettings::_appStoreId},
    };
}

// Persistent progress is left out, so neither reading nor copying touches it.
auto ZepGmGameSettings::Switches() {
    return std::array{
        std::pair{"trackProgress", &ZepGmGameSettings::_trackProgress},
        std::pair{"pushEnabled", &ZepGmGameSettings::_pushEnabled},
        std::pair{"liveTuneEnabled", &ZepGmGameSettings::_liveTuneEnabled},
        std::pair{"subscriptionEnabled", &ZepGmGameSettings::_subscriptionEnabled},
        std::pair{"leaderboardEnabled", &ZepGmGameSettings::_leaderboardEnabled},
        std::pair{"legacyMarketingEnabled", &ZepGmGameSettings::_legacyMarketingEnabled},
    };
}

ZepGmGameSettings::ZepGmGameSettings(std::string appStoreId, bool legacyMarketingEnabled, bool subscriptionEnabled,
                                     bool persistentProgressEnabled)
    : _appStoreId(std::move(appStoreId)), _subscriptionEnabled(subscriptionEnabled),
      _legacyMarketingEnabled(legacyMarketingEnabled), _persistentProgressEnabled(persistentProgressEnabled) {}

ZepGmGameSettings ZepGmGameSettings::FromJson(std::string_view text) {
    const Json object = ParseJson(text);
    ZepGmGameSettings settings;
    for (const auto& [name, member] : Texts())
        ReadMemberInto(object, name, settings.*member);
    for (const auto& [name, member] : Switches())
        ReadMemberInto(object, name, settings.*member);
    ReadMemberInto(object, "minClientVersion", settings._minClientVersion);
    return settings;
}

void ZepGmGameSettings::CopyFrom(const ZepGmGameSettings& other) {
    for (const auto& [name, member] : Texts()) {
        // An empty text means the other side gave none, so the present one stays.
        if (!(other.*member).empty())
            this->*member = other.*member;
    }
    // A false cannot be told from an absent switch, so switches are copied as they are: a true
    // here turns false when `other` lacks it.
    for (const auto& [name, member] : Switches())
        this->*member = other.*member;
    if (other._minClientVersion != 0)
        _minClientVersion = other._minClientVersion;
}

} // namespace ZephyrGM
