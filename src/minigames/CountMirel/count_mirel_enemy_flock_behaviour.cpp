/*
 * Takes an enemy group from waiting through a joint charge to a rush of single agents, by its
 * distance to the crowd root. While it charges, the group object moves and carries its agents
 * along; at close range it hands each agent the target and stands still, and the agents move
 * themselves. An agent that is taken out leaves the group's list, which reports how many are left
 * and, at zero, the end of the combat. `Initialize` has to fill that list first, or there is
 * nobody to turn, release or count.
 */
#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "minigames/CountMirel/count_mirel_animation_controller.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_agent_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks {

using Agents::CountMirelBaseFlockAgentBehaviour;
using Agents::CountMirelEnemyFlockAgentBehaviour;

void CountMirelBaseFlockBehaviour::Initialize() {
    // Replaces the list with the agents found now; children added later are not part of the group
    // until this runs again.
    _countMirelBaseFlockAgentBehaviours = Object().GetAllInChildren<CountMirelBaseFlockAgentBehaviour>();
}

void CountMirelEnemyFlockBehaviour::OnUpdate() {
    if (!_targetFlock)
        return;
    // With the default distances, a group 20 m away waits, one at 15.9 m triggers combat and takes
    // its first charging step in the same update, and one that gets below 8 m lets its agents go.
    // Combat is not called off if the crowd moves away again.
    if (!_isCombatStateTriggered) {
        if (glm::distance(Object().Position(), _targetFlock->Position()) >= _combatTriggerDistance)
            return;
        TriggerCombat();
    }
    // The agents are children of the group, so moving it any further would add its speed to their
    // own.
    if (_isSpreadStateActivated)
        return;
    Object().SetPosition(MoveTowards(Object().Position(), _targetFlock->Position(), _chargeSpeed * Time::Delta()));
    if (glm::distance(Object().Position(), _targetFlock->Position()) >= _spreadTriggerDistance)
        return;
    for (const Ref<CountMirelBaseFlockAgentBehaviour>& agent : _countMirelBaseFlockAgentBehaviours) {
        if (const Ref<CountMirelEnemyFlockAgentBehaviour> enemy = agent.As<CountMirelEnemyFlockAgentBehaviour>())
            enemy->EnableRushState(_targetFlock);
    }
    _isSpreadStateActivated = true;
}

void CountMirelEnemyFlockBehaviour::TriggerCombat() {
    for (const Ref<CountMirelBaseFlockAgentBehaviour>& agent : _countMirelBaseFlockAgentBehaviours) {
        const Ref<CountMirelEnemyFlockAgentBehaviour> enemy = agent.As<CountMirelEnemyFlockAgentBehaviour>();
        if (!enemy)
            continue;
        // Gives the agent its group up front, so that `RemoveEnemyAgent` does not have to search
        // the parents for it.
        enemy->SetOwnerFlock(*this);
        enemy->UpdateAnimationState();
        enemy->Object().LookAt(_targetFlock->Position());
    }
    CombatStateTriggered.Raise(Object());
    _isCombatStateTriggered = true;
}

// The agent is erased before the events are raised, so listeners see the new count: a group of
// three reports 2, 1 and 0, and the 0 is followed by `CombatStateFinished`. Removing the same
// agent twice raises nothing the second time.
void CountMirelEnemyFlockBehaviour::RemoveAgent(CountMirelBaseFlockAgentBehaviour& agent) {
    const auto found = std::ranges::find_if(_countMirelBaseFlockAgentBehaviours,
                                            [&](const auto& member) { return member.Get() == &agent; });
    if (found == _countMirelBaseFlockAgentBehaviours.end())
        return;
    _countMirelBaseFlockAgentBehaviours.erase(found);
    const int left = AgentCount();
    EnemyAgentRemoved.Raise(left);
    if (left == 0)
        CombatStateFinished.Raise();
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks::Agents {

using Controllers::AnimationType;
using Controllers::CountMirelAnimationController;
using Controllers::CountMirelFlockController;

void CountMirelEnemyFlockAgentBehaviour::SetOwnerFlock(CountMirelEnemyFlockBehaviour& owner) {
    _countMirelEnemyFlockBehaviour = owner;
}

void CountMirelEnemyFlockAgentBehaviour::OnEnable() {
    CountMirelFlockController::LevelFailed.Add(this, &CountMirelEnemyFlockAgentBehaviour::OnLevelFailed);
}

// `LevelFailed` is shared by the whole class and does not end with the agent, so each agent has to
// take itself off before it goes.
void CountMirelEnemyFlockAgentBehaviour::OnDisable() {
    CountMirelFlockController::LevelFailed.Remove(this, &CountMirelEnemyFlockAgentBehaviour::OnLevelFailed);
}

void CountMirelEnemyFlockAgentBehaviour::UpdateAnimationState() {
    if (const Ref<CountMirelAnimationController> animation = Object().Get<CountMirelAnimationController>())
        animation->PlayAnimation(AnimationType::Run);
}

void CountMirelEnemyFlockAgentBehaviour::EnableRushState(Ref<SceneObject> target) {
    _target = target;
    _isRushStateEnabled = true;
}

void CountMirelEnemyFlockAgentBehaviour::OnUpdate() {
    if (!_isRushStateEnabled || !_target)
        return;
    // Worked out anew on every update because the crowd keeps moving. With the root at z 50 and
    // forward along +z, the agents head for z 45.
    const Vec3 aim = _target->Position() - Axis::Forward * RushAimBehind;
    Object().SetPosition(MoveTowards(Object().Position(), aim, _rushSpeed * Time::Delta()));
}

void CountMirelEnemyFlockAgentBehaviour::OnLevelFailed() {
    // Stops the agent where it stands, since `OnUpdate` does nothing without the flag.
    _isRushStateEnabled = false;
    if (const Ref<CountMirelAnimationController> animation = Object().Get<CountMirelAnimationController>())
        animation->PlayAnimation(AnimationType::Victory);
}

// The order matters: the collider goes off first so that the agent stops meeting runners, the
// group is told while the agent still exists, and the effect is placed before `Destroy` because it
// needs the agent's position and parents.
void CountMirelEnemyFlockAgentBehaviour::RemoveEnemyAgent() {
    if (const Ref<Collider> collider = Object().Get<Collider>())
        collider->SetEnabled(false);
    // A runner may reach an agent before its group has charged.
    if (!_countMirelEnemyFlockBehaviour)
        _countMirelEnemyFlockBehaviour = Object().GetInParents<CountMirelEnemyFlockBehaviour>();
    if (_countMirelEnemyFlockBehaviour)
        _countMirelEnemyFlockBehaviour->RemoveAgent(*this);
    if (_deathParticle) {
        // The effect hangs on the group's parent, so it outlives the agent and is not dragged
        // along by a charging group. The agent's position is in world space and is converted for
        // that parent. An agent with a death effect therefore needs two levels of parents above
        // it.
        SceneObject& grandparent = *Object().Parent()->Parent();
        Scene::Instantiate(_deathParticle, grandparent, {.at = grandparent.ToLocal(Object().Position())})
            .DestroyAfter(DeathEffectSeconds);
    }
    Object().Destroy();
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks::Agents
