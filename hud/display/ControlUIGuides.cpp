/*
 * Runs the player's lessons on the display: picks the one that is due, opens the shared tutorial
 * overlay with its hint, and saves it as done when it ends. Main steps go through ActiveGuide,
 * which looks up the current step of GuideProgressMgr in kGuideRows, and end in EndGuide. The
 * weapon-switch, surveillance camera and repeat-sneak lessons keep their own finished state, so
 * they can show outside the main tutorial. One-shot methods such as ActiveClickDialogueGuide stand
 * before ActiveGuide and stop repeated triggers from opening a step again.
 */
#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UITools.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/world/MonitorMoveAnim.h"

namespace {

using EuGudie = GuideProgressMgr::EuGudie;

// A main step shown by the display: its level, hint and how it is presented.
struct GuideRow {
    EuGudie step;
    // Must equal CurrentStoryLevel() for the step to show; on another level ActiveGuide leaves the
    // step waiting.
    int level;
    const char* hint;
    engine::Vector3 hintPos;
};

// A step without a row here is never shown by ActiveGuide, so a new main step needs its row as
// well as any button case in the switch there.
constexpr GuideRow kGuideRows[] = {
    {EuGudie::eu_joystick_control_ui, 1, "Hold & Drag the joystick to move.", {-25, -130, 0}},
    {EuGudie::eu_changeview_control_ui, 1, "Slide the screen to look around.", {0, 30, 0}},
    {EuGudie::eu_dialogue_control_ui, 1, "A man seems in trouble. Tap to ask what happened.", {25, -110, 0}},
    {EuGudie::eu_melee_attack_control_ui, 1, "Defeat these two guys. Tap!", {25, -130, 0}},
    {EuGudie::eu_minimap_control_ui, 2, "Check mission targets and enemies position on the map.", {0, 0, 0}},
    {EuGudie::eu_both_joystick_fastrun_control_ui,
     2,
     "Wanna run faster? Hold this button to SPRINT.Also, you can tap it to ROLL.",
     {88, -37, 0}},
    {EuGudie::eu_kill_group_control_ui,
     2,
     "Enemies' position is marked on your map. Go and defeat them.",
     {0, 0, 0}},
    {EuGudie::eu_to_open_door_control_ui,
     2,
     "Now go to the office. Your target will always be marked on the map.",
     {0, 0, 0}},
    {EuGudie::eu_sneak_move_control_ui,
     3,
     "Tap to sneak. You have to leave the cell without spotted by the guard.",
     {-150, -171, 0}},
    {EuGudie::eu_sneak_kill_control_ui,
     3,
     "Now you sneaked to the back of the guard. Just use the knife now.",
     {25, -108, 0}},
};

const GuideRow* FindRow(EuGudie step) {
    for (const GuideRow& row : kGuideRows)
        if (row.step == step) return &row;
    return nullptr;
}

GuideProgressMgr* Guides() {
    return GuideProgressMgr::GetInstance();
}

EuGudie CurGuide() {
    return Guides()->GetCurGuide();
}

// The overlay is fetched only after UIMgr was asked to activate it. The result can still be null,
// so callers check it before they set their shown flag or move the camera.
TutorialUI* OpenOverlay() {
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveTutorialUI();
    return TutorialUI::GetInstance();
}

engine::Vector3 LocalPos(engine::GameObject* obj) {
    return obj ? obj->transform()->localPosition() : engine::Vector3();
}

}  // namespace

// Gives 0 outside story mode or with no level loaded. No row and no level check in these lessons
// uses 0, so none of the level-bound ones can match then.
int ControlUI::CurrentStoryLevel() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return 0;
    const NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    return level ? level->m_iLevelId : 0;
}

bool ControlUI::IsTutorialRunning() {
    return !GameDataMgr::GetInstance()->IsFinishedTutorial();
}

void ControlUI::ShowButton(engine::GameObject* button) {
    ActiveUI(button, true);
}

