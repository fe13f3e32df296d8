/*
 * Finds a canvas's order by going outwards until a canvas has one of its own, and starts pointer
 * routing on creation.
 */
#include "engine/ui/canvas.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/ui/private/pointer_router.hpp"

namespace Engine {

int Canvas::SortingOrder() const {
    if (_sortingOrder)
        return *_sortingOrder;
    const Ref<Canvas> outer = Outer();
    return outer ? outer->SortingOrder() : 0;
}

Ref<Canvas> Canvas::Outer() const {
    // Starting at the parent keeps the canvas from finding itself, which would make `SortingOrder`
    // recurse without end.
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

void Canvas::OnCreate() {
    PointerRouter::Start();
}

} // namespace Engine
