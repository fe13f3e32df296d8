/*
 * Starts the parts of the level in a fixed order when it is enabled and unhooks them when it is
 * disabled. It hands the enemy groups to the input behaviour, and the pool and the crowd to the
 * doors. It also shows the drag hint until the first touch.
 */
#include "minigames/CountMirel/count_mirel_level_behaviour.hpp"

#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/CountMirel/count_mirel_doors.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_views.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"
#include "minigames/CountMirel/floating_text_spawn_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

void CountMirelLevelBehaviour::OnEnable() {
    _countMirelFlockInputBehaviour->Initialize(_countMirelEnemyFlockBehaviours);
    _countMirelPoolingController->Initialize();
    _floatingTextSpawnController->Initialize();
    // The groups are started after the input behaviour, which is by then listening to them, and
    // before the count views, which read the number of agents at once.
    for (const auto& group : _countMirelEnemyFlockBehaviours)
        group->Initialize();
    for (const auto& door : _countMirelBaseDoorBehaviours)
        door->Initialize(*_countMirelPoolingController, *_countMirelFlockController);
    for (const auto& view : _countMirelEnemyFlockCountViews)
        view->Initialize();
    for (const auto& indicator : _countMirelCircularIndicatorBehaviour)
        indicator->Initialize();
    InputController::PointerDown.Add(this, &CountMirelLevelBehaviour::OnFirstTouch);
    TutorialController::Instance()->Play(TutorialType::Drag, {}, HintText, 1);
}

// The parts may be destroyed before this object when the level closes, hence a check before each
// call. Removing the touch handler here covers a level that is left before anyone touches the
// screen.
void CountMirelLevelBehaviour::OnDisable() {
    if (_countMirelFlockInputBehaviour)
        _countMirelFlockInputBehaviour->UnregisterEvents();
    if (_countMirelPoolingController)
        _countMirelPoolingController->Dispose();
    for (const auto& view : _countMirelEnemyFlockCountViews) {
        if (view)
            view->UnregisterEvents();
    }
    for (const auto& indicator : _countMirelCircularIndicatorBehaviour) {
        if (indicator)
            indicator->UnregisterEvents();
    }
    InputController::PointerDown.Remove(this, &CountMirelLevelBehaviour::OnFirstTouch);
}

void CountMirelLevelBehaviour::OnFirstTouch() {
    // Unhooks itself so that it runs once; a later touch would otherwise stop whatever tutorial is
    // active then.
    InputController::PointerDown.Remove(this, &CountMirelLevelBehaviour::OnFirstTouch);
    TutorialController::Instance()->StopActiveTutorial();
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
