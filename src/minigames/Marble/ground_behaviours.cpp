/*
 * Tallies the marbles that rest on a zone, or raises `BallIsFailed` on a fail zone.
 */
#include "minigames/Marble/ground_behaviours.hpp"

namespace MarbleGame::Scripts::Behaviours {

void GroundBehaviours::OnStart() {
    if (GroundValues::GroundType == GroundTypes::AwardGround && _text)
        _text->SetText(fmt::format("+{}", GroundValues::AwardValue));
}

bool GroundBehaviours::MarbleAdd(MarbleOwner owner) {
    if (GroundValues::GroundType == GroundTypes::FailGround) {
        BallIsFailed.Raise(owner);
        return false;
    }
    // The conditional yields the counter itself, not a copy, so the increment lands on the chosen
    // side.
    ++(owner == MarbleOwner::Player ? PlayerMarbleCount : OtherGuyMarbleCount);
    return true;
}

} // namespace MarbleGame::Scripts::Behaviours
