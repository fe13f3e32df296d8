/*
 * Loops one tween sequence in which each train in turn makes its run and is then put back at its
 * start, so one lap lasts ten seconds.
 */
#include "minigames/SlapGame/subway_train_movement.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

void SubwayTrainMovement::OnStart() {
    // Read before anything moves, since the put-back calls return the trains here.
    _train1StartPos = _train1->Position();
    _train2StartPos = _train2->Position();
    _trainSeq = Tween::Sequence(this)
                    .Append(Tween::MoveZ(_train1, Train1EndZ, RunSeconds))
                    .Call({this, &SubwayTrainMovement::PutBackTrain1})
                    .Append(Tween::MoveZ(_train2, Train2EndZ, RunSeconds))
                    .Call({this, &SubwayTrainMovement::PutBackTrain2});
    _trainSeq.Loops(Tween::Forever);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
