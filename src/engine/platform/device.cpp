/*
 * Passes the game's questions and requests on to the current host, and makes the two ids itself.
 * An id comes from a file in the data folder, or is made and written there, and is then held in
 * memory for the run. Requests for the advertising id wait in a list until `DeliverAnswers`
 * empties it, so no callback runs inside the request.
 */
#include "engine/platform/device.hpp"

#include "engine/application.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/host.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>

namespace Engine::Device {
namespace {

// In these shapes, each x stands for a random hexadecimal digit.
constexpr std::string_view InstallationIdShape = "xxxxxxxxxxxxxxxx";
constexpr std::string_view AdvertisingIdShape = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
constexpr std::string_view RefusedAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr std::string_view HexDigits = "0123456789abcdef";

std::vector<Callback<const AdvertisingId&>> awaitingAdvertisingId;

std::string MakeId(std::string_view shape, auto&& random) {
    std::string id{shape};
    for (char& digit : id) {
        if (digit == 'x')
            digit = HexDigits[random() % HexDigits.size()];
    }
    return id;
}

// The lengths must match too, so an empty or cut-off id fails. Capital digits fail as well: "3f"
// fits "xx", "3F" does not.
bool HasShape(std::string_view id, std::string_view shape) {
    return std::ranges::equal(id, shape, [](char digit, char wanted) {
        return wanted == 'x' ? HexDigits.find(digit) != HexDigits.npos : digit == wanted;
    });
}

std::string LoadOrMakeId(const std::filesystem::path& file, std::string_view shape) {
    std::string id;
    // A missing file leaves the id empty, which fails the shape check and so leads to a new id.
    // Reading stops at white space, so the newline written below does not become part of the id.
    std::ifstream{file} >> id;
    if (!HasShape(id, shape)) {
        id = MakeId(shape, std::random_device{});
        std::ofstream{file} << id << '\n';
    }
    return id;
}

std::string StableId(std::string_view fileName, std::string_view shape) {
    // A run that keeps nothing must still repeat exactly.
    if (Application::DataFolder().empty())
        return MakeId(shape, std::mt19937{});
    // Holds an id steady for the run even if it could not be written.
    static std::map<std::filesystem::path, std::string> known;
    const std::filesystem::path file = Application::DataFolder() / fileName;
    // A new entry starts as an empty string, which marks an id not yet loaded. The whole path is
    // the key, so a change of data folder does not bring back the old folder's id.
    std::string& id = known[file];
    if (id.empty())
        id = LoadOrMakeId(file, shape);
    return id;
}

// Permission is asked for at each answer, so a change of mind counts from the next one. A refusal
// leaves the stored id alone, and it returns if tracking is allowed again.
AdvertisingId CurrentAdvertisingId() {
    if (!Host::Current().IsAdTrackingAllowed())
        return {.id = std::string{RefusedAdvertisingId}};
    return {.id = StableId("advertising-id", AdvertisingIdShape), .isTrackingEnabled = true};
}

} // namespace

const Facts& Describe() {
    return Host::Current().DeviceFacts();
}

std::string InstallationId() {
    return StableId("installation-id", InstallationIdShape);
}

void RequestAdvertisingId(Callback<const AdvertisingId&> answer) {
    awaitingAdvertisingId.push_back(std::move(answer));
}

void OpenUrl(const std::string& url) {
    // The system's opener would as readily run a local file, or read the address as an option.
    constexpr std::array Schemes{"https://", "http://", "market://", "mailto:"};
    if (std::ranges::any_of(Schemes, [&](const char* scheme) { return url.starts_with(scheme); }))
        Host::Current().OpenUrl(url);
    else
        Log::Warning("Refused to open the address " + url);
}

void PlayHaptic(Haptic haptic) {
    Host::Current().PlayHaptic(haptic);
}

void StopHaptics() {
    Host::Current().StopHaptics();
}

void SetCursorVisible(bool isVisible) {
    Host::Current().SetCursorVisible(isVisible);
}

void DeliverAnswers() {
    // The list is emptied before the first callback runs. A callback that asks again therefore
    // joins the next delivery, instead of growing the vector under this loop.
    for (const auto& answer : std::exchange(awaitingAdvertisingId, {}))
        Log::Guarded([&] { answer(CurrentAdvertisingId()); });
}

} // namespace Engine::Device
