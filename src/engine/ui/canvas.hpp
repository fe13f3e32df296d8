#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace Engine {

/// Shows the UI on and below its object, parents behind children and earlier siblings behind later ones. Disabling it
/// hides that whole tree, nested canvases included, and no press reaches it.
class Canvas : public Component {
public:
    /// Without an order of its own, a nested canvas takes that of the one around it, and any other 0.
    Canvas() = default;
    explicit Canvas(int sortingOrder) : _sortingOrder(sortingOrder) {}

    /// Higher is in front, across all canvases. Among equals the tree decides, and then the later canvas is in front.
    int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The nearest canvas above this one's object.
    Ref<Canvas> Outer() const;

protected:
    void OnCreate() override;

private:
    std::optional<int> _sortingOrder;
};

} // namespace Engine