// The index is shared: slot j of the selected props belongs to button j, and empty slots keep
// their button as it is.
void ControlUI::ShowFilledPropButtons() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    for (int j = 0; j < 3; ++j)
        if (data->m_arrSelectedProp[j] != EuProp::eu_null) ShowButton(_objProps[j].Get());
}

// Hides the buttons whose lessons are still ahead, judged by both the finished state and the
// unlocked level. With level 1 unlocked and neither the fast-run nor the sneak-move lesson
// finished, the sprint and move-type buttons go but attack stays; with level 2 unlocked only
// move-type goes. The weapon-switch button depends on its lesson alone. ActiveGuide and
// ActiveShiftAttackTypeGuide bring buttons back when they teach them.
void ControlUI::HideUntaughtButtons() {
    GuideProgressMgr* guides = Guides();
    int unlocked = GameDataMgr::GetInstance()->GetUnlockLevelId();
    if (!guides->IsFinishedShiftAttackTypeGuide()) ActiveUI(_objShiftAttack.Get(), false);
    if (!guides->IsFinishedFastGuide() && unlocked <= 1) ActiveUI(_objSprint.Get(), false);
    if (!guides->IsFinishedSneakMoveGuide() && unlocked <= 2) ActiveUI(_objMoveType.Get(), false);
    if (!guides->IsFinishedAttackGuide() && unlocked == 0) {
        ActiveUI(_objAttack.Get(), false);
        ActiveUI(_objSprint.Get(), false);
        for (auto& prop : _objProps) ActiveUI(prop.Get(), false);
    }
}

void ControlUI::ActiveCurGuide() {
    Invoke("ActiveGuideAfterLevelInfo", 0.1f);
}

// Chooses at most one lesson per call, in order: a main step that opens with the level, the camera
// lesson on level 4, the repeat-sneak lesson on level 7, then the weapon switch. Main steps not
// named here, such as the dialogue, fall through, because their own methods start them. A chosen
// branch returns even if its method shows nothing, for example when the step's row belongs to
// another level.
void ControlUI::ActiveGuideAfterLevelInfo() {
    if (IsTutorialRunning()) {
        EuGudie step = CurGuide();
        if (step == EuGudie::eu_joystick_control_ui || step == EuGudie::eu_kill_group_control_ui ||
            step == EuGudie::eu_to_open_door_control_ui) {
            ActiveGuide();
            return;
        }
        if (step == EuGudie::eu_minimap_control_ui) {
            ActiveMiniMapGuide();
            return;
        }
    }
    int level = CurrentStoryLevel();
    if (level == 4 && !Guides()->IsFinishedMonitorGuide()) {
        Invoke("ShowMonitorGuide", 0.5f);
        return;
    }
    if (level == 7 && !Guides()->IsFinishedRepeatSneakGuide()) {
        ShowRepeatSneakGuide();
        return;
    }
    ActiveShiftAttackTypeGuide();
}

void ControlUI::ActiveShiftAttackTypeGuide() {
    // One overlay at a time: a main step that shows keeps it.
    if (IsShowGuide() || Guides()->IsFinishedShiftAttackTypeGuide()) return;
    PlayerMgr* player = Player();
    if (!player || !player->IsCanShiftWeapon()) return;
    TutorialUI* overlay = OpenOverlay();
    if (!overlay) return;
    // Set only once the overlay is there, since EndShiftAttackTypeGuide closes the overlay and
    // saves the lesson on the strength of this flag.
    m_bShowShiftAttackTypeGuide = true;
    engine::GameObject* button = _objShiftAttack.Get();
    ShowButton(button);
    StopJoyOperate();
    overlay->GuideTriggerClick(LocalPos(button), {button});
    overlay->ActiveHint("A gun found. Tap to switch your weapon.", {0, 0, 0});
}

// Does nothing unless this lesson is the one showing, so it can be called freely without closing
// another lesson's overlay or saving one the player has not seen.
void ControlUI::EndShiftAttackTypeGuide() {
    if (!m_bShowShiftAttackTypeGuide) return;
    m_bShowShiftAttackTypeGuide = false;
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
    Guides()->SaveShiftAttackTypeGuide();
}

// Clears the overlay in steps. EndGuide and EndShiftAttackTypeGuide each act only if their own
// lesson is showing, and save it; the camera lesson ends through its stored action; whatever is
// still open after that is closed without being saved.
void ControlUI::GiveWayToLevelEnd() {
    TutorialUI* overlay = TutorialUI::GetInstance();
    if (!overlay || !overlay->IsActiveTutorial()) return;
    EndGuide();
    EndShiftAttackTypeGuide();
    // A lesson on the dimmer alone (the surveillance camera's) ends as its tap would end it.
    if (overlay->IsActiveTutorial() && overlay->m_bShowMonitorGuide) {
        // The action is taken out and the member cleared before the call, so the overlay no longer
        // holds it while it runs and closes the overlay itself.
        ActionDelegate act = std::move(overlay->clickEvent);
        overlay->clickEvent = nullptr;
        if (act) act();
    }
    if (overlay->IsActiveTutorial()) overlay->EndClick();
}

// Shows the current main step if no main step is showing, the mode is story, the tutorial is
// unfinished and the row's level is the current one. For example, eu_sneak_move_control_ui has
// level 3, so a call on level 2 returns without touching the overlay or the progress.
void ControlUI::ActiveGuide() {
    if (m_bShowGuide || GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level || !IsTutorialRunning())
        return;
    EuGudie step = CurGuide();
    const GuideRow* row = FindRow(step);
    if (!row || row->level != CurrentStoryLevel()) return;

    engine::GameObject* button = nullptr;
    switch (step) {
        case EuGudie::eu_dialogue_control_ui:
        case EuGudie::eu_sneak_kill_control_ui:
            // The action button is not switched on here, unlike the others: its visibility follows
            // the offers made through ActiveActionBtn.
            button = _objAction.Get();
            break;
        case EuGudie::eu_melee_attack_control_ui:
            button = _objAttack.Get();
            // HideUntaughtButtons may have hidden this button and the props, so they must be back
            // before the overlay points at them.
            ShowButton(button);
            ShowFilledPropButtons();
            break;
        case EuGudie::eu_both_joystick_fastrun_control_ui:
            button = _objSprint.Get();
            ShowButton(button);
            break;
        case EuGudie::eu_sneak_move_control_ui:
            button = _objMoveType.Get();
            ShowButton(button);
            break;
        default:
            break;
    }

    StopJoyOperate();
    TutorialUI* overlay = OpenOverlay();
    if (!overlay) return;
    // The overlay keeps the callbacks below, so they hold a handle and check it instead of relying
    // on the display still being there.
    engine::Handle<ControlUI> self(this);
    if (step == EuGudie::eu_changeview_control_ui) {
        overlay->GuideTriggerSlideScreen();
    } else if (step == EuGudie::eu_minimap_control_ui) {
        overlay->TriggerMinimapGuide(_objSmallMap.Get(), {3.8f, -8.6f, 0}, {0, 0, 62}, [self] {
            ControlUI* s = self.Get();
            // The step is compared again when the callback runs, so a late one cannot save a
            // different step that has become current since.
            if (s && CurGuide() == EuGudie::eu_minimap_control_ui) s->EndGuide();
        });
    } else if (step == EuGudie::eu_joystick_control_ui) {
        engine::GameObject* area = _objJoystickArea.Get();
        overlay->ActiveJoystickGuide(LocalPos(area) + LocalPos(_objJoystick.Get()), area);
    } else if (button) {
        overlay->GuideTriggerClick(LocalPos(button), {button});
    }
    if (step == EuGudie::eu_both_joystick_fastrun_control_ui) {
        // The sprint step gets a minimap pointer on top of its button click. Its callback is
        // empty, so the pointer does not end the step; that takes a call to EndGuide.
        overlay->TriggerMinimapGuide(_objSmallMap.Get(), {10, 23.2f, 0}, {0, 0, 90.8f}, [] {});
    } else if (step == EuGudie::eu_kill_group_control_ui || step == EuGudie::eu_to_open_door_control_ui) {
        overlay->TriggerMinimapGuide(_objSmallMap.Get(), {1000, 23.2f, 0}, {0, 0, 90.8f}, [self] {
            if (ControlUI* s = self.Get()) s->EndGuide();
        });
    }
    overlay->ActiveHint(row->hint, row->hintPos);
    // Set last, after the returns above, so EndGuide saves a step only if its hint was put up.
    m_bShowGuide = true;
}

