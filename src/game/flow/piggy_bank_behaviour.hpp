#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct PiggyBankValues {
    std::vector<Template> _rewards;
    /// One for each step of the fill; hidden at first.
    std::vector<Ref<SceneObject>> _collectedRewards;
    Template _moneyFX;
    Ref<SceneObject> _rewardSpawnTransform;
    Ref<SceneObject> _collectedRewardsRoot;
    Ref<SceneObject> _rewardHoldersRoot;
    Ref<SceneObject> _fxSpawnTransform;
    Ref<SceneObject> _model;
    /// Hidden at first; it carries a `FractureBomb`.
    Ref<SceneObject> _fracturedModel;
    float _piggyLowerTime = 1.5f;
    float _piggyEndValuePosY = 4.6f;
    float _piggyTweenDuration = 0.5f;
    int _piggyTweenLoopAmount = 2;
    int _maxFillAmount = 4;
    int _spawnedRewardAmount = 40;
    float _rewardSpawnInterval = 0.075f;
};

/// The piggy bank of the end scene. Each win fills it a step, and the last step bursts it.
class PiggyBankBehaviour : public Behaviour, public Wired<PiggyBankValues> {
public:
    void StartPiggyFillSequence();

    void EnableCollectedRewards();
    void ResetPiggyFillAmount();
    void LowerPiggy(Action onComplete);
    void SpawnRewards();
    void StartPiggyScaleAnimation();
    void UpdateRewardParents();
    void InstantiateMoneyFX() { Spawn(_moneyFX, _fxSpawnTransform); }
    void MakeMoneyRain();
    void ExplodePiggyBank();
    void RemoveRewardHolderColliders();

private:
    void Spawn(const Template& thing, Ref<SceneObject> at);
};

} // namespace Game::Scripts::Behaviours
