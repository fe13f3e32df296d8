#pragma once

namespace Game::Scripts::Models {

enum class BonusType { PointsBonus, BallReward };

/// A stretch of a gauge, in anchored x, that pays a bonus when the arrow stops in it.
struct BonusArea {
    BonusArea(float areaStart, float areaEnd, Models::BonusType type, int rewardAmount)
        : BonusAreaStart(areaStart), BonusAreaEnd(areaEnd), BonusType(type), RewardAmount(rewardAmount) {}

    /// Both ends belong to the area.
    bool IsArrowInArea(float currentAnchoredX) const {
        return BonusAreaStart <= currentAnchoredX && currentAnchoredX <= BonusAreaEnd;
    }

    float BonusAreaStart;
    float BonusAreaEnd;
    Models::BonusType BonusType;
    int RewardAmount;
};

} // namespace Game::Scripts::Models
