#pragma once

#include "game/flow/in_game_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/crossfade_behaviour.hpp"
#include "game/ui/in_game_panel.hpp"
#include "support/one_level_road.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

/// A crowd track as shipped, on a road of that level alone, once it shows the hint to drag.
class CrowdTrack {
public:
    explicit CrowdTrack(const std::string& key) : world(OneLevelRoad(folder.Path(), key)) {
        using namespace Game;
        const bool isReady = world.AdvanceUntil([] {
            return InGameController::Instance()->CurrentLevel() && InGamePanel::Active() &&
                   !CrossfadeBehaviour::Instance()->Object().IsActive() &&
                   TutorialController::Instance()->GetActiveTutorial();
        });
        EXPECT_TRUE(isReady) << key;
    }

    TemporaryFolder folder;
    World world;
};
