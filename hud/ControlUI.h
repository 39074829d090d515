#pragma once
// The heads-up display. Here: its type, its instance and the in-level guides of the first story levels:
// the main tutorial steps shown through the tutorial overlay, the buttons hidden until their lesson,
// the one-off hints and the finger pointers at the prop buttons.
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/EuActionType.h"

namespace engine {
class GameObject;
}

class ControlUI : public UILogic {
  public:
    using EuGudie = GuideProgressMgr::EuGudie;

    // Null outside level scenes.
    static ControlUI* GetInstance() { return instance.Get(); }

    // A main step or the weapon-switch hint shows: the NPCs stand still meanwhile.
    bool IsShowGuide() const { return m_bShowGuide || m_bShowShiftAttackTypeGuide; }
    // The sneak lesson runs: its guards do not react until the sneak kill.
    bool IsActiveSneakGuide() const { return m_bActiveSneakGuide; }

    // The step that concerns the display, 0.1 s later.
    void ActiveCurGuide();
    void ActiveGuideAfterLevelInfo();
    void ActiveToPointGuide();
    void ActiveSneakGuide();
    void ActiveSneakMoveGuide();
    void ActiveClickAttackBtn();
    void ActiveClickDialogueGuide();
    void ActiveMiniMapGuide();
    void ActiveSneakKillGuide();
    void ActiveFastRunGuide();
    void ShowMonitorGuide();
    void ShowRepeatSneakGuide();
    void ActiveUseGrenadeGuide();
    void InactiveUseGrenadeGuide();
    void ActiveUseHealPackage();
    void InactiveUseHealPackage();
    // A screen point (pixels) in the display's own coordinates, through the UI camera.
    engine::Vector3 ScreenPos_to_UIPos(const engine::Vector3& screenPos) const;

    // The circle over the selected NPC; the kill-cam hides it while a projectile flies.
    void ActiveSelectedTargetFlag(bool active) { m_bSelectedTargetFlag = active; }
    bool IsSelectedTargetFlagShown() const { return m_bSelectedTargetFlag; }

    // Ends the main step on show: the overlay closes and the next step is stored.
    void EndGuide();

    // The one context action: a new offer replaces the one before. Both slots are the same button.
    void ActiveActionBtn(EuActionType actType, ActionDelegate actEvent);
    void InactiveActionBtn();
    void ActiveAction2Btn(EuActionType actType, ActionDelegate actEvent) {
        ActiveActionBtn(actType, actEvent);
    }
    void InactiveAction2Btn() { InactiveActionBtn(); }
    // What a tap on the action button does: the offered action runs once and the button goes.
    void ClickActionBtn();
    bool IsActionOffered() const { return static_cast<bool>(m_actAction); }
    EuActionType GetOfferedAction() const { return m_euOfferedAction; }
    // The message line shows the text for 2 s of game time.
    void ErrorMessageHint(const std::string& hint);
    const std::string& GetErrorMessageHint() const { return m_strErrorHint; }
    // Raises the alarm now and calls the police t seconds of game time later.
    void TriggerMonitorAlarm(float t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Register();

    bool m_bShowGuide = false;
    bool m_bActiveChangeViewGuide = false;
    bool m_bActiveSneakGuide = false;
    bool m_bShowShiftAttackTypeGuide = false;
    // Once per display: the sneak, melee, dialogue, minimap, sneak-kill and sprint triggers.
    bool m_bSneakTutorial = false;
    bool m_bMeleeTutorial = false;
    bool m_bDialogueTutorial = false;
    bool m_bMiniMapTutorial = false;
    bool m_bSneakKillTutorial = false;
    bool m_bFastRunTutorial = false;

  private:
    // Shows the current main step when it belongs to the level in play.
    void ActiveGuide();
    // Hides the buttons whose lesson is still to come.
    void HideUntaughtButtons();
    // A copy of the finger pointer beside a prop button.
    engine::GameObject* AddFingerGuide(int propIndex, const std::string& name);
    void ShowButton(engine::GameObject* button);
    static int CurrentStoryLevel();
    static bool IsTutorialRunning();

    static inline engine::Handle<ControlUI> instance;

    ActionDelegate m_actAction;
    EuActionType m_euOfferedAction = EuActionType::eu_act_sneak;
    std::string m_strErrorHint;
    engine::Routine HideErrorHint();
    engine::Routine CallPolice(float t);

    engine::Handle<engine::GameObject> _objJoystickArea;
    engine::Handle<engine::GameObject> _objJoystick;
    engine::Handle<engine::GameObject> _objAttack;
    engine::Handle<engine::GameObject> _objSprint;
    engine::Handle<engine::GameObject> _objShiftAttack;
    engine::Handle<engine::GameObject> _objAction;
    engine::Handle<engine::GameObject> _objMoveType;
    engine::Handle<engine::GameObject> _objProps[3];
    engine::Handle<engine::GameObject> _objSmallMap;
    engine::Handle<engine::GameObject> _objGuideUseGrenade;
    engine::Handle<engine::GameObject> _objGuideUseHealPackage;
    bool m_bSelectedTargetFlag = true;
};
