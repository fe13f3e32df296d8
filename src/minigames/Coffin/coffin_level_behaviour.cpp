/*
 * Starts the coffin level, publishes it through Instance for the chest to find, and passes orders
 * on to the soldiers; End sends them out, steps the player's coffin index and reports the win.
 */
#include "minigames/Coffin/coffin_level_behaviour.hpp"

#include "game/flow/player_data.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/Coffin/coffin_soldier_behaviour.hpp"

namespace Game::Scripts::Behaviours {

void CoffinLevelBehaviour::OnCreate() {
    LevelBehaviour::OnCreate();
    Instance = this;
    TutorialController::Instance()->Play(TutorialType::Coffin, {}, HintText, 1);
}

void CoffinLevelBehaviour::SoldierActions(Ref<SceneObject> coffin) {
    for (const Ref<Minigames::Coffin::Scripts::CoffinSoldierBehaviour>& soldier : Soldiers) {
        if (soldier)
            soldier->WalkToCoffin(coffin);
    }
}

void CoffinLevelBehaviour::End() {
    for (const Ref<Minigames::Coffin::Scripts::CoffinSoldierBehaviour>& soldier : Soldiers) {
        if (soldier)
            soldier->GetOut();
    }
    PlayerData& player = PlayerData::Instance();
    // The sum stops at the type's largest value instead of overflowing;
    // CoffinPlayerBehaviour::PoseIndex wraps the index round the poses.
    player.SetCoffinIndex(SaturatingSum(player.CoffinIndex(), 1));
    Complete(true, EndDelaySeconds);
}

} // namespace Game::Scripts::Behaviours
