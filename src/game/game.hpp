#pragma once

#include "art/palette.hpp"
#include "core/coroutine_controller.hpp"
#include "core/singleton_behaviour.hpp"
#include "engine/math/random.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"

#include <fmt/format.h>

namespace ZephyrNavigation {}

/// Game code says `Ref`, `Palette`, `Nav` or `LevelBehaviour` without a prefix. A minigame's own class of the same name
/// as one of these hides it.
namespace Game {

namespace Scripts {
namespace Behaviours::Transitions {}
namespace Controllers {}
namespace Helpers::Extensions {}
namespace Models {}
namespace Utils {}
namespace Views::Elements {}
namespace Views::Panels {}
} // namespace Scripts

using namespace Art;
using namespace Engine;
using namespace ZephyrNavigation;
using namespace Scripts::Behaviours;
using namespace Scripts::Behaviours::Transitions;
using namespace Scripts::Controllers;
using namespace Scripts::Helpers::Extensions;
using namespace Scripts::Models;
using namespace Scripts::Utils;
using namespace Scripts::Views::Elements;
using namespace Scripts::Views::Panels;
using ZephyrCoroutine::CoroutineController;
using ZephyrUtils::SingletonBehaviour;

} // namespace Game
