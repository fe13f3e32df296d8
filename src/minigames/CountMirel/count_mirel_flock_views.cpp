/*
 * Shows what is left of an enemy group and of a fallen enemy. The count label and the circle both
 * follow their group's EnemyAgentRemoved event from Initialize until UnregisterEvents. The death
 * effect needs no caller: it starts by itself, spreads, fades and then destroys its own object.
 */
#include "minigames/CountMirel/count_mirel_flock_views.hpp"

#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"

namespace Game::Minigames::CountMirel::Scripts::Views {

void CountMirelEnemyFlockCountView::Initialize() {
    // The event comes only with a loss, so the full count has to be written here first.
    _countLabel->SetText(std::to_string(_countMirelEnemyFlockBehaviour->AgentCount()));
    RegisterEvents();
}

void CountMirelEnemyFlockCountView::RegisterEvents() {
    _countMirelEnemyFlockBehaviour->EnemyAgentRemoved.Add(this, &CountMirelEnemyFlockCountView::OnEnemyAgentRemoved);
}

void CountMirelEnemyFlockCountView::UnregisterEvents() {
    if (_countMirelEnemyFlockBehaviour)
        _countMirelEnemyFlockBehaviour->EnemyAgentRemoved.Remove(this,
                                                                 &CountMirelEnemyFlockCountView::OnEnemyAgentRemoved);
}

void CountMirelEnemyFlockCountView::OnEnemyAgentRemoved(int agentsLeft) {
    _countLabel->SetText(std::to_string(agentsLeft));
    if (agentsLeft == 0)
        Object().SetActive(false);
}

} // namespace Game::Minigames::CountMirel::Scripts::Views

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

using AI::Flocks::CountMirelEnemyFlockBehaviour;

// Called from OnStart, Initialize and RegisterEvents, so the group is found whichever runs first;
// once found, it is not searched for again.
void CountMirelCircularIndicatorBehaviour::FindFlock() {
    if (!_countMirelEnemyFlockBehaviour)
        _countMirelEnemyFlockBehaviour = Object().GetInParents<CountMirelEnemyFlockBehaviour>();
}

void CountMirelCircularIndicatorBehaviour::Initialize() {
    FindFlock();
    RegisterEvents();
}

void CountMirelCircularIndicatorBehaviour::RegisterEvents() {
    FindFlock();
    _countMirelEnemyFlockBehaviour->EnemyAgentRemoved.Add(this,
                                                          &CountMirelCircularIndicatorBehaviour::OnEnemyAgentRemoved);
}

void CountMirelCircularIndicatorBehaviour::UnregisterEvents() {
    if (_countMirelEnemyFlockBehaviour)
        _countMirelEnemyFlockBehaviour->EnemyAgentRemoved.Remove(
            this, &CountMirelCircularIndicatorBehaviour::OnEnemyAgentRemoved);
}

void CountMirelCircularIndicatorBehaviour::OnEnemyAgentRemoved(int /*agentsLeft*/) {
    if (Object().LocalScale().x < 0)
        Object().SetLocalScale(Vec3{0});
    else
        Object().SetLocalScale(Object().LocalScale() - _scaleAdjustmentRate);
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours

namespace Game::Minigames::CountMirel::Scripts::Controllers {

void CountMirelDeathEffectController::OnStart() {
    SceneObject& pool = _bloodPool->Object();
    pool.SetLocalScale(Vec3{0});
    // The quarter turn about x lays the puddle flat. The random turn, with width and length drawn
    // separately, keeps neighbouring puddles from looking alike.
    pool.SetLocalEuler({90, Random().Float(-180, 180), 0});
    const float across = Random().Float(4, 7.5f);
    const float along = Random().Float(4, 7.5f);
    Tween::Scale(pool, Vec3{across, along, 1}, SpreadSeconds).OnComplete(this, &CountMirelDeathEffectController::Fade);
}

void CountMirelDeathEffectController::Fade() {
    // The quartic ease holds the paint back from fading: halfway, at 5 seconds, only about 6
    // percent (0.5 to the fourth power) is gone. With the spread before it, the effect lasts about
    // 10.5 seconds.
    Tween::Fade(_bloodPool, 0, FadeSeconds).Ease(Ease::InQuart).OnComplete(this, [this] { Object().Destroy(); });
}

void CountMirelDeathEffectController::OnDisable() {
    if (!_bloodPool)
        return;
    // The spread runs on the object and the fade on its renderer, so each needs its own kill.
    // Either one left running could call back into this controller.
    Tween::Kill(_bloodPool->Object());
    Tween::Kill(_bloodPool);
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
