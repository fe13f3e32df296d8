/*
 * Copies the world positions of the waypoints into a line renderer, which is wired in, found on
 * the object or added, in that order. The line does not follow the waypoints afterwards, so
 * `CreateLine` must run again once they have moved.
 */
#include "minigames/MatchGame/line_creator.hpp"

namespace Game::Minigames::MatchGame::Scripts::Behaviours {

void LineCreator::OnCreate() {
    if (!_lineRenderer)
        _lineRenderer = Object().Get<LineRenderer>();
    if (!_lineRenderer)
        _lineRenderer = Object().Add<LineRenderer>(_material);
    CreateLine();
}

void LineCreator::CreateLine() {
    constexpr std::size_t FewestPoints = 3;
    std::vector<Vec3> points;
    if (_waypointParent) {
        const std::vector<Ref<SceneObject>> waypoints = _waypointParent->Children();
        // Walked backwards, so the umbrella's line ends at the tip of its hook.
        for (auto point = waypoints.rbegin(); point != waypoints.rend(); ++point)
            points.push_back((*point)->Position() + _lineOffset);
    }
    if (points.size() < FewestPoints)
        points.clear();
    _lineRenderer->points = std::move(points);
    _lineRenderer->width = _lineScale;
}

void LineCreator::ClearLine() {
    _lineRenderer->points.clear();
}

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
