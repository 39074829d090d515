#pragma once
// A fighter that wants to hear when its attack clip has ended, to go back to its ready stance.
class IPlayAttackIdle {
  public:
    virtual ~IPlayAttackIdle() = default;
    virtual void PlayAttackIdle() = 0;
};
