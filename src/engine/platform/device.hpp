#pragma once

#include "engine/scene/callback.hpp"

#include <string>

/// The phone that the game runs on, or that the host stands in for.
namespace Engine::Device {

struct Facts {
    std::string platform = "Android";
    std::string model;
    std::string operatingSystem;
    /// The language's English name, or "Unknown".
    std::string language = "English";
    std::string locale = "en-US";
    int memoryMegabytes = 0;
    int processorCount = 1;
};

struct AdvertisingId {
    /// A UUID; all zeros when the player refuses tracking.
    std::string id;
    bool isTrackingEnabled = false;
    std::string error;
};

enum class Haptic { LightImpact, MediumImpact, HeavyImpact };

const Facts& Describe();
/// Sixteen random hexadecimal digits that last as long as the data folder, even if the preferences are deleted.
std::string InstallationId();
/// Answers at the next tick.
void RequestAdvertisingId(Callback<const AdvertisingId&> answer);

/// Hands a web, store or mail address to the system. Anything else is refused with a warning.
void OpenUrl(const std::string& url);
void PlayHaptic(Haptic haptic);
void StopHaptics();
void SetCursorVisible(bool isVisible);

// For `Application`.

void DeliverAnswers();

} // namespace Engine::Device
