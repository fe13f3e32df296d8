#pragma once

#include "engine/scene/event.hpp"
#include "services/gm/zep_gm_config.hpp"

#include <functional>
#include <string>
#include <vector>

/// One entry of the debug panel: an action, or a property that shows a value and may step it up and down.
struct DebugOption {
    std::string category;
    std::string name;
    /// For an action.
    std::function<void()> run;
    /// For a property.
    std::function<std::string()> read;
    /// For a property that can be changed: adds the step (+1 or -1) to its value.
    std::function<void(int)> step;

    bool IsAction() const { return static_cast<bool>(run); }
};

/// The tools of testers: the stored level, the A/B test assignment, the player id, a clean start, and test ads and
/// analytics events. Lives for the process.
class DebugOptions {
public:
    static DebugOptions& Current();

    /// Hands `Current` to the debug panel. A load-time hook, after the scene.
    static void Register();
    /// What the debug panel lists, in this order; filled by `Register`.
    static const std::vector<DebugOption>& Registered();

    /// Raised with the property's name after an option has changed one.
    Engine::Event<const std::string&> PropertyChanged;

    void ClearPlayerPrefs();
    int Level() const;
    void SetLevel(int value);
    std::string PlayerId() const;
    int AbTestId() const;
    void SetAbTestId(int value);
    int AbTestGroup() const;
    void SetAbTestGroup(int value);
    void UpdateAbTest();
    void ClearAbTest();
    void StartBanner();
    void StartRewarded();
    void StartInterstitial();
    void ToggleAds() {}
    void SendStringAndIntParameter();
    void SendOnlyStringParameter();

    std::vector<DebugOption> Options();

private:
    DebugOptions() = default;

    static void SendAbTest(int abTestId, int abTestGroup);
    void SetConfigValue(int ZephyrGM::ZepGmConfig::* field, int value, const char* property);
};
