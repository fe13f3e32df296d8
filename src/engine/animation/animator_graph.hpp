#pragma once

#include "engine/animation/clip.hpp"

#include <cstdint>
#include <string_view>

namespace Engine {

/// The name of an animator parameter, reduced to a number.
class ParameterId {
public:
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 16777619;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view{name}) {}

    friend constexpr bool operator==(ParameterId, ParameterId) = default;

private:
    std::uint32_t _hash = 2166136261;
};

struct Condition {
    ParameterId parameter;
    int value;
    /// A trigger is used up by the transition that it fires.
    bool isTrigger = false;
};

namespace When {
constexpr Condition Is(ParameterId parameter, int value = true) {
    return {parameter, value};
}
constexpr Condition Triggered(ParameterId trigger) {
    return {trigger, true, true};
}
} // namespace When

struct AnimatorState {
    std::string name;
    ClipPtr clip;
    float speed = 1;
    /// It plays to its end before any transition without a trigger may leave it.
    bool playsOut = false;
};

struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// All must hold.
    std::vector<Condition> when;
    float blendSeconds = 0.2f;
};

struct AnimatorLayer {
    /// The first is where it starts.
    std::vector<AnimatorState> states;
    /// Each frame the first that applies decides. If that one leads to the current state the clip simply goes on,
    /// unless a trigger fired it.
    std::vector<Transition> transitions;
    /// The joints that a layer above the first drives; empty for all.
    std::vector<int> joints;
};

/// The states of an animator, shared by all that move alike.
using AnimatorGraph = std::vector<AnimatorLayer>;
using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

inline AnimatorGraphPtr MakeGraph(AnimatorGraph layers) {
    return std::make_shared<const AnimatorGraph>(std::move(layers));
}

} // namespace Engine
