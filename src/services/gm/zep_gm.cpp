/*
 * Runs the handshake with the tracker and holds what it yields in one per-run state object that
 * the static methods of `ZepGm` read and write. Control goes from `Initialize` through the
 * connection check and `BeginHandshake` to the coroutine `InitializeRoutine`, which ends in
 * `Accept` or in `OnInitializationFailed`; the latter schedules `Initialize` again. A player id
 * other than 0 is the mark of success, so it decides whether waiting actions run at once and
 * whether the server's clock is used. `Initialize` needs a config, and the services exist only
 * once a `ZepGm` has been constructed.
 */
#include "services/gm/zep_gm.hpp"

#include "core/coroutine_controller.hpp"
#include "core/internet_connection_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"
#include "services/gm/tracker.hpp"
#include "services/gm/zep_gm_live_tune.hpp"
#include "services/gm/zep_gm_player_progress.hpp"
#include "services/gm/zep_gm_reporting.hpp"
#include "services/remote_settings/zep_gm_remote_settings.hpp"

#include <fmt/format.h>

using namespace Engine;
using namespace ZephyrUtils;
using ZephyrCoroutine::CoroutineController;

namespace ZephyrGM {
namespace {

constexpr auto ClientApiVersion = "1.2";
constexpr auto GameSettingsKey = "gameSettings";
constexpr auto ServerTimeKey = "serverTime";
/// Short, because the start-up gate waits for the first attempt.
constexpr float FirstTimeoutSeconds = 5;
constexpr float AdvertisingIdWaitSeconds = 5;

const ZephyrLog::ZepLog Log{"ZepGm", ZephyrLog::DebugLevels::Debug};

// Members are built in the order of declaration and destroyed in reverse, so the two events must
// stay above `remoteSettings`, whose constructor takes them by reference.
struct ClientState {
    ZepGm::InitializedEvent initialized;
    ZepGm::StatusEvent statusChanged;
    RemoteSettings::ZepGmRemoteSettings remoteSettings{initialized, statusChanged};

    std::unique_ptr<ZepGmReporting> reporting;
    std::unique_ptr<ZepGmLiveTune> liveTune;
    std::unique_ptr<ZepGmPlayerProgress> playerProgress;
    std::shared_ptr<ZepGmConfig> config;

