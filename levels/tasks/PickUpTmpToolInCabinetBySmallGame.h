#pragma once
// Open a cabinet by winning a mini-game and take the temporary tool inside (key, access card or map
// paper).
#include "engine/core/Handle.h"
#include "levels/tasks/SmallGameTask.h"

class Cabinet;

class PickUpTmpToolInCabinetBySmallGame : public SmallGameTask {
  public:
    PickUpTmpToolInCabinetBySmallGame(std::string_view content, const engine::Vector3& pos);

    int m_iCabinetId = 0;
    int m_iToolId = 0;
    engine::Handle<Cabinet> m_oCabinet;

  protected:
    PickUpTmpToolInCabinetBySmallGame(EuStepTaskType type, const std::vector<int>& numbers,
                                      const engine::Vector3& pos);
    void SetUpTrigger(SceneTaskCompleteState* state) override;
    void OnSmallGameResult(bool isSuccess) override;
    // What the player takes once the cabinet stands open.
    virtual void TakeTool();

  private:
    void EnableCabinet() const;
};
