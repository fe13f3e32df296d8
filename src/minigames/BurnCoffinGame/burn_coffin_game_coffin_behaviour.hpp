#pragma once

#include "game/game.hpp"

#include <set>

namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours {

/// Which door each coffin belongs to, as parallel lists.
struct CoffinMatch {
    std::vector<Ref<SceneObject>> _keys;
    std::vector<Ref<SceneObject>> _values;

    /// Empty for a coffin that has no door.
    Ref<SceneObject> DoorOf(const Ref<SceneObject>& coffin) const;
};

struct CoffinMatchValues {
    CoffinMatch _coffinMatch;
};

/// The match table of the level: it lets a coffin in at its own door and sends it back from any other.
class BurnCoffinGameCoffinBehaviour : public Behaviour, public Wired<CoffinMatchValues> {
public:
    static constexpr int CoffinsToWin = 3;
    static constexpr float DeliverySeconds = 1.25f;
    static constexpr float DeliveryMetres = 4;
    static constexpr float ReturnSeconds = 1;

    /// Raised once, at the third delivery.
    Event<> GameSucceed;

    void CheckDoor(Ref<SceneObject> coffin, Ref<SceneObject> door);
    void LevelComplete() { GameSucceed.Raise(); }
    int MatchedCoffins() const { return _matchedCoffins; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Deliver(SceneObject& coffin, SceneObject& door);
    void SendBack(SceneObject& coffin, SceneObject& door);

    int _matchedCoffins = 0;
    /// A coffin that has gone in counts no more.
    std::set<const SceneObject*> _delivered;
};

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours
