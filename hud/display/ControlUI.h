#pragma once
// The heads-up display. Here: its type, its instance and the in-level guides of the first story levels:
// the main tutorial steps shown through the tutorial overlay, the buttons hidden until their lesson,
// the one-off hints and the finger pointers at the prop buttons.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/KeptComponent.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/common/EuProp.h"
#include "foundation/common/Layer.h"
#include "foundation/pools/EuSpawnType.h"
#include "foundation/screens/UILogic.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/EuActionType.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
namespace engine {
class Texture;
}
class AIController;
class BaseButton;
class FingerGesture;
class Joystick;
class PlayerMgr;

class ControlUI : public UILogic {
  public:
    using EuGudie = GuideProgressMgr::EuGudie;

    // Null outside level scenes.
    static ControlUI* GetInstance() { return instance.Get(); }

    // The action button's icon; empty for a value outside the table.
    static std::string GetActionSpriteName(EuActionType actType);
    // The offered action's name for the script probe, or "none".
    static std::string OfferedActionName();
    // Every widget the display shows, by its path under the display, a label with "=" and its text,
    // cut at ';'; "none" while the display is hidden.
    static std::string ShownWidgetsText();
    // For the script probe: "free" while the stick answers, "lesson" while a lesson's dim holds it,
    // "covered" while another screen does, "none" while the display is hidden.
    static std::string StickStateText();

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
    // The weapon-switch hint, once: the first time the player holds a gun it may switch to.
    void ActiveShiftAttackTypeGuide();
    // The weapon-switch button ends the hint and stores it as seen.
    void EndShiftAttackTypeGuide();
    // The level's end comes over a lesson: it closes as seen, whatever it held put back.
    void GiveWayToLevelEnd();
    void ActiveUseGrenadeGuide();
    void InactiveUseGrenadeGuide();
    void ActiveUseHealPackage();
    void InactiveUseHealPackage();
    // A screen point (pixels) in the display's own coordinates, through the UI camera.
    engine::Vector3 ScreenPos_to_UIPos(const engine::Vector3& screenPos) const;

    // The ring under the last locked NPC; bullets and arrows hide it while they fly.
    void ActiveSelectedTargetFlag(bool active);
    bool IsSelectedTargetFlagShown() const { return m_bSelectedTargetFlag; }
    // A tap on the look-around area locks the NPC under the finger, within 50.
    void SetSelectedCharacter();
    void LockAttackNPC(AIController* npc);
    // Ends a lock: the ring hides and the camera stops its focus; the target stays remembered.
    void StopStareTarget();
    bool IsLockingTarget() const { return m_bChangeFocusFlag; }
    AIController* GetSelectedNPC() const;
    bool IsTargetCircleShown() const;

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
    // Raises the alarm and takes it down t seconds of game time later, without the police.
    void ShowErrorHint(float t);
    void HideMonitorAlarmWidget();
    bool IsAlarmShown() const;
    // After a revive: the alarm is down and a police call still pending is dropped.
    void Revive();

    // The story clock, ticked once a second of game time: red with a pulse from 9 s, the revive
    // screen at 0.
    void UpdateGameRemainingTime();
    bool IsClockWarning() const { return m_bEnableWarningEffect; }
    // Ends the level t seconds of game time later through the level-end sequence.
    void ShowReplay(float t, bool isFailed);

    // Developers' operations, called by no game flow: the weapon in use named in `_labWeapon`, and
    // the scene after the loaded one in the cycle of the first five loaded by name.
    engine::Handle<engine::UILabel> _labWeapon;
    void ShowWeaponFlag();
    void NextScene();
    static const char* NextSceneName(const std::string& loaded);

    // Props: the three buttons filled from the equipped props at creation, with their cool-downs.
    void UseProp(int slotIndex);
    void UpdatePropSlotData(int slotIndex);
    void UpdatePropCount();
    float GetPropCDRemainTime(int slotIndex) const { return _arrPropCDRemainTime[slotIndex]; }
    static std::string PropSpriteName(EuProp prop, int* width, int* height);
    // A pick-up's prompt; a key, card or map paper then flies to its carried widget. With no prompt
    // free, or the display hidden, a carried item shows in its widget at once.
    void PickUpItem(EuSpawnType type, int count);
    bool CanPromptPickUp() const { return FreePrompt() >= 0; }
    // The carried widget of a key, access card or map paper shows the count; 0 withdraws it.
    void PickUpTmpItem(EuSpawnType type, int count);
    // The carried widget at position i (0 to 2), or null.
    engine::GameObject* CarriedAt(int i) const { return i >= 0 && i < 3 ? arrTmp[i].Get() : nullptr; }
    int CarriedCount() const { return m_iWillUsePosIndexTmpProp; }
    void ShowGainExpAndDollar(int exp, int dollar);

