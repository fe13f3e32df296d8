/*
 * Builds one canvas that holds the debug window and the drawn pointer. The `DebugPanel` sits on
 * the canvas rather than on the window it toggles, so closing the window leaves the panel's own
 * object active to read the key. It receives `AddRow` as a function and calls it for each option
 * when first opened.
 */
#include "game/debug/debug_template.hpp"

#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/debug/fake_cursor.hpp"

namespace Game {
namespace {

constexpr int DebugSortingOrder = 400;
constexpr float RowPixels = 118;
constexpr float ListTop = -140;

using namespace Widgets;

// Rows run downwards from the top anchor: row 0 lies at -140 and row 2 at -140 - 2 * 118 = -376.
Ref<Label> AddRow(SceneObject& list, const DebugOption& option, int row) {
    const float y = ListTop - RowPixels * static_cast<float>(row);
    const Box2 top = Anchor::Top;
    AddText(list, option.category, {{-380, y}, {200, 90}, top}, 30, Palette::Violet, Align::Left);
    AddText(list, option.name, {{-60, y}, {440, 90}, top}, 40, Palette::Ink, Align::Left);
    if (option.IsAction()) {
        Button& run = AddButton(list, "RUN", {{330, y}, {200, 96}, top}, Palette::Mint);
        run.Clicked.Add(&run, option.run);
        return {};
    }
    // Blank at first; `DebugPanel::ShowValues` fills it on each update while the window is open.
    Label& value = AddText(list, "", {{225, y}, {190, 90}, top}, 40, Palette::Navy);
    if (option.step) {
        Button& down = AddButton(list, "-", {{355, y}, {90, 90}, top}, Palette::Sky);
        Button& up = AddButton(list, "+", {{450, y}, {90, 90}, top}, Palette::Sky);
        // Holds its own copy of the callback, because `option` refers to a registry entry that a
        // new `Register` would replace.
        down.Clicked.Add(&down, [step = option.step] { step(-1); });
        up.Clicked.Add(&up, [step = option.step] { step(1); });
    }
    return value;
}

void AddCursor(SceneObject& canvas) {
    SceneObject& cursor = AddRect(canvas, "FakeCursor", {{}, {}, Anchor::BottomLeft}).Object();
    FakeCursorValues values;
    // This is the order in which the keys step through the pictures, and index 0, the hand, shows
    // first.
    for (const TexturePtr& picture : {Icons::Hand(), Icons::Crosshair(), Icons::Ring()}) {
        // The pointer is at the picture's top left corner, not its middle.
        Image& image = AddPicture(cursor, picture, {{60, -60}, {120, 120}});
        values._cursors.push_back(image.Object());
    }
    cursor.Add<FakeCursor>(values);
}

} // namespace

void AddDebugTools(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "DebugTools", DebugSortingOrder);
    SceneObject& window = AddGroup(canvas, "DebugWindow");
    AddBackdrop(window);
    SceneObject& list = AddCard(window, "DEBUG", {{0, 0}, {1040, 2000}});
    canvas.Add<DebugPanel>(DebugPanelValues{window, list, AddRow});
    // Closed from the start, so the first toggle counts as an opening and fills the list.
    window.SetActive(false);
    AddCursor(canvas);
}

} // namespace Game