// The flag makes a second call harmless: without it SaveCurGuide would run again for a step that
// was not shown.
void ControlUI::EndGuide() {
    if (!m_bShowGuide) return;
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
    Guides()->SaveCurGuide();
    m_bShowGuide = false;
}

void ControlUI::ActiveToPointGuide() {
    if (!IsTutorialRunning()) return;
    // The latch is set only when the change-view step is current, so an earlier call does not use
    // it up and a later one can still start the lesson.
    if (!m_bActiveChangeViewGuide && CurGuide() == EuGudie::eu_changeview_control_ui) {
        m_bActiveChangeViewGuide = true;
        ActiveGuide();
    }
}

// Steps the progress back from the sneak kill to the sneak move, so that the player is taught the
// approach again. This comes before the latch check and so happens on later calls too, while the
// lesson itself is started from here only once.
void ControlUI::ActiveSneakGuide() {
    if (!IsTutorialRunning()) return;
    if (CurGuide() == EuGudie::eu_sneak_kill_control_ui)
        Guides()->SetCurGuide(EuGudie::eu_sneak_move_control_ui);
    if (m_bSneakTutorial) return;
    m_bSneakTutorial = true;
    ActiveSneakMoveGuide();
}

void ControlUI::ActiveSneakMoveGuide() {
    if (m_bActiveSneakGuide || !IsTutorialRunning() || CurrentStoryLevel() != 3 ||
        CurGuide() != EuGudie::eu_sneak_move_control_ui)
        return;
    // Blocks a second start until it is cleared; ClickActionBtn clears it when the action is taken
    // during the sneak-kill step.
    m_bActiveSneakGuide = true;
    GameMgr* level = GameMgr::GetInstance();
    if (level && level->m_euGameState == EuGameState::eu_pause)
        if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactivePauseUI();
    ActiveGuide();
}

// The latch is spent by the first call during any step, so a call made before the melee step is
// current means this method will not start it later. The dialogue, minimap, sneak-kill and
// fast-run methods below follow the same rule.
void ControlUI::ActiveClickAttackBtn() {
    if (m_bMeleeTutorial) return;
    m_bMeleeTutorial = true;
    if (IsTutorialRunning() && CurGuide() == EuGudie::eu_melee_attack_control_ui) ActiveGuide();
}

void ControlUI::ActiveClickDialogueGuide() {
    if (m_bDialogueTutorial) return;
    m_bDialogueTutorial = true;
    if (IsTutorialRunning() && CurGuide() == EuGudie::eu_dialogue_control_ui) ActiveGuide();
}

void ControlUI::ActiveMiniMapGuide() {
    if (m_bMiniMapTutorial) return;
    m_bMiniMapTutorial = true;
    if (IsTutorialRunning() && CurrentStoryLevel() == 2 && CurGuide() == EuGudie::eu_minimap_control_ui)
        ActiveGuide();
}

void ControlUI::ActiveSneakKillGuide() {
    if (m_bSneakKillTutorial) return;
    m_bSneakKillTutorial = true;
    if (IsTutorialRunning() && CurGuide() == EuGudie::eu_sneak_kill_control_ui) ActiveGuide();
}

void ControlUI::ActiveFastRunGuide() {
    if (m_bFastRunTutorial) return;
    m_bFastRunTutorial = true;
    if (IsTutorialRunning() && CurrentStoryLevel() == 2 &&
        CurGuide() == EuGudie::eu_both_joystick_fastrun_control_ui)
        ActiveGuide();
}

