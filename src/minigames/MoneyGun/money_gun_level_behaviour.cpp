/*
 * Tracks which victims are still poor and completes the level when none is left. OnStart
 * subscribes to each wired victim and fills the working list, AVictimLiberated shortens it, and
 * OnDisable drops the subscriptions that remain. Completion goes through the static LevelComplete,
 * which looks the level up in the scene.
 */
#include "minigames/MoneyGun/money_gun_level_behaviour.hpp"

#include "game/flow/player_data.hpp"
#include "game/ui/panel_requests.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

void MoneyGunLevelBehaviour::OnStart() {
    _victimsCurrent.clear();
    LevelBehaviour::OnStart();
    for (const Ref<MoneyGunVictimController>& victim : _victims) {
        victim->VictimLiberated.Add(this, &MoneyGunLevelBehaviour::AVictimLiberated);
        _victimsCurrent.push_back(victim);
    }
}

void MoneyGunLevelBehaviour::OnDisable() {
    for (const Ref<MoneyGunVictimController>& victim : _victims) {
        if (victim)
            victim->VictimLiberated.RemoveAll(this);
    }
}

void MoneyGunLevelBehaviour::AVictimLiberated(Ref<MoneyGunVictimController> victim) {
    // Unsubscribing first keeps a second signal from the same victim out; after the last one it
    // would find the list empty and complete the level again.
    victim->VictimLiberated.Remove(this, &MoneyGunLevelBehaviour::AVictimLiberated);
    std::erase(_victimsCurrent, victim);
    if (!_victimsCurrent.empty())
        return;
    MoneyGunLevelComplete.Raise();
    LevelComplete(true, 0);
}

void MoneyGunLevelBehaviour::LevelComplete(bool isSuccess, float delayTime) {
    const Ref<MoneyGunLevelBehaviour> level = Scene::Find<MoneyGunLevelBehaviour>();
    if (!level) {
        Log::Info("Level behaviour is missing.");
        return;
    }
    level->Complete(isSuccess, delayTime);
}

void MoneyGunLevelBehaviour::RetryComplete() {
    // The first call reads false and offers the panel; a later one reads true and completes the
    // level as failed.
    if (std::exchange(_isSecondChanceUsed, true)) {
        LevelComplete(false, 0);
        return;
    }
    Nav::Panel()->ChangePanel(SecondChancePanelParams{{this, &MoneyGunLevelBehaviour::OnSecondChanceWatched},
                                                      {this, &MoneyGunLevelBehaviour::OnSecondChanceDeclined}});
}

void MoneyGunLevelBehaviour::OnSecondChanceWatched() {
    PlayerData::Instance().SetSecondChanceUsed(true);
}

void MoneyGunLevelBehaviour::OnSecondChanceDeclined() {
    LevelBehaviour::LevelCompleteNew(true);
}

} // namespace Game::Minigames::MoneyGun::Scripts
