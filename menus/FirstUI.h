#pragma once
// The main menu: story or survival, the currencies and the player level, hint marks on the reward
// centre, skills and more-games buttons, and the way to the shop, settings, equipment, reward centre,
// skills, level selection, survival, more games and a rewarded video. Its first slide-in closes the
// main tutorial.
#include <string>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "menus/MenuSlide.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class FirstUI : public UILogic {
  public:
    static FirstUI* GetInstance() { return _instance.Get(); }

    // Shows a number with digit sprites "0" to "9": below 10 only the tens sprite shows the digit.
    static void SetLevel(int level, engine::UISprite* spriteOne, engine::UISprite* spriteTen);

    // Shows the hint for 1.5 s; a new hint replaces the old one and restarts the time.
    void ActiveHint(const std::string& strHint);
    void InactiveHint();
    // Runs the mode-card animation for the current choice.
    void UpdateSelectedMode();
    // Slides the groups out, then runs the action.
    void ShiftUI(ActionDelegate act);
    void UpdateMoregameHintFlag();
    bool IsShowRewardHintFlag();

    void OnBtnClick(BaseButton* obj) override;
    void UpdateCurrencyShow(int currencyUnit) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // True while story mode is the selected card.
    bool m_bSelectedPlayMode = true;

    static void Register();

  private:
    static inline engine::Handle<FirstUI> _instance;
    RESET_WITH_ENGINE(_instance);
    static constexpr float MODE_CARD_DURATION = 0.25f;

    void BindGroup(engine::GameObject* group);
    // Sets the tutorial-complete flag and moves the main guide past its end.
    void CloseTutorial();
    engine::Routine SlideInRoutine();
    engine::Routine SlideOutRoutine(ActionDelegate act);
    engine::Routine SelectedModeRoutine();

    MenuSlide m_oSlide;
    engine::Handle<engine::UISprite> _spriteOne;
    engine::Handle<engine::UISprite> _spriteTen;
    engine::Handle<engine::UILabel> _labCurrency;
    engine::Handle<engine::UILabel> _labDiamond;
    engine::Handle<engine::GameObject> _objPlayMode;
    engine::Handle<engine::GameObject> _objSurviveMode;
    engine::Handle<engine::GameObject> _objPlayModeSelected;
    engine::Handle<engine::GameObject> _objSurviveModeSelected;
    engine::Handle<engine::UILabel> _labSurviveModeHighScore;
    engine::Handle<engine::GameObject> _objSurviveLockFlag;
    engine::Handle<engine::UILabel> _labHint;
    engine::Handle<engine::UISprite> m_spriteMoregameClickHintFlag;
    engine::Handle<engine::UISprite> m_spriteRewardClickHintFlag;
    engine::Handle<engine::UISprite> m_spriteSkillClickHintFlag;
    engine::Handle<engine::GameObject> m_objArmorBtn;
    engine::Handle<engine::GameObject> m_objRewardBtn;
    engine::Handle<engine::GameObject> _objVideoAd;
};
