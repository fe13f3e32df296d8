#pragma once

#include "core/numbers/scientific_float.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/label.hpp"

namespace Brisken::FloatingPoint {

using ScientificFloatFormatter = std::function<std::string(const ScientificFloat&)>;

/// Counts the number on a label towards a target. A count ends unfinished when the animator is destroyed, or the
/// label's object is deactivated or destroyed.
class ScientificNumberAnimator : public Engine::Tracked {
public:
    /// The short form, with two decimal places.
    static std::string DefaultFormatter(const ScientificFloat& value);

    ScientificNumberAnimator(Engine::Label& text, const ScientificFloat& value,
                             ScientificFloatFormatter formatter = {});
    /// Takes its routine host off the label, so that animators made again and again leave nothing behind.
    ~ScientificNumberAnimator();
    ScientificNumberAnimator(const ScientificNumberAnimator&) = delete;
    ScientificNumberAnimator& operator=(const ScientificNumberAnimator&) = delete;

    Engine::Event<> UpdateComplete;

    /// Rewrites the label at once. An empty formatter stands for the default one.
    void SetFormat(ScientificFloatFormatter formatter);
    const ScientificFloat& GetValue() const { return _value; }
    /// Seconds of game time. Takes over from a count that is running, whose completion then runs at this one's end.
    void UpdateValue(const ScientificFloat& target, float seconds, Engine::Action completion = {});
    /// Runs the completions that are waiting.
    void Dispose() { UpdateComplete.Raise(); }

private:
    static Engine::Routine Count(Engine::Ref<ScientificNumberAnimator> self, ScientificFloat target, float seconds);
    void Show(const ScientificFloat& value);

    Engine::Ref<Engine::Label> _text;
    /// Runs the count on the label's object, since a label runs no routines itself.
    Engine::Ref<Engine::Behaviour> _behaviour;
    Engine::RoutineHandle _updateRoutine;
    ScientificFloatFormatter _formatter;
    ScientificFloat _value;
};

} // namespace Brisken::FloatingPoint
