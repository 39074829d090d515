#pragma once
// Stands in for the achievement claim store until the reward-centre issue builds it.

class AchievementProgress {
  public:
    AchievementProgress() = default;
};
