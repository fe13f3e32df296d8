/*
 * Lays text out only on demand: a changed text or format just clears `_laidOutIn`, and the next
 * `Layout` call rebuilds.
 */
#include "engine/ui/label.hpp"

#include "engine/ui/private/plane_pose.hpp"

namespace Engine {

void Label::SetText(std::string text) {
    if (text != _text)
        _laidOutIn.reset();
    _text = std::move(text);
}

void Label::SetFormat(const TextFormat& format) {
    _format = format;
    _laidOutIn.reset();
}

const TextLayout& Label::Layout() const {
    // An empty `_laidOutIn` differs from every box, so this one test covers both stale text and a
    // resized rectangle.
    if (const Box2 box = Rect().LocalBounds(); box != _laidOutIn) {
        _layout = LayOutText(_text, _format, box);
        _laidOutIn = box;
    }
    return _layout;
}

std::optional<std::string> Label::LinkAt(Vec2 position) const {
    const PlanePose pose = PlanePose::Of(Object());
    for (const LinkBox& link : Layout().links) {
        if (!pose.IsCollapsed() && link.box.Contains(pose.ToLocal(position)))
            return link.id;
    }
    return {};
}

} // namespace Engine
