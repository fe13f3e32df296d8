#pragma once

#include "engine/render/renderer.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MatchGame::Scripts::Behaviours {

struct LineCreatorValues {
    /// Its children, in order, are the points of the outline.
    Ref<SceneObject> _waypointParent;
    Material _material{.shading = Shading::Unlit};
    /// Added to each point, in the world.
    Vec3 _lineOffset;
    /// The width of the line, in metres.
    float _lineScale = 0.01f;
    Ref<LineRenderer> _lineRenderer;
};

/// Draws the outline of the shape stamped on a biscuit, through world points taken when it is drawn.
class LineCreator : public Behaviour, public Wired<LineCreatorValues> {
public:
    /// Empties the line when the outline has fewer than three points.
    void CreateLine();
    void ClearLine();
    const std::vector<Vec3>& Points() const { return _lineRenderer->points; }

private:
    void OnCreate() override;
};

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
