/*
 * Counts level ends in the preferences and, when one is due, runs a chain: ping, request for a
 * review ticket, launch of the review. A stage that fails logs an error and ends the chain. The
 * ticket passes from the request to the launch through `playReviewInfo`, which both routines
 * share.
 */
#include "services/rate_us/zep_rate_us_controller.hpp"

#include "core/coroutine_controller.hpp"
#include "core/internet_connection_controller.hpp"
#include "core/zep_log.hpp"
#include "engine/platform/preferences.hpp"
#include "sdk/review/review.hpp"
#include "services/gm/zep_gm.hpp"

#include <fmt/format.h>

using Engine::Owner;
using Engine::Routine;
using ZephyrCoroutine::CoroutineController;
namespace Preferences = Engine::Preferences;
namespace Review = Sdk::Review;

namespace ZephyrRateUs {
namespace {

constexpr const char* TryCountKey = "rateUsTotalTryCount";
constexpr const char* InitialShownKey = "rateUsInGameInitialShown";
constexpr const char* ShownKey = "zephyrRateUsShown";

constexpr int DefaultInterval = 3;
constexpr int DefaultInitialThreshold = 2;

const ZephyrLog::ZepLog Log{"ZepRateUsController", ZephyrLog::DebugLevels::Debug};
std::optional<Review::Ticket> playReviewInfo;

Routine RequestReviewInfo() {
    constexpr const char* Prefix = "RequestReviewInfo";
    Log.Debug("Start", Prefix);
    const Review::RequestResult result = co_await Review::Request();
    if (result.error != Review::Error::None) {
        Log.Error(fmt::format("Request Review Info Error: {}", NameOf(result.error)), Prefix);
        co_return;
    }
    playReviewInfo = result.ticket;
    Log.Debug("Finished", Prefix);
}

Routine LaunchReviewFlow() {
    constexpr const char* Prefix = "LaunchReviewFlow";
    Log.Debug("Start", Prefix);
    // `OnRequestFinished` starts this routine only with a ticket at hand; the check covers a start
    // from elsewhere.
    if (!playReviewInfo) {
        Log.Error("Play Review Info is NULL!", Prefix);
        co_return;
    }
    const Review::Error error = co_await Review::Launch(*playReviewInfo);
    // Dropped whether or not the launch succeeded, so a ticket serves one launch and the next
    // prompt requests its own.
    playReviewInfo.reset();
    if (error != Review::Error::None)
        Log.Error(fmt::format("Launch Review Flow Error: {}", NameOf(error)), Prefix);
    Log.Debug("Finished", Prefix);
}

void OnRequestFinished(bool isStopped) {
    Log.Debug(
        fmt::format("Request Info Finished. Is PlayReviewInfo null ? {}", ZephyrLog::TrueOrFalse(!playReviewInfo)));
    if (!isStopped && playReviewInfo)
        CoroutineController::StartCoroutine(Owner::Process(), LaunchReviewFlow());
}

void OnPinged(bool isAnswered) {
    if (!isAnswered)
        return Log.Error("Ping not successful");
    // Written before the request goes out, so it is set even if the request or the launch then
    // fails.
    Preferences::SetInt(ShownKey, 1);
    Log.Debug("Initiate Rate Us Android");
    CoroutineController::StartCoroutine(Owner::Process(), RequestReviewInfo(), {.onFinished = &OnRequestFinished});
}

} // namespace

void ZepRateUsController::Initialize() {
    RateUsInterval.emplace("rateUsInterval", DefaultInterval);
    RateUsEnabled.emplace("rateUsEnabled", true);
    RateUsInitialThreshold.emplace("rateUsInitialThreshold", DefaultInitialThreshold);
}

void ZepRateUsController::ShowRateUs() {
    // In 64 bits, no stored count and no remote divisor can overflow.
    const std::int64_t tryCount = std::int64_t{Preferences::GetInt(TryCountKey)} + 1;
    Preferences::SetInt(TryCountKey, tryCount);
    // The order matters: `value()` throws on an empty optional, so once the tracker is initialised
    // `Initialize` must have run too.
    if (!ZephyrGM::ZepGm::IsInitialized() || !RateUsEnabled.value().Value())
        return;

    const bool isFirstPrompt = Preferences::GetInt(InitialShownKey) != 1;
    const int divisor = (isFirstPrompt ? RateUsInitialThreshold : RateUsInterval).value().Value();
    // Zero is tested first because a remainder by zero is undefined. With the defaults, the first
    // prompt is due at count 2; the count then restarts at 0, and later prompts are due at 3, 6, 9
    // and so on.
    if (divisor == 0 || tryCount % divisor != 0)
        return;
    if (isFirstPrompt) {
        // The restart makes the first interval run in full from here. Both writes precede the
        // ping, so an unanswered ping still uses up the initial prompt.
        Preferences::SetInt(TryCountKey, 0);
        Preferences::SetInt(InitialShownKey, 1);
    }
    ZephyrUtils::InternetConnectionController::PingGoogle(&OnPinged);
}

} // namespace ZephyrRateUs