void ControlUI::ShowMonitorGuide() {
    TutorialUI* overlay = OpenOverlay();
    if (!overlay) return;
    // The view stands on the yard's first surveillance camera, its sweep held at the end, until a tap.
    if (CameraFollow* camera = CameraFollow::GetInstance()) {
        // Following is switched off before the camera is placed, so the follow does not pull it
        // away from the fixed view; the tap's callback switches it on again.
        camera->EnableFollow(false);
        camera->transform()->SetPosition({11.6f, 1.3f, 4.75f});
        camera->transform()->SetEulerAngles({25, 180, 0});
    }
    const NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    MonitorMoveAnim* monitor = level ? level->GetMonitor(0) : nullptr;
    // Paired with BeginCheck in the callback. Any new way of ending this lesson has to run that
    // callback, or the sweep stays held and the camera stays detached from the player.
    if (monitor) monitor->HoldSweepAtEnd();
    engine::Handle<MonitorMoveAnim> watched(monitor);
    overlay->TriggerMonitorGuide([watched] {
        if (MonitorMoveAnim* m = watched.Get()) m->BeginCheck();
        if (CameraFollow* camera = CameraFollow::GetInstance()) camera->EnableFollow(true);
        if (TutorialUI* t = TutorialUI::GetInstance()) t->EndClick();
        Guides()->SaveMonitorGuide();
    });
    overlay->ActiveHint(
        "Take care. There is a security camera. If spotted by it guard reinforcements will appear. \n Wait "
        "until the "
        "security camera turns away.",
        {0, 110, 0});
}

void ControlUI::ShowRepeatSneakGuide() {
    TutorialUI* overlay = OpenOverlay();
    if (!overlay) return;
    // The lesson is saved only when this callback runs, so until then ActiveGuideAfterLevelInfo
    // picks it again on level 7.
    overlay->TriggerMonitorGuide([] {
        if (TutorialUI* t = TutorialUI::GetInstance()) t->EndClick();
        Guides()->SaveRepeatSneakGuide();
    });
    overlay->ActiveHint("Sneak attack the guards to avoid fighting with them.", {0, 0, 0});
}

// Makes the finger a child of the display, placed 50 right of and 30 below the prop button's local
// position: a button at (200, -100, 0) puts it at (250, -130, 0). The index goes straight into
// _objProps, so it must name an existing slot. Null means the finger could not be created.
engine::GameObject* ControlUI::AddFingerGuide(int propIndex, const std::string& name) {
    engine::GameObject* finger = engine::UITools::AddChild(gameObject(), "UI/FingerGuide");
    if (!finger) return nullptr;
    finger->SetName(name);
    finger->transform()->SetLocalPosition(LocalPos(_objProps[propIndex].Get()) + engine::Vector3(50, -30, 0));
    return finger;
}

void ControlUI::ActiveUseGrenadeGuide() {
    // The handle doubles as the shown state, so repeated calls leave the one finger in place.
    if (_objGuideUseGrenade.Get()) return;
    _objGuideUseGrenade = AddFingerGuide(0, "grenadeGuide");
}

void ControlUI::InactiveUseGrenadeGuide() {
    engine::GameObject* finger = _objGuideUseGrenade.Get();
    if (!finger) return;
    finger->SetActive(false);
    engine::Destroy(finger);
    // Emptying the handle lets ActiveUseGrenadeGuide create a new finger the next time.
    _objGuideUseGrenade.Reset();
}

void ControlUI::ActiveUseHealPackage() {
    if (_objGuideUseHealPackage.Get()) return;
    // Points at prop button 1, where the grenade finger uses 0; the two have separate handles and
    // can show together.
    _objGuideUseHealPackage = AddFingerGuide(1, "healPackageGuide");
}

void ControlUI::InactiveUseHealPackage() {
    engine::GameObject* finger = _objGuideUseHealPackage.Get();
    if (!finger) return;
    finger->SetActive(false);
    engine::Destroy(finger);
    _objGuideUseHealPackage.Reset();
}
