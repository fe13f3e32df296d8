#include "core/numbers/scientific_number_animator.hpp"

#include "core/numbers/extensions.hpp"
#include "engine/time/time.hpp"

using namespace Engine;

namespace Brisken::FloatingPoint {

std::string ScientificNumberAnimator::DefaultFormatter(const ScientificFloat& value) {
    return Extensions::Beautify(value, 2);
}

ScientificNumberAnimator::ScientificNumberAnimator(Label& text, const ScientificFloat& value,
                                                   ScientificFloatFormatter formatter)
    : _text(text), _behaviour(text.Object().Add<Behaviour>()), _value(value) {
    SetFormat(std::move(formatter));
}

ScientificNumberAnimator::~ScientificNumberAnimator() {
    if (_behaviour)
        _behaviour->Remove();
}

void ScientificNumberAnimator::SetFormat(ScientificFloatFormatter formatter) {
    _formatter = formatter ? std::move(formatter) : &DefaultFormatter;
    Show(_value);
}

void ScientificNumberAnimator::UpdateValue(const ScientificFloat& target, float seconds, Action completion) {
    UpdateComplete.Once(std::move(completion));
    _updateRoutine.Stop();
    if (!_behaviour)
        return;
    const RoutineHandle count = _behaviour->Run(Count(this, target, seconds));
    // A count of no length is over already, and its completion may have started the next.
    if (count.IsRunning())
        _updateRoutine = count;
}

Routine ScientificNumberAnimator::Count(Ref<ScientificNumberAnimator> self, ScientificFloat target, float seconds) {
    const ScientificFloat difference = target - self->_value;
    for (float remaining = seconds; remaining > 0; remaining -= Time::Delta()) {
        co_await NextFrame();
        if (!self)
            co_return;
        self->Show(self->_value + difference * Time::Delta() / seconds);
    }
    self->Show(target);
    self->UpdateComplete.Raise();
}

void ScientificNumberAnimator::Show(const ScientificFloat& value) {
    _value = value;
    if (_text)
        _text->SetText(_formatter(_value));
}

} // namespace Brisken::FloatingPoint