    // The world icon of the offered action over a world point, and the marker over the nearest
    // attackable NPC, one unit over the point it is given.
    void EnableInteractionImag(const engine::Vector3& worldPos, EuActionType actType);
    void CancelInteractionImag();
    void UpdateTmpSelectedNPC(bool active, const engine::Vector3& worldPos);
    // The input shield over the display; with a duration above 0.001 s it hides itself after it.
    void ActiveOperateScreenWidget(bool active, float durationTime);
    void InActiveOperateScreenWidget();

    // Experience at once, and as the bar's one-second glide (only while the display shows).
    void ShowExp(int curExp, int upNeedExp);
    void UpdateExp(int curExp, int upNeedExp);
    void ShowUpgradeLevelEffect();
    void UpdateSurviveModeEvilValue(int evilValue);
    // The bars' full width, from the health bar's background.
    int GetBarWidth() const { return m_iBgWidth; }

    // The move-type and attack icons and the bullet count on the attack button, from the player.
    void UpdateMoveType();
    // The squat icon, whatever the player's current move type (a roll from a squat keeps it).
    void SetSquatShow();
    void UpdateAttackType();
    void UpdateBulletCount();

    // Touch input of the display's buttons, by sign.
    void OnBtnClick(BaseButton* obj) override;
    void OnBtnTouch(BaseButton* obj) override;
    void OnBtnLeave(BaseButton* obj) override;
    void OnBtnDrag(BaseButton* obj, engine::Vector2 delta) override;
    void OnBtnBeginTouch(BaseButton* obj) override;
    // Opens the pause screen while the game runs, the player lives and no guide step shows.
    void OnDealBack();
    // The one gate of the player's inputs: whether a finger could reach the display's object now. The
    // display must be the top screen and, while a lesson's dim covers the screen, the lesson must have
    // lifted the object above it. The desktop's keys and the stick, whoever leans it, ask it.
    bool Reaches(const engine::GameObject* obj) const;
    // Whether the stick may move and turn the player now, leaned by a finger, the arrows or a script:
    // as a finger could press its area, and not while the look-around lesson holds it. True in a scene
    // without a display.
    static bool StickAnswers();
    // Lets go of the stick and puts it back in its place.
    void StopJoyOperate();
    // Refills the sprint endurance; with t > 0 the sprint button cools down for t seconds of real time.
    void ResetACCDurationTime(float t);
    void SetQuickCDTime(float t) { m_fQuickRunCDTime = t; }
    bool IsJoystickHeld() const { return m_bJoystickHeld; }
    float GetAccRemainTime() const { return _fACCRemainTime; }
    // The on-screen stick of the joystick area; null when the tree has none.
    Joystick* GetJoystick() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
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

    // Seconds of real time the sprint button is pressed before it sprints instead of rolling.
    static constexpr float kRollPressTime = 0.35f;
    static constexpr float kFullAccTime = 15;
    // Set in the display's template.
    float m_fRollFrontCDTime = 1;
    float m_fQuickRunCDTime = 0;

  private:
    int FreePrompt() const;
    void BindTargetCircle();
    void LockNPC(AIController* npc);
    void FollowLockedTarget();
    void ShowCircle(bool active);
    void PlaceCircle(const engine::Vector3& pos);
    void SetCircleTexture(const std::shared_ptr<engine::Texture>& texture);
    void BindProps();
    void BindCarried();
    // The show step: reopening wakes every child of the display, so the prop buttons, carried items,
    // action buttons and markers are set again from the state the display shows.
    void ShowHeldItems();
    void ShowOffers();
    bool HoldsCarriedSlot(const engine::GameObject* w) const;
    void UpdatePropCDs();
    void WarningPulse();
    void StartClock();
    engine::Routine Replay(float t, bool isFailed);
    engine::Routine PickupPrompt(EuSpawnType type, int index, bool carried);
    engine::Routine GainAnim();
    void TakeCarriedSlot(engine::GameObject* w);
    void WithdrawCarried(engine::GameObject* w);
    engine::GameObject* CarriedWidget(EuSpawnType type, engine::UILabel** label) const;
    // Binds the buttons of the display's tree by name.
    void BindButtons();
    // The click gate: level running, player able to act.
    bool CanOperate() const;
    // The sneak-kill lesson: only the action button works.
    static bool IsGuide14Blocking();
    static bool IsGuideStep(EuGudie step);
    void OnAttackBtn();
    void ClickSign(int sign);
    void TouchSign(int sign);
    void BeginTouchSign(int sign);
    void LeaveSign(int sign);
    void KeyboardControl();
    void ButtonKeys();
    // A desktop key's gate: its button shows and a finger could reach it.
    bool KeyReaches(engine::GameObject* button) const;
    // A finger could press the stick's area, and the look-around lesson does not hold the stick.
    bool StickReachable() const;
    void BindStatus();
    void HideStatusOnShow();
    void UpdateHealth();
    void ActiveMonitorAlarm();
    static float ExpFraction(int curExp, int upNeedExp);
    engine::Routine ExpBarAnim(int target);
    engine::Routine UpgradeLevelEffect();
    engine::Routine HideAlarmAfter(float t);
    void DrainShades();
    engine::UISprite* ShadeOf(engine::GameObject* obj) const;
    PlayerMgr* Player() const;
    // The stick: its limits from the area, its press, drag and release, and what its events drive.
    void BindJoystick();
    void PressJoystick();
    void DragJoystick(engine::Vector2 delta);
    void ReleaseJoystick();
    void OnJoystickHolding(Joystick* stick);
    void OnJoystickMoveEnd(Joystick* stick);
    // The pinch zooms the camera while the stick is not held.
    void PollPinch();

