/*
 * Builds the requests to the tracker, words the log lines for those that fail, and judges the
 * answers. PostForPlayer puts the player id in front and hands over to Post, which sets the fields
 * of CreateRequest before the rest, so the form runs: common fields, playerId, the caller's own.
 * An answer counts as a success in GetServerResult only if it is a JSON object with a return code
 * of 0.
 */
#include "services/gm/tracker.hpp"

#include "core/zep_log.hpp"
#include "services/gm/zep_gm.hpp"

#include <fmt/format.h>

using namespace Engine;

namespace ZephyrGM {
namespace {

const ZephyrLog::ZepLog Log{"ZepGmHelper", ZephyrLog::DebugLevels::Info};

} // namespace

Tracker::Pending Tracker::Post(std::string_view path, const Network::Form& fields, float timeoutSeconds) {
    Network::Form form = ZepGm::CreateRequest();
    form.insert(form.end(), fields.begin(), fields.end());
    return Network::Post({fmt::format("{}/{}", ZepGm::ZepGmTrackerUrl, path), std::move(form), timeoutSeconds});
}

Tracker::Pending Tracker::PostForPlayer(std::string_view path, Network::Form fields, float timeoutSeconds) {
    fields.emplace(fields.begin(), "playerId", std::to_string(ZepGm::PlayerId()));
    return Post(path, fields, timeoutSeconds);
}

void Tracker::Retry(Action action, ZephyrCoroutine::DelayOptions options) {
    ZephyrCoroutine::CoroutineController::DoAfterGivenTime(RetryIntervalInSeconds, std::move(action),
                                                           std::move(options));
}

std::string Tracker::FailureLine(std::string_view what, const Network::Response& response) {
    return fmt::format("{} FAILED!\nresponseCode: {}\nerror: {}\ntext: {}", what, response.status, response.error,
                       response.text);
}

// What is printed as errorCode is the body of the response, as it came.
std::string Tracker::RejectionLine(std::string_view what, const Network::Response& response) {
    return fmt::format("{} REJECTED! responseCode: {} errorCode: {}", what, response.status, response.text);
}

bool ZepGmHelper::GetServerResult(std::string_view response, Json& result) {
    result = ParseJson(response);
    const bool isParsed = !result.is_discarded();
    // The caller gets either an object or null, whatever the text held; a result that is filled in
    // does not mean success.
    if (!result.is_object())
        result = nullptr;
    if (!isParsed) {
        Log.Error("Response CAN NOT be parsed: " + std::string{response});
        return false;
    }
    const Json* member = FindMember(result, Tracker::ReturnCodeKey);
    if (!member) {
        Log.Error("Server Error! ServerReturnCode: -1");
        return false;
    }
    const std::string text = member->is_number_float() ? member->dump() : TextOf(*member);
    const std::optional<int> code = ParseText<int>(text);
    // An empty optional differs from 0, so a code that is no int fails as well; the line then
    // shows 0 beside the raw text.
    if (code != 0)
        Log.Error(fmt::format(R"(Server Error! ServerReturnCode: {} result["ServerReturnCode"] = {})", code.value_or(0),
                              text));
    return code == 0;
}

} // namespace ZephyrGM
