#pragma once
// Open a door by winning a mini-game at it; a locked door needs its tool in hand before the game is
// offered, and a lost game gives the door back to its own lock.
#include "engine/core/Handle.h"
#include "levels/tasks/SmallGameTask.h"

class ShiftSceneTrigger;

class OpenDoorBySmallGame : public SmallGameTask {
  public:
    OpenDoorBySmallGame(std::string_view content, const engine::Vector3& pos);

    int m_iDoorID = 0;
    bool m_bEndSmallGame = false;
    engine::Handle<ShiftSceneTrigger> m_oDoorTrigger;
    bool m_bWalkIntoDoor = false;

  protected:
    OpenDoorBySmallGame(const std::vector<int>& numbers, const engine::Vector3& pos);
    void SetUpTrigger(SceneTaskCompleteState* state) override;
    bool MayOffer() const override;
    bool IsOfferClosed() const override { return m_bHasShowSmallGame || m_bEndSmallGame; }
    void OnSmallGameResult(bool isSuccess) override;

  private:
    void EnableDoorCollider(bool enable) const;
};
