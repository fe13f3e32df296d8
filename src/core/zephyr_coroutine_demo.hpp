#pragma once

#include "engine/scene/behaviour.hpp"

namespace ZephyrCoroutine::Demo {

/// Goes through the scheduler's features in twenty seconds, writing to the log. Put it on any object to see.
class ZephyrCoroutineDemo : public Engine::Behaviour {
    void OnStart() override;
    void Later(float realSeconds, std::function<void()> action);

    Engine::Routine CountWithoutKey();
    Engine::Routine Count(std::string label);
    Engine::Routine RoutineWillDieItSelf();
};

} // namespace ZephyrCoroutine::Demo
