#include "app/title_scene.hpp"

namespace App {

void TitleScene(Engine::SceneObject&) {}

} // namespace App
