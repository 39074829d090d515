#pragma once
// Offers the dead player one more life for gold bars under a three-second countdown; the price rises
// by 10 with every offer of the level run. Letting the countdown run out ends the level as failed.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class Transform;
class UILabel;
}  // namespace engine

class ReviveUI : public UILogic {
  public:
    // The price of the current offer; kept between offers of one level scene.
    int m_iCostCount = 0;

    bool IsCountingDown() const { return m_bRunning; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBtnClick(BaseButton* obj) override;

    static void Register();

  private:
    engine::Routine CountDown();
    // The level-end road with the failed flag: survival runs still end on the success screen.
    static void EndLevelAsFailed();

    engine::Handle<engine::UILabel> _labRemainTime;
    engine::Handle<engine::UILabel> _labCostCount;
    engine::Handle<engine::Transform> trsCircle;
    engine::RoutineRef m_oCountDown;
    bool m_bRunning = false;
};