    InitializationStatus status = InitializationStatus::NotStarted;
    // Stays set for the rest of the run. It gives later attempts the longer timeout and the
    // retrying status.
    bool failedOnce = false;
    // 0 means that no handshake has succeeded yet; `IsInitialized` tests just this.
    std::int64_t playerId = 0;
    Json parameters;
    ZepGmGameSettings gameSettings;
    Date serverTime;
    // Device time minus server time, so it is positive when the device is ahead.
    Date::Tick serverClientTimeDiff{};
};

/// Built on first use, since a static remote variable may ask for it before `main`, and dropped when the run ends: the
/// next run starts with no player, no settings and no pending reports.
ClientState& Client() {
    static PerRun<ClientState> client;
    return *client;
}

// The deadline is fixed when the wait is created, not when it is first polled. The predicate is a
// plain function pointer and can capture nothing, so no reference can go stale while the coroutine
// sleeps.
Wait WaitUntilWithTimeout(bool (*predicate)(), float gameSeconds) {
    return Until([predicate, end = Time::Now() + gameSeconds] { return predicate() || Time::Now() >= end; });
}

Network::Form HandshakeFields(const ZepGmConfig& config, const std::string& advertisingId) {
    Log.Debug(fmt::format("GameId: {}, Platform: {}, DeviceId: {}, AdvertisingId: {}, UserAge: {}, Language: {}, "
                          "DeviceModel: {}, DeviceOs: {}",
                          config.GameId(), config.PlatformId(), config.DeviceId(), advertisingId, config.UserAge(),
                          config.Language(), config.DeviceModel(), config.DeviceOs()));
    // The version goes through fmt because that gives the shortest text: 1.2 is sent as "1.2",
    // where `std::to_string` would give "1.200000".
    Network::Form fields{{"platform", std::to_string(config.PlatformId())},
                         {"environment", std::to_string(config.Environment())},
                         {"deviceId", config.DeviceId()},
                         {"userAge", std::to_string(config.UserAge())},
                         {"lang", config.Language()},
                         {"deviceModel", config.DeviceModel()},
                         {"deviceOs", config.DeviceOs()},
                         {"clientVersion", fmt::to_string(config.ClientVersion())}};
    // Without an id the field is left out, not sent empty.
    if (!advertisingId.empty())
        fields.emplace_back("advertiserId", advertisingId);
    return fields;
}

// Stores the whole outcome before it tells anyone. The player id comes first, because the log line
// in `SetServerTime` asks `ServerTimeNow`, which ignores the new offset while the id is 0. `reply`
// is moved from only after its last member has been read.
void Accept(Json reply, std::int64_t playerId) {
    ClientState& client = Client();
    client.playerId = playerId;
    // A reply without a test id leaves the config's test values as they were; one with an id but
    // no group sets the group to 0.
    if (const auto abTestId = ReadMember<int>(reply, "abTestId")) {
        client.config->AbTestId = *abTestId;
        client.config->AbTestGroup = ReadMember<int>(reply, "abTestGroup").value_or(0);
    }
    // The settings come as a string that itself holds JSON, hence the second parse.
    client.gameSettings.CopyFrom(
        ZepGmGameSettings::FromJson(ReadMember<std::string>(reply, GameSettingsKey).value_or("")));
    if (const auto milliseconds = ReadMember<std::int64_t>(reply, ServerTimeKey))
        ZepGm::SetServerTime(DateTimeExtensions::FromUnixTimestamp(*milliseconds));
    client.parameters = std::move(reply);

    // Listeners may call `DoAfterInitialized` from here: the id, the parameters and the settings
    // are in place, so their action runs at once.
    client.initialized.Raise(client.parameters, client.gameSettings);
    ZepGm::SetStatus(InitializationStatus::Initialized);
    Log.Debug(fmt::format("Initialization to GM server completed! PlayerId: {}", playerId), "InitializeRoutine");
}

} // namespace

// The settings are stored before the services are built, so a service's constructor already finds
// them through `GameSettings`. Constructing another `ZepGm` in the same run replaces all three
// services.
ZepGm::ZepGm(const ZepGmGameSettings& gameSettings) {
    ClientState& client = Client();
    client.gameSettings = gameSettings;
    client.reporting = std::make_unique<ZepGmReporting>();
    client.liveTune = std::make_unique<ZepGmLiveTune>();
    client.playerProgress = std::make_unique<ZepGmPlayerProgress>(gameSettings.PersistentProgressEnabled());
}

// Also the entry point of each retry, which passes the stored config back in. A game id of 0 ends
// here, with no handshake and no retry.
void ZepGm::Initialize(std::shared_ptr<ZepGmConfig> config) {
    if (IsInitialized())
        return Log.Error("Already initialized!", "Initialize");
    SetConfig(std::move(config));
    // Error pages often repeat the request, and with it the secret.
    Engine::Log::Mask(Config()->SecretKey());
    if (Config()->GameId() == 0)
        return Log.Error("Please change default gameId to a valid value!");
    if (!InternetConnectionController::HasConnection())
        SetStatus(InitializationStatus::WaitingToConnectInternet);
    // The handshake belongs to this run: a run that ends offline must not start one in the next.
    InternetConnectionController::DoAfterConnectionAvailable({RunOwner(), &BeginHandshake});
}

void ZepGm::BeginHandshake() {
    Log.Debug("Initialization is started");
    SetStatus(InitializationStatus::Initializing);
    CoroutineController::StartCoroutine(RunOwner(), InitializeRoutine());
}

Routine ZepGm::InitializeRoutine() {
    // Checked again because time may pass between `Initialize` and this point while the connection
    // is awaited, and another handshake may have succeeded meanwhile.
    if (IsInitialized())
        co_return Log.Error("Already initialized!", "InitializeRoutine");
    // A refusal also counts as received, so this waits the full 5 seconds only when the platform
    // gives no answer. After that the handshake goes on with whatever id is stored, perhaps none.
    if (ZepGmConfig::IsIPhone())
        co_await WaitUntilWithTimeout([] { return Config()->IsAdvertisingIdReceived(); }, AdvertisingIdWaitSeconds);

    // Kept as a copy across the request, so that the check after the reply concerns the id that
    // was sent and not one that arrived meanwhile.
    const std::string advertisingId = ZepGmConfig::AdvertisingId();
    const Network::Form fields = HandshakeFields(*Config(), advertisingId);
    Log.Debug("Sending INITIALIZATION request");
    if (Client().failedOnce)
        SetStatus(InitializationStatus::RetryingToSolveConnectionProblems);
    const float timeout = Client().failedOnce ? Tracker::TimeoutSeconds : FirstTimeoutSeconds;
    const Network::Response response = co_await Tracker::Post("initialize", fields, timeout);
    Log.Debug("Received initialization response.");

    Json reply;
    // The body is parsed only if the request itself succeeded.
    const bool isAccepted = response.IsOk() && ZepGmHelper::GetServerResult(response.text, reply);
    const std::int64_t playerId = ReadMember<std::int64_t>(reply, "playerId").value_or(0);
    // A reply with return code 0 but no player id is a failure too, since `IsInitialized` could
    // not tell it from no handshake at all.
    if (!isAccepted || playerId == 0) {
        Log.Error(Tracker::FailureLine("Initialization", response));
        co_return OnInitializationFailed();
    }
    if (!advertisingId.empty())
        ZepGmConfig::SetIsAdvertisingIdUpdated(true);
    Accept(std::move(reply), playerId);
}

// The retry reads the config when it runs, so one set in the meantime is used. It is scheduled
// before listeners hear of the failure.
void ZepGm::OnInitializationFailed() {
    Client().failedOnce = true;
    Tracker::Retry({RunOwner(), [] { Initialize(Client().config); }});
    SetStatus(InitializationStatus::Failed);
}

void ZepGm::DoAfterInitialized(InitializedEvent::Handler action) {
    if (IsInitialized())
        action(Client().parameters, GameSettings());
    else
        Initialized().Once(std::move(action));
}

// The new status is stored before the comparison, so listeners that call `Status` see it. Setting
// the same status twice raises nothing.
void ZepGm::SetStatus(InitializationStatus status) {
    if (std::exchange(Client().status, status) != status)
        StatusChanged().Raise(status);
}

// With the device at 12:05 and the server at 12:00 the difference is 5 minutes, and
// `ServerTimeNow` takes these off the device's clock again.
void ZepGm::SetServerTime(Date time) {
    Client().serverTime = time;
    Client().serverClientTimeDiff = Date::UtcNow() - time;
    Log.Info(fmt::format("Server Time is set to {} Time Difference is {}", ServerTimeNow().ToString(),
                         Date::Seconds{Client().serverClientTimeDiff}.count()));
}

// If the reply held no server time, the difference is still zero and this is the device's clock
// even after the handshake.
Date ZepGm::ServerTimeNow() {
    return IsInitialized() ? Date::UtcNow() - Client().serverClientTimeDiff : Date::UtcNow();
}

// Dereferences the config, so it must not be called before `SetConfig`.
Network::Form ZepGm::CreateRequest() {
    return {{"clientApiVersion", ClientApiVersion},
            {"secretKey", Config()->SecretKey()},
            {"gameId", std::to_string(Config()->GameId())}};
}

void ZepGm::OpenStorePage() {
    const std::string page = ZepGmConfig::IsAndroid() ? StoreAddress + "?id=" : "https://apps.apple.com/app/id";
    Device::OpenUrl(page + GameSettings().AppStoreId());
}

ZepGm::InitializedEvent& ZepGm::Initialized() {
    return Client().initialized;
}

ZepGm::StatusEvent& ZepGm::StatusChanged() {
    return Client().statusChanged;
}

RemoteSettings::ZepRemoteSettingsProvider& ZepGm::RemoteSettings() {
    return Client().remoteSettings;
}

// This and the next two hand out a reference without ownership; the per-run state keeps the
// service.
Ref<ZepGmReporting> ZepGm::Reporting() {
    return Client().reporting.get();
}

Ref<ZepGmLiveTune> ZepGm::LiveTune() {
    return Client().liveTune.get();
}

Ref<ZepGmPlayerProgress> ZepGm::PlayerProgress() {
    return Client().playerProgress.get();
}

Ref<ZepGmConfig> ZepGm::Config() {
    return Client().config.get();
}

void ZepGm::SetConfig(std::shared_ptr<ZepGmConfig> config) {
    Client().config = std::move(config);
}

std::int64_t ZepGm::PlayerId() {
    return Client().playerId;
}

const ZepGmGameSettings& ZepGm::GameSettings() {
    return Client().gameSettings;
}

InitializationStatus ZepGm::Status() {
    return Client().status;
}

Date ZepGm::ServerTime() {
    return Client().serverTime;
}

} // namespace ZephyrGM
