/*
 * Answers questions about the screen from a freshly built stack of UI items, the same that drawing
 * uses. Presses search it from the front and then climb to an ancestor with handlers; visibility
 * searches it from the back for an item that nothing opaque covers.
 */
#include "engine/ui/ui_query.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/private/pointer_router.hpp"
#include "engine/ui/private/ui_stack.hpp"

namespace Engine::UiQuery {
namespace {

bool Hides(const UiItem& item, Vec2 point) {
    const auto* image = dynamic_cast<const Image*>(item.visual);
    // A picture may have transparent parts, so an image with one never hides anything. Both ends
    // of the gradient must be opaque.
    return image && !image->Picture() && image->Fill() >= 1 && image->Color().a * image->Style().bottomTint.a >= 1 &&
           item.Covers(point);
}

} // namespace

Ref<SceneObject> HitAt(Vec2 position) {
    const std::vector<UiItem> stack = StackUi();
    const auto topmost = std::find_if(stack.rbegin(), stack.rend(),
                                      [&](const UiItem& item) { return item.TakesPresses() && item.Covers(position); });
    return topmost == stack.rend() ? nullptr : topmost->object;
}

Ref<SceneObject> ReceiverAt(Vec2 position) {
    Ref<SceneObject> object = HitAt(position);
    // Climbs only through ancestors. Something without handlers therefore still blocks what lies
    // behind it.
    while (object && PointerRouter::HandlersOf(*object).empty())
        object = object->Parent();
    return object;
}

bool IsReachable(const SceneObject& object) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    return rect && ReceiverAt(rect->WorldBounds().Center()).Get() == &object;
}

bool IsVisible(const SceneObject& object) {
    const std::vector<UiItem> stack = StackUi();
    const auto isOwn = [&](const UiItem& item) { return item.object == &object || item.object->IsUnder(object); };
    for (auto item = stack.begin(); item != stack.end(); ++item) {
        if (!item->visual || !isOwn(*item) || item->visual->IsBlank())
            continue;
        const Vec2 middle = item->pose.ToScreen(item->box.Center());
        // The object's own parts do not count as hiding each other.
        const auto hides = [&](const UiItem& above) { return !isOwn(above) && Hides(above, middle); };
        if (item->clip.Admits(middle) && std::none_of(item + 1, stack.end(), hides))
            return true;
    }
    return false;
}

} // namespace Engine::UiQuery
