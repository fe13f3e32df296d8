/*
 * Takes one runner through a life in the crowd. Initialize opens the life: it raises the life
 * number and clears the trigger flag. OnTriggerEnter then picks an outcome by the other object's
 * tag, and each outcome ends with the runner handed back through DeathCharacter of the pool. An
 * enemy ends the life at once, while the boss and the water end it by a delayed callback that
 * carries the life number from the moment of the meeting.
 */
#include "minigames/CountMirel/count_mirel_player_behaviour.hpp"

#include "minigames/CountMirel/count_mirel_boss_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_agent_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

using AI::Flocks::Agents::CountMirelEnemyFlockAgentBehaviour;

void CountMirelPlayerBehaviour::Initialize(Controllers::CountMirelPoolingController& poolingController) {
    _poolingController = poolingController;
    _isTriggered = false;
    // Callbacks left over from an earlier life compare their number with this one. A runner that
    // fell in life 3 and is lent out again within the second is now in life 4, so the late
    // callback of life 3 leaves its body alone.
    ++_lifeNumber;
    // A runner comes back from the boss without its collider, and from the water loose.
    if (const Ref<Collider> collider = Object().Get<Collider>())
        collider->SetEnabled(true);
    if (const Ref<RigidBody> body = Object().Get<RigidBody>())
        body->SetKinematic(true);
}

void CountMirelPlayerBehaviour::Recycle() {
    if (_poolingController)
        _poolingController->DeathCharacter(Object());
}

// The number does not change on the way back to the pool, so a second call for the same life still
// passes this test; DeathCharacter then ignores a runner that it already holds.
void CountMirelPlayerBehaviour::RecycleLife(int life) {
    if (life == _lifeNumber)
        Recycle();
}

void CountMirelPlayerBehaviour::OnTriggerEnter(Collider& other) {
    // Set by MeetEnemy and MeetBoss and cleared by Initialize, so a runner that touches two
    // enemies in one step takes only one of them with it.
    if (_isTriggered)
        return;
    const std::string& tag = other.Object().Tag();
    if (tag == "CountMirel_Enemy")
        MeetEnemy(other);
    else if (tag == "Boss")
        MeetBoss(other);
    else if (tag == "Fall")
        Fall();
}

void CountMirelPlayerBehaviour::MeetEnemy(Collider& other) {
    if (const Ref<CountMirelEnemyFlockAgentBehaviour> agent = other.Object().Get<CountMirelEnemyFlockAgentBehaviour>())
        agent->RemoveEnemyAgent();
    _isTriggered = true;
    // Before Recycle: the splash reads the runner's position, and going back under the pool keeps
    // only the local pose, which can move the runner elsewhere.
    Splash(EnemySplashSeconds);
    Recycle();
}

void CountMirelPlayerBehaviour::MeetBoss(Collider& other) {
    _isTriggered = true;
    if (const Ref<Collider> collider = Object().Get<Collider>())
        collider->SetEnabled(false);
    if (const Ref<CountMirelBossBehaviour> boss = other.Object().Get<CountMirelBossBehaviour>())
        boss->DecreaseHealth();
    Splash(BossSplashSeconds);
    // The runner stays out of the pool until it has shrunk away, so the life is captured now and
    // checked when the tween completes.
    Tween::Scale(Object(), 0, ShrinkSeconds).OnComplete(this, [this, life = _lifeNumber] { RecycleLife(life); });
}

void CountMirelPlayerBehaviour::Fall() {
    const int life = _lifeNumber;
    if (const Ref<RigidBody> body = Object().Get<RigidBody>())
        body->SetKinematic(false);
    // Still a child of the crowd, it would be carried forward with it; the world pose is kept so
    // that the drop starts where the runner stood.
    Object().SetParent(EffectParent(), Keep::WorldPose);
    // Out of the crowd, a move to its place in the formation would carry it across the track as it drops.
    Tween::Kill(Object());
    Tween::After(FallRecycleSeconds, {this, [this, life] { RecycleLife(life); }});
    Tween::After(FallKinematicSeconds, {this,
                                        [this, life] {
                                            if (const Ref<RigidBody> body = Object().Get<RigidBody>();
                                                body && life == _lifeNumber)
                                                body->SetKinematic(true);
                                        }})
        .GameTime();
}

void CountMirelPlayerBehaviour::PlaySplashVFX() {
    Splash(EnemySplashSeconds);
}

void CountMirelPlayerBehaviour::Splash(float seconds) {
    if (!_particle)
        return;
    // Hung on the effect parent and not on the runner, which is switched off when it goes back to
    // the pool. The position is turned into that parent's space because the spawn place is local
    // to it.
    Scene::Instantiate(_particle, EffectParent(), {.at = EffectParent().ToLocal(Object().Position())})
        .DestroyAfter(seconds);
}

/// The crowd root's parent, beside which the template puts the pool.
SceneObject& CountMirelPlayerBehaviour::EffectParent() const {
    // The pool's parent is the same object whether the runner is in the crowd or has been moved
    // out of it. Without a pool the runner itself must have a parent, as the fallback does not
    // check for one.
    if (_poolingController && _poolingController->Object().Parent())
        return *_poolingController->Object().Parent();
    return *Object().Parent();
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
