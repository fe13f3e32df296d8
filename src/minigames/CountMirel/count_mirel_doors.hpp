#pragma once

#include "engine/physics/collider.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {
class CountMirelPoolingController;
class CountMirelFlockController;
namespace Effects {
class FloatingTextSpawnController;
}
} // namespace Game::Minigames::CountMirel::Scripts::Controllers

namespace Game::Minigames::CountMirel::Scripts::Interfaces {

/// What the crowd takes by passing through it.
class ICountMirelInteractable {
public:
    virtual ~ICountMirelInteractable() = default;
    virtual void Interact() = 0;
};

} // namespace Game::Minigames::CountMirel::Scripts::Interfaces

namespace Game::Minigames::CountMirel::Scripts::Behaviours::Doors {

struct CountMirelDoorValues {
    /// Its text in the scene is the prefix to which the value is added.
    Ref<TextRenderer> _labelText;
    Ref<Controllers::Effects::FloatingTextSpawnController> _floatingTextSpawnController;
    /// The other door of the pair, which carries a box collider.
    Ref<SceneObject> _adjecentDoor;
    int _mathematicalValue = 0;
};

/// One door of a pair, on a trigger that reacts to any contact: the template keeps everything but runners off it.
class CountMirelBaseDoorBehaviour : public Behaviour,
                                    public Wired<CountMirelDoorValues>,
                                    public Interfaces::ICountMirelInteractable {
public:
    static constexpr float FloatingTextSize = 75;
    static constexpr Rgba FloatingTextColor{0, 1, 0, 1};

    void Initialize(Controllers::CountMirelPoolingController& poolingController,
                    Controllers::CountMirelFlockController& flockController);

    Ref<Controllers::Effects::FloatingTextSpawnController> FloatingTextSpawnController() const {
        return _floatingTextSpawnController;
    }
    Ref<SceneObject> AdjacentDoor() const { return _adjecentDoor; }
    int MathematicalValue() const { return _mathematicalValue; }
    Ref<Controllers::CountMirelPoolingController> CountMirelPoolingController() const {
        return _countMirelPoolingController;
    }
    Ref<Controllers::CountMirelFlockController> CountMirelFlockController() const { return _countMirelFlockController; }
    bool IsTriggered() const { return _isTriggered; }
    void SetIsTriggered(bool isTriggered) { _isTriggered = isTriggered; }

protected:
    /// Lends `count` runners to the crowd, running.
    void AddRunners(int count);
    void ShowGain(int gain);

private:
    void OnTriggerEnter(Collider& other) override;

    bool _isTriggered = false;
    Ref<Controllers::CountMirelPoolingController> _countMirelPoolingController;
    Ref<Controllers::CountMirelFlockController> _countMirelFlockController;
};

/// Adds its value in runners.
class CountMirelSumDoorBehaviour : public CountMirelBaseDoorBehaviour {
public:
    static inline Event<> SumEnd;

    void Interact() override;
};

/// Multiplies the crowd by its value.
class CountMirelMultiplyDoorBehaviour : public CountMirelBaseDoorBehaviour {
public:
    static inline Event<> MultiplyEnd;

    void Interact() override;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours::Doors

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelDoorCenterValues {
    /// Exactly the two doors of the pair.
    std::vector<Ref<SceneObject>> Doors;
};

/// The trigger, tagged "CenterDoor", in front of a pair of doors.
class CountMirelDoorCenterBehaviour : public Behaviour, public Wired<CountMirelDoorCenterValues> {
public:
    const std::vector<Ref<SceneObject>>& Doors() const { return CountMirelDoorCenterValues::Doors; }
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours

namespace Game::Minigames::CountMirel::Scripts::Controllers {

/// On a trigger under the crowd root: snaps the crowd onto the nearer door of the pair ahead. The crowd steers to a
/// door's x + 5, so a door's origin lies 5 m to the left of its opening.
class CountMirelFlockPositionController : public Behaviour {
public:
    static constexpr float DoorOpeningOffset = 5;
    static constexpr float SnapSeconds = 0.2f;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
