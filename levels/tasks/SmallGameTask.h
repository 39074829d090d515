#pragma once
// The shared road of the tasks that open a mini-game: in range the action button offers the game,
// out of range it goes again; the game's result is the kind's own business.
#include "levels/minigames/EuSmallGameType.h"
#include "levels/tasks/StepTask.h"

class SmallGameTask : public StepTask {
  public:
    SmallGameTask(EuStepTaskType type, const engine::Vector3& pos, EuSmallGameType gameType,
                  float rangeSquare);
    void TriggerTask(SceneTaskCompleteState* state) override;
    bool UpdateTaskState() override;

    EuSmallGameType m_euGameType;
    bool m_bHasShowSmallGame = false;
    bool m_bActiveTriggerBtn = false;

  protected:
    // The kind's set-up at each trigger, after the flags are cleared.
    virtual void SetUpTrigger(SceneTaskCompleteState* /*state*/) {}
    // False while the game may not be offered though the player is in range (a locked door).
    virtual bool MayOffer() const { return true; }
    // No more offers: the game was shown (and, for a door, opened).
    virtual bool IsOfferClosed() const { return m_bHasShowSmallGame; }
    virtual void OnSmallGameResult(bool isSuccess) = 0;

    float m_fRangeSquare;

  private:
    void OpenSmallGame();
};
