#pragma once

#include "engine/particles/particle_system.hpp"
#include "game/game.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours {

struct DoorValues {
    /// The fire behind the door, which flares when a coffin goes in.
    Ref<ParticleSystem> _flare;
};

/// An oven door on its hinge, turning about the hinge's y axis.
class BurnCoffinGameDoorBehaviour : public Behaviour, public Wired<DoorValues> {
public:
    static constexpr float SlightDegrees = 25;
    static constexpr float SlightSeconds = 1;
    static constexpr float WideDegrees = 90;
    static constexpr float WideSeconds = 0.5f;
    static constexpr float CloseDelaySeconds = 1;
    static constexpr float CloseSeconds = 1.5f;

    void OpenDoorSlightly();
    void OpenDoorCompletely();
    /// Stops the door where it is, and after a moment swings it shut.
    void CloseDoor();
};

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours

namespace Game::Minigames::BurnCoffinGame::Scripts::Controllers {

struct DoorOpenValues {
    Ref<Behaviours::BurnCoffinGameDoorBehaviour> BurnCoffinGameDoorBehaviour;
};

/// The approach to a door: a coffin brought into it opens the door a little.
class BurnCoffinGameDoorOpenController : public Behaviour, public Wired<DoorOpenValues> {
public:
    Ref<Behaviours::BurnCoffinGameDoorBehaviour> Door() const { return BurnCoffinGameDoorBehaviour; }
};

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Controllers