    // Shows the current main step when it belongs to the level in play.
    void ActiveGuide();
    // Hides the buttons whose lesson is still to come.
    void HideUntaughtButtons();
    // A copy of the finger pointer beside a prop button.
    engine::GameObject* AddFingerGuide(int propIndex, const std::string& name);
    void ShowButton(engine::GameObject* button);
    // The prop buttons of the slots the loadout fills.
    void ShowFilledPropButtons();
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
    // The stick component on _objJoystick.
    mutable engine::KeptComponent<Joystick> m_oJoystick;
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

    int layerUImask = 1 << Layer::UI;  // the display's touch colliders
    engine::Handle<engine::GameObject> _objAction2;
    engine::Handle<engine::GameObject> _objPause;
    engine::Handle<engine::UISprite> _spriteAttackIcon;
    engine::Handle<engine::UILabel> _labBulletCount;
    engine::Handle<engine::UISprite> _spriteMoveType;
    engine::Handle<engine::UISprite> m_spriteAttackShade;
    engine::Handle<engine::UISprite> m_spriteAccShadow;
    engine::Handle<engine::UISprite> m_spriteMoveTypeShadow;
    bool m_bJoystickHeld = false;
    bool m_bKeyWalking = false;  // the walk keys moved the player on the last frame
    engine::Vector2 m_vtJoystickAxis;
    std::shared_ptr<FingerGesture> m_oFingerGesture;
    bool m_bFillAttackShade = false;
    float m_fAttackBtnCDTime = 0;
    float m_fAttackEndTime = 0;
    bool m_bFilling = false;
    float _fCDDurationTime = 0;
    float _fAccBtnCDEndTime = 0;
    float _fBeginTouchAccTime = 0;
    float _fACCRemainTime = kFullAccTime;
    bool _bValidOperateAccBtn = false;
    float m_fShiftAttackEndTime = 0;

    engine::Handle<engine::UISprite> _spriteHP;
    engine::Handle<engine::UILabel> _labHP;
    engine::Handle<engine::UISprite> _spriteEXP;
    engine::Handle<engine::UILabel> _labExp;
    engine::Handle<engine::UILabel> _labLevel;
    engine::Handle<engine::UILabel> _labRemainTime;
    engine::Handle<engine::UILabel> _labMessagePrompt;
    engine::Handle<engine::GameObject> m_objMonitorAlarmWidget;
    int m_iBgWidth = 0;
    float curPercent = 0;
    bool m_bEnableWarningEffect = false;
    float fscale = 2;

    engine::Vector3 m_arrPropPos[3];
    engine::Handle<engine::UILabel> _arrPropRemainCount[3];
    engine::Handle<engine::UISprite> _arrPropCDShell[3];
    float _arrPropCDRemainTime[3] = {0, 0, 0};
    float _arrPropCDTime[3] = {0, 0, 0};

    engine::Handle<engine::GameObject> _oPickupWidget[2];
    engine::Handle<engine::UISprite> _spritePickupIcon[2];
    engine::Handle<engine::UILabel> _labPickupCount[2];
    float _arrPickItemWaitTime[2] = {0, 0};

    engine::Handle<engine::GameObject> m_objTmpMappaper;
    engine::Handle<engine::GameObject> m_objTmpKey;
    engine::Handle<engine::GameObject> m_objTmpAccessCard;
    engine::Handle<engine::UILabel> _labMappaperCount;
    engine::Handle<engine::UILabel> _labKeyCount;
    engine::Handle<engine::UILabel> _labAccessCardCount;
    engine::Vector3 m_arrTmpPropPos[3];
    engine::Handle<engine::GameObject> arrTmp[3];
    int m_iWillUsePosIndexTmpProp = 0;

    engine::Handle<engine::GameObject> _objDropParent;
    engine::Handle<engine::UILabel> _labAddDollar;
    engine::Handle<engine::UILabel> _labAddExp;

    engine::Handle<engine::UISprite> m_spriteOfAction;
    engine::Handle<engine::UISprite> m_spriteInteractionNPC;
    engine::Handle<engine::UISprite> m_spriteTmpNPCSelectedFlag;
    engine::Handle<engine::GameObject> m_objShieldOperateScreenWidget;

    engine::Handle<engine::GameObject> _objCurNPCCircle;
    std::shared_ptr<engine::Texture> selectedTextureRed;
    std::shared_ptr<engine::Texture> selectedTextureGreen;
    engine::Handle<AIController> _oSelectedNPC;
    engine::Handle<engine::Transform> m_trsFocusTarget;
    bool m_bChangeFocusFlag = false;
};
