#pragma once

#include "core/zep_coroutine.hpp"

#include <optional>

namespace ZephyrCoroutine {

struct StartOptions {
    /// Without one, the routine's generated key.
    std::optional<std::string> key;
    /// Stops a routine that holds the key. Otherwise the new one is refused, and its `onFinished` never runs.
    bool overrideIfExists = false;
    /// Told whether the routine was stopped. When it ended by itself, its key is still taken during the call.
    Engine::Callback<bool> onFinished;
};

struct DelayOptions {
    /// With a key the action is tracked, and its wait begins only in the next frame.
    std::optional<std::string> key;
    bool overrideIfExists = false;
    bool ignoreTimeScale = true;
};

/// The scheduler of delays and background steps. Unlike a behaviour's own routines, these go on while their owner is
/// inactive; like them, they die with it.
class CoroutineController {
public:
    static inline Engine::Event<ZepCoroutine&> CoroutineStarted;
    /// With whether the routine was stopped.
    static inline Engine::Event<ZepCoroutine&, bool> CoroutineFinished;

    /// The routine takes its first step in the next frame. `owner` is the object whose method it is, or
    /// `Owner::Process()` for a static function.
    static void StartCoroutine(Engine::Owner owner, Engine::Routine routine, StartOptions options = {});
    /// Frees the key within the call.
    static void StopCoroutine(const std::string& key);
    /// Stops whatever runs under the generated key of `routine`, which is itself never started.
    static void StopCoroutine(const Engine::Routine& routine);
    static bool IsCoroutineRunning(const std::string& key);
    static bool IsCoroutineRunning(const Engine::Routine& routine);
    /// One key for each routine function, whatever its object and arguments.
    static std::string GenerateKey(const Engine::Routine& routine);

    /// Seconds of real time, unless the options say otherwise.
    static void DoAfterGivenTime(float time, Engine::Action actionToInvoke, DelayOptions options = {});
    /// The predicate is tested once a frame, and only while the action's owner lives.
    static void DoAfterCondition(std::function<bool()> predicate, Engine::Action actionToInvoke,
                                 std::optional<std::string> key = {});
    /// A timed wait as long as one fixed step; it is not tied to the physics.
    static void DoAfterFixedUpdate(Engine::Action actionToInvoke, std::optional<std::string> key = {},
                                   bool ignoreTimeScale = true);
};

/// The scheduler's operations, with the routine or the action first.
namespace EnumeratorExtensions {
void StartCoroutine(Engine::Routine routine, Engine::Owner owner, StartOptions options = {});
void StopCoroutine(const Engine::Routine& routine);
void StopCoroutine(const Engine::Routine& routine, const std::string& key);
} // namespace EnumeratorExtensions

namespace ActionExtensions {
void DoAfterGivenTime(Engine::Action action, float time, std::optional<std::string> key = {});
} // namespace ActionExtensions

} // namespace ZephyrCoroutine
