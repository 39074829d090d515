#pragma once
// The password lock: a keypad and a list of four-digit codes of which one opens the lock; each wrong
// entry costs one of as many tries as there are codes.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "levels/minigames/BaseSmallGame.h"

namespace engine {
class UILabel;
}

class ElectricalPasswordLock : public BaseSmallGame {
  public:
    engine::Handle<engine::UILabel> _labResShow;  // the digits typed, or the last result message
    std::string _strTargetData;                   // the code that opens the lock
    engine::Handle<engine::UILabel> _LabDataTip;  // the codes, one a line
    int m_iRemainTimes = 0;                       // tries left
    engine::Handle<engine::UILabel> _LabEnter;

    // `length` random decimal digits.
    static std::string RandomData(int length);

    void InitInstance() override;
    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    void CreateKeys();
    engine::Routine WinAnim();
};
