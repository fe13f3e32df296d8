/*
 * Follows one press from its start to its release. A press looks up its receiver and keeps that
 * object's handlers in a gesture; moves and the release then go to this gesture, whatever lies
 * under the pointer by then. Each step stores the new position first, because both the callbacks
 * and the test for being over the receiver read it.
 */
#include "engine/ui/private/pointer_router.hpp"

#include "engine/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/ui_query.hpp"

namespace Engine::PointerRouter {
namespace {

/// One press, until its release.
class Gesture {
public:
    Gesture(SceneObject& receiver, Vec2 position)
        : _receiver(receiver), _handlers(HandlersOf(receiver)), _event{position, {}, position} {}

    void Begin() {
        SetOver(true);
        Send(&PointerHandler::OnPointerDown);
    }

    void Move(Vec2 position) {
        Follow(position);
        SetOver(IsOverReceiver());
        if (!_isDragging && glm::distance(position, _event.pressPosition) >= PointerHandler::DragThresholdPixels) {
            _isDragging = true;
            Send(&PointerHandler::OnBeginDrag);
        }
        if (_isDragging) {
            Send(&PointerHandler::OnDrag);
            // This advances only with a drag callback, so moves below the threshold add up.
            // Pressed at x 0 and moved to 6 and then to 12, the first drag reports a delta of 12.
            _lastDragPosition = position;
        }
    }

    void End(Vec2 position) {
        Follow(position);
        // A press that began without focus does not count as forced, so it can still click.
        const bool wasForced = _hadFocus && !Application::HasFocus();
        SetOver(!wasForced && IsOverReceiver());
        Send(&PointerHandler::OnPointerUp, Inactive::Include);
        // Unlike up and end of drag, a click passes over handlers that have been switched off.
        if (_isOver)
            Send(&PointerHandler::OnPointerClick);
        if (_isDragging)
            Send(&PointerHandler::OnEndDrag, Inactive::Include);
        SetOver(false);
    }

private:
    bool IsOverReceiver() const { return _receiver && UiQuery::ReceiverAt(_event.position) == _receiver; }

    void Follow(Vec2 position) {
        _event.position = position;
        _event.delta = position - _lastDragPosition;
    }

    void SetOver(bool isOver) {
        // Telling only of changes keeps enter and exit in pairs.
        if (std::exchange(_isOver, isOver) != isOver)
            Send(isOver ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, Inactive::Include);
    }

    void Send(void (PointerHandler::*callback)(const PointerEvent&), Inactive inactive = Inactive::Skip) const {
        for (const Ref<Component>& handler : _handlers) {
            if (handler && (handler->IsRunning() || inactive == Inactive::Include))
                Log::Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*callback)(_event); });
        }
    }

    Ref<SceneObject> _receiver;
    std::vector<Ref<Component>> _handlers;
    PointerEvent _event;
    // Its initial value reads `_event`, so it must be declared after it.
    Vec2 _lastDragPosition = _event.pressPosition;
    bool _hadFocus = Application::HasFocus();
    bool _isOver = false;
    bool _isDragging = false;
};

void Route(PointerChange change) {
    static std::optional<Gesture> gesture;
    if (change.kind == PointerChange::Kind::Down) {
        if (const Ref<SceneObject> receiver = UiQuery::ReceiverAt(change.position))
            gesture.emplace(*receiver, change.position).Begin();
    } else if (gesture && change.kind == PointerChange::Kind::Move) {
        gesture->Move(change.position);
    } else if (gesture) {
        // The gesture is emptied before its last callbacks run, so `Route` finds none if one of
        // them leads back to it.
        std::exchange(gesture, std::nullopt)->End(change.position);
    }
}

} // namespace

void Start() {
    static bool isStarted = false;
    if (!std::exchange(isStarted, true))
        Input::PointerChanged.Add(&Route);
}

std::vector<Ref<Component>> HandlersOf(const SceneObject& object) {
    std::vector<Ref<Component>> handlers = object.GetAll<Component>();
    std::erase_if(handlers, [](const Ref<Component>& component) {
        return !component || !component->IsRunning() || !dynamic_cast<PointerHandler*>(component.Get());
    });
    return handlers;
}

} // namespace Engine::PointerRouter
