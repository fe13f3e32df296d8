#pragma once

#include "game/main_game/projectile.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Controllers {

/// The runners that are marked to be shot, in the order in which they were marked.
class TargetSet {
public:
    /// Also shows the runner's mark.
    void Add(Ref<CharController> runner);
    void AddMovers();
    void Clear() { _runners.clear(); }
    bool IsEmpty() const { return std::ranges::none_of(_runners, &Ref<CharController>::operator bool); }
    /// Both are empty when the set is.
    Ref<CharController> TakeFirst();
    Ref<CharController> TakeFurthest();

private:
    std::vector<Ref<CharController>> _runners;
};

struct ShooterValues {
    std::vector<Ref<ProjectileSpawner>> _projectileSpawnerList;
    /// Otherwise the spawners take turns.
    bool _randomShot = true;
    /// The least game seconds between two shots.
    float _fireDuration = 0.2f;
    /// Whether it fires by itself.
    bool _isCheckShot = false;
};

/// What the shooters of the main game and of its minigame share. Red is the main game's watcher's red.
class ShooterBase : public Behaviour, public Wired<ShooterValues> {
public:
    static constexpr float GraceSeconds = 0.5f;
    static constexpr float FlightSeconds = 0.5f;

    /// Empty, with an error, if the chosen spawner is gone.
    Ref<Projectile> GetFreeProjectile();
    /// Marks the runner, if it is red and the grace is over.
    void AddKillableChar(Ref<CharController> runner);
    /// Marks those that move on red, and fires at the furthest of the marked when the gun is ready.
    void CheckShot();
    /// Shoots everybody who is still standing short of the line, one after another.
    void KillAll();

protected:
    /// The set and the count are the subclass's own, and outlive it.
    ShooterBase(TargetSet& killableChars, int& enemyLeftCount)
        : _killableChars(killableChars), _enemyLeftCount(enemyLeftCount) {}

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// For the subclass to subscribe to its watcher.
    void OnLightChanged(LightType light, float duration);
    /// The grace of a red light is over.
    virtual void MarkTargets() = 0;

private:
    void OnCharacterDead();
    void Fire(Ref<CharController> target, bool forceDie);
    Routine ShootInTurn(std::vector<Ref<CharController>> runners);

    TargetSet& _killableChars;
    int& _enemyLeftCount;
    double _fireTime = 0;
    bool _canKill = false;
    std::size_t _currentSpawnerIndex = 0;
};

} // namespace Game::Scripts::Controllers
