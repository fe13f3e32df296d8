#pragma once

#include "engine/ui/label.hpp"
#include "game/debug/debug_options.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

/// Builds one row of the list: the option's name and value, and its buttons. Returns the value's label, or an empty
/// one for an action.
using DebugRowTemplate = std::function<Ref<Label>(SceneObject& list, const DebugOption& option, int row)>;

struct DebugPanelValues {
    Ref<SceneObject> _window;
    Ref<SceneObject> _list;
    DebugRowTemplate _addRow;
};

/// A plain list of the registered debug options over the game, opened and closed with F12.
class DebugPanel : public Behaviour, public Wired<DebugPanelValues> {
public:
    bool IsOpen() const { return _window->IsActiveSelf(); }
    void Toggle();

private:
    void OnUpdate() override;
    void FillList();
    void ShowValues();

    std::vector<std::pair<Ref<Label>, std::function<std::string()>>> _values;
    bool _isFilled = false;
};

} // namespace Game::Scripts::Controllers
