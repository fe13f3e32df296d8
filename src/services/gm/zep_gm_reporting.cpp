#include "services/gm/zep_gm_reporting.hpp"

#include "services/gm/tracker.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller_base.hpp"

#include <fmt/format.h>

using namespace Engine;
using ZephyrCoroutine::CoroutineController;

namespace ZephyrGM {
namespace {

/// Stands for the push token in the log: whoever has the token can address the player's device.
constexpr auto MaskedToken = "***";

const ZephyrLog::ZepLog Log{"ZepGm", ZephyrLog::DebugLevels::Debug};

void StoreAttribution(const Json& reply) {
    const auto store = [&](std::string_view member, void (*setter)(std::string_view)) {
        if (const auto text = ReadMember<std::string>(reply, member))
            setter(*text);
    };
    ZepGmConfig::SetIsAttributionUpdated(true);
    store("refSource", &ZepGmConfig::SetRefSource);
    store("refCampaign", &ZepGmConfig::SetRefCampaign);
    store("refAdGroup", &ZepGmConfig::SetRefAdGroup);
    store("refCreative", &ZepGmConfig::SetRefCreative);
    Log.Debug(fmt::format("Player Attribution data is updated successfully:\nRefSource:{}\nRefCampaign:{}\n"
                          "RefAdGroup:{}\nRefCreative:{}",
                          ZepGmConfig::RefSource(), ZepGmConfig::RefCampaign(), ZepGmConfig::RefAdGroup(),
                          ZepGmConfig::RefCreative()));
}

Routine UpdateAbTestAttributesCoroutine(int abTestId, int abTestGroup, Callback<bool> callback) {
    if (!ZepGm::IsInitialized())
        co_return Log.Error(Tracker::NotInitializedLine, "UpdateAbTestAttributesCoroutine");
    Log.Debug("Sending updatePlayerAbTestAttributes request");
    const Network::Form fields{{"abTestId", std::to_string(abTestId)}, {"abTestGroup", std::to_string(abTestGroup)}};
    const Network::Response response = co_await Tracker::PostForPlayer("updatePlayerAbTestAttributes", fields);
    if (response.IsOk())
        Log.Debug("AB Test Attributes is updated successfully");
    else
        Log.Error("AB Test update FAILED!");
    callback(response.IsOk());
}

} // namespace

ZepGmReporting::ZepGmReporting() {
    ZepGmConfig::AdvertisingIdReceived.Add(this, &ZepGmReporting::OnAdvertisingIdReceived);
    if (ZepGmIDFAController::IDFAAuthorizationStatus() == Models::IDFAAuthorizationStatus::NotDetermined)
        ZepGmIDFAController::AuthorizationStatusChanged.Add(this, &ZepGmReporting::OnAuthorizationStatusChanged);
}

void ZepGmReporting::UpdatePlayerAttribution() {
    CoroutineController::StartCoroutine(this, UpdatePlayerAttributionRoutine());
}

Routine ZepGmReporting::UpdatePlayerAttributionRoutine() {
    if (!ZepGm::IsInitialized())
        co_return Log.Error(Tracker::NotInitializedLine, "UpdatePlayerAdjustAttributionRoutine");
    if (ZepGmConfig::ConversionData().empty())
        co_return Log.Error("Conversion Data is EMPTY!");
    if (ZepGmConfig::IsAttributionUpdated())
        co_return Log.Error("Player Attribution data is ALREADY updated!");

    Log.Debug("Sending UpdatePlayerAppsFlyerAttributes request");
    const Network::Response response = co_await Tracker::PostForPlayer(
        "updatePlayerAppsFlyerAttributes", {{"conversionData", ZepGmConfig::ConversionData()}});
    if (Json reply; response.IsOk() && ZepGmHelper::GetServerResult(response.text, reply))
        co_return StoreAttribution(reply);
    Log.Error(Tracker::FailureLine("UpdatePlayerAppsFlyerAttribution", response));
    Tracker::Retry({this, &ZepGmReporting::UpdatePlayerAttribution});
}

void ZepGmReporting::UpdatePushToken(const std::string& pushToken, const std::string& oneSignalId) {
    Log.Debug(fmt::format("Token: {}, OneSignalId: {}", MaskedToken, oneSignalId), "UpdatePushToken");
    const auto upload = [this, pushToken, oneSignalId] {
        CoroutineController::StartCoroutine(this, UpdatePushTokenRoutine(pushToken, oneSignalId));
    };
    ZepGm::DoAfterInitialized({this, upload});
}

Routine ZepGmReporting::UpdatePushTokenRoutine(std::string pushToken, std::string oneSignalId) {
    constexpr auto Prefix = "UpdatePushTokenRoutine";
    if (pushToken.empty())
        co_return Log.Error("Push token can NOT be empty");
    if (ZepGmConfig::IsPushTokenSent())
        co_return Log.Error("PushToken is ALREADY updated!", Prefix);

    Log.Debug(fmt::format("Token: {}", MaskedToken), Prefix);
    const Network::Response response =
        co_await Tracker::PostForPlayer("updatePlayerPushAttributes", {{"pushToken", pushToken}});
    if (Json reply; response.IsOk() && ZepGmHelper::GetServerResult(response.text, reply)) {
        Log.Debug("Push Token is updated successfully");
        co_return ZepGmConfig::SetIsPushTokenSent(true);
    }
    Log.Error(Tracker::FailureLine("Push Attributes Update", response));
    Tracker::Retry({this, [this, pushToken, oneSignalId] { UpdatePushToken(pushToken, oneSignalId); }});
}

void ZepGmReporting::UpdateAbTestAttributes(int abTestId, int abTestGroup, Callback<bool> callback) {
    CoroutineController::StartCoroutine(this,
                                        UpdateAbTestAttributesCoroutine(abTestId, abTestGroup, std::move(callback)));
}

void ZepGmReporting::OnAdvertisingIdReceived() {
    const auto uploadInFirstSession = [this] {
        if (ZepGm::Config()->IsFirstSession())
            UpdatePlayerAdvertisingId(false);
        else
            Log.Debug("Not First Session, Skip Advertiser Id Update");
    };
    ZepGmControllerBase::DoAfterInitialized({this, uploadInFirstSession});
}

void ZepGmReporting::OnAuthorizationStatusChanged(Models::IDFAAuthorizationStatus status) {
    ZepGmIDFAController::AuthorizationStatusChanged.Remove(this, &ZepGmReporting::OnAuthorizationStatusChanged);
    if (status == Models::IDFAAuthorizationStatus::Authorized)
        UpdatePlayerAdvertisingId(true);
}

void ZepGmReporting::UpdatePlayerAdvertisingId(bool skipAlreadySentCheck) {
    CoroutineController::StartCoroutine(this, ReportAdvertisingIdCoroutine(skipAlreadySentCheck));
}

Routine ZepGmReporting::ReportAdvertisingIdCoroutine(bool skipAlreadySentCheck) {
    const std::string id = ZepGmConfig::AdvertisingId();
    if (id.empty() || id == ZepGmConfig::RefusedAdvertisingId)
        co_return;
    const Action tryAgain{this, [this, skipAlreadySentCheck] { UpdatePlayerAdvertisingId(skipAlreadySentCheck); }};
    if (!ZepGm::IsInitialized()) {
        Log.Error(Tracker::NotInitializedLine, "ReportAdvertisingIdCoroutine");
        co_return ZepGm::DoAfterInitialized(tryAgain);
    }
    if (!skipAlreadySentCheck && ZepGmConfig::IsAdvertisingIdUpdated())
        co_return Log.Info("Advertising Id is ALREADY Sent!");

    Log.Debug("Sending updatePlayerAdvertiserId request");
    const Network::Response response =
        co_await Tracker::PostForPlayer("updatePlayerAdvertiserId", {{"advertiserId", id}});
    if (response.IsOk()) {
        Log.Debug("Player Advertising Id is updated successfully");
        co_return ZepGmConfig::SetIsAdvertisingIdUpdated(true);
    }
    Log.Error("Player Advertising Id could NOT be updated! Retrying...");
    Tracker::Retry(tryAgain);
}

} // namespace ZephyrGM
