#include "game/debug/debug_panel.hpp"

#include "engine/platform/input.hpp"

namespace Game::Scripts::Controllers {

void DebugPanel::OnUpdate() {
    if (Input::WasPressed(Key::F12))
        Toggle();
    if (IsOpen())
        ShowValues();
}

void DebugPanel::Toggle() {
    if (!IsOpen())
        FillList();
    _window->SetActive(!IsOpen());
}

/// The options are registered after the scene is built, so the rows are made on the first opening.
void DebugPanel::FillList() {
    if (std::exchange(_isFilled, true))
        return;
    int row = 0;
    for (const DebugOption& option : DebugOptions::Registered()) {
        const Ref<Label> value = _addRow(*_list, option, row++);
        if (value)
            _values.emplace_back(value, option.read);
    }
}

void DebugPanel::ShowValues() {
    for (const auto& [label, read] : _values)
        label->SetText(read());
}

} // namespace Game::Scripts::Controllers
