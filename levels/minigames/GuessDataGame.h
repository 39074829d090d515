#pragma once
// Number guessing: a hidden number of four to six digits, a shown number of the same length with an
// up and a down button under each digit, and a symbol telling whether the hidden one is smaller or larger.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "levels/minigames/BaseSmallGame.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

class GuessDataGame : public BaseSmallGame {
  public:
    std::vector<engine::Handle<engine::UILabel>> _arrDigitalLab;  // ones digit first
    std::vector<int> _arrDigital;                                 // ones digit first, 0 to 9 each
    int m_iTargetData = 0;                                        // the hidden number
    engine::Handle<engine::Transform> _trsSymbol;
    engine::Handle<engine::UISprite> _spriteSymbol;
    bool isFinishTutorial = true;
    int m_iTutorialStep = 0;
    bool m_bShowGuide = false;
    engine::Handle<engine::GameObject> m_objTutorialStep1Btn;  // the tens digit's down button
    engine::Handle<engine::GameObject> m_objTutorialStep2Btn;  // the ones digit's up button
    bool bExecutingEffect = false;                             // the symbol's pop plays

    // 10 to that power; 1 for 0 or less.
    static int MyTenPow(int power);

    void InitInstance() override;
    void OnBtnClick(BaseButton* obj) override;
    // Sets the symbol for the shown number; wins when it equals the hidden one.
    void CompareData(int curData);
    void ActiveGuide();
    void EndGuideClick();
    // The number the digits show.
    int ShownData() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    void ShowDigit(int index);
    engine::Routine SymbolPop();
    engine::Routine WinAnim();
};
