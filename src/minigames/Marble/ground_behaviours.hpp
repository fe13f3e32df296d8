#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"
#include "minigames/Marble/marble_owner.hpp"

namespace MarbleGame::Scripts::Behaviours {

using namespace Game;
using Game::Minigames::MarbleGame::Scripts::Behaviours::MarbleOwner;

enum class GroundTypes { AwardGround, FailGround, None };

struct GroundValues {
    /// The zone's chalked label.
    Ref<TextRenderer> _text;
    GroundTypes GroundType = GroundTypes::AwardGround;
    float AwardValue = 50;
};

/// One chalked zone of the pit's floor. Its collider lies on the ground-zone layers, and a marble that comes to rest
/// over it is counted here; one that rests on a fail zone loses the duel for its side.
class GroundBehaviours : public Behaviour, public Wired<GroundValues> {
public:
    /// With the side whose marble came to rest on a fail zone.
    static inline Event<MarbleOwner> BallIsFailed;

    int PlayerMarbleCount = 0;
    int OtherGuyMarbleCount = 0;

    GroundTypes GroundType() const { return GroundValues::GroundType; }
    float AwardValue() const { return GroundValues::AwardValue; }
    /// Whether the marble counts: false on a fail zone, which announces the failure instead.
    bool MarbleAdd(MarbleOwner owner);

private:
    void OnStart() override;
};

} // namespace MarbleGame::Scripts::Behaviours
