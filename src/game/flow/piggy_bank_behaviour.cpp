/*
 * Plays the piggy bank's part of the end scene and keeps its fill count in PlayerData. The bank
 * shows what was collected before, counts one step, comes down and schedules a shower of rewards.
 * If that step filled it, it also pulses and then bursts, and the rewards lose their support and
 * fall. The steps are chained by tween callbacks, so each relies on what the one before has set
 * up.
 */
#include "game/flow/piggy_bank_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/fracture_bomb.hpp"
#include "game/flow/player_data.hpp"

namespace Game::Scripts::Behaviours {

void PiggyBankBehaviour::StartPiggyFillSequence() {
    // Comes before the count goes up, so only earlier steps are shown. With 3 stored, three
    // rewards appear, and the count then reaches 4 and is full.
    EnableCollectedRewards();
    PlayerData& player = PlayerData::Instance();
    player.SetPiggyBankFillAmount(SaturatingSum(player.PiggyBankFillAmount(), 1));
    // Taken before the reset and captured by value, because the callback runs long after the
    // stored count is back at 0.
    const bool isFull = player.PiggyBankFillAmount() >= _maxFillAmount;
    if (isFull)
        ResetPiggyFillAmount();
    LowerPiggy({this, [this, isFull] {
                    SpawnRewards();
                    if (isFull)
                        StartPiggyScaleAnimation();
                }});
}

void PiggyBankBehaviour::EnableCollectedRewards() {
    // Needs at least as many collected rewards as the bank has steps, or at() throws.
    for (int step = 0; step < std::min(_maxFillAmount, PlayerData::Instance().PiggyBankFillAmount()); ++step)
        _collectedRewards.at(step)->SetActive(true);
}

void PiggyBankBehaviour::ResetPiggyFillAmount() {
    PlayerData::Instance().SetPiggyBankFillAmount(0);
}

void PiggyBankBehaviour::LowerPiggy(Action onComplete) {
    Tween::LocalMoveY(_model, _piggyEndValuePosY, _piggyLowerTime).OnComplete(std::move(onComplete));
}

void PiggyBankBehaviour::SpawnRewards() {
    // With 40 rewards 0.075 seconds apart, the first has no delay and the last comes after 39 *
    // 0.075 = 2.925 seconds. The call only schedules them, so a full bank starts to pulse while
    // they still drop.
    for (int index = 0; index < _spawnedRewardAmount; ++index)
        After(GameSeconds(static_cast<float>(index) * _rewardSpawnInterval),
              [this] { Spawn(Random().Pick(_rewards), _rewardSpawnTransform); });
}

void PiggyBankBehaviour::Spawn(const Template& thing, Ref<SceneObject> at) {
    // The new object becomes a child of the bank, so the world position is first turned into the
    // bank's space.
    Scene::Instantiate(thing, Object(), {.at = Object().ToLocal(at->Position())});
}

void PiggyBankBehaviour::StartPiggyScaleAnimation() {
    // Must come before the tween: once these hang from the bank itself, neither the pulsing nor
    // the hiding of the model reaches them, and rewards still due keep their spawn point.
    UpdateRewardParents();
    InstantiateMoneyFX();
    Tween::PunchScale(_model, Vec3{0.25f}, _piggyTweenDuration)
        .Loops(_piggyTweenLoopAmount)
        .OnStepComplete(this, &PiggyBankBehaviour::InstantiateMoneyFX)
        .OnComplete(this, &PiggyBankBehaviour::MakeMoneyRain);
}

void PiggyBankBehaviour::UpdateRewardParents() {
    for (const Ref<SceneObject>& kept : {_collectedRewardsRoot, _rewardHoldersRoot, _rewardSpawnTransform})
        kept->SetParent(Object());
}

void PiggyBankBehaviour::MakeMoneyRain() {
    // The whole model goes in the same step in which its fractured twin appears, so the two are
    // not seen together.
    _model->SetActive(false);
    _collectedRewardsRoot->SetActive(false);
    ExplodePiggyBank();
    RemoveRewardHolderColliders();
}

void PiggyBankBehaviour::ExplodePiggyBank() {
    // The fractured model is hidden until now, so it is switched on before its bomb goes off.
    _fracturedModel->SetActive(true).Get<FractureBomb>()->Explode();
}

void PiggyBankBehaviour::RemoveRewardHolderColliders() {
    for (const Ref<Collider>& holder : _rewardHoldersRoot->GetAllInChildren<Collider>())
        holder->SetEnabled(false);
    // What lay still on them must wake up to fall.
    for (const Ref<RigidBody>& reward : Object().GetAllInChildren<RigidBody>())
        reward->AddVelocity({});
}

} // namespace Game::Scripts::Behaviours
