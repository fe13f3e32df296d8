/*
 * Adds the arm's reach and then the head's turn to each finished body pose, both by the same
 * weight.
 */
#include "minigames/SlapGame/hand_rig_constraint.hpp"

#include "engine/animation/ik.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

void HandRigConstraint::Apply() {
    if (weight <= 0)
        return;
    Ik::Reach(*_hand, _handGoal->Position(), _elbowBend, weight);
    Ik::Look(*_head, _lookGoal->Position(), weight, 60);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
