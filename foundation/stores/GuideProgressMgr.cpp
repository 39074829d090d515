/*
 * Holds the tutorial's progress in memory, loaded from the preference store when the single
 * instance is built. Three guides are step counters: saving one completes its current step and
 * moves the counter on within its range. The main counter is written at once, while the success
 * and failed counters wait for SaveTutorialData, which runs when any of the three completes its
 * last step before the end. The one-shot guides are flags that all pass through FinishGuide. Once
 * the main and success guides both stand at their ends, GameDataMgr is told that the tutorial is
 * finished.
 */
#include "foundation/stores/GuideProgressMgr.h"

#include <string>

#include "engine/core/Prefs.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"

using engine::Prefs;

GuideProgressMgr* GuideProgressMgr::GetInstance() {
    if (!_instance) _instance = std::make_unique<GuideProgressMgr>();
    return _instance.get();
}

// Pointers from an earlier GetInstance dangle after this, and success or failed steps not yet
// written by SaveTutorialData are lost.
void GuideProgressMgr::ResetInstance() {
    _instance.reset();
}

// Without a stored key, a guide starts at step 0 and a one-shot flag is unset. Read also clamps: a
// stored main step of 30 becomes 22, one past eu_end.
GuideProgressMgr::GuideProgressMgr()
    : m_iMainGuide(MAIN_GUIDE.Read(0)),
      m_iSuccessUIGuide(SUCCESS_UI_GUIDE.Read(0)),
      m_iFailedUIGuide(FAILED_UI_GUIDE.Read(0)),
      m_iNeedleUnlockGame(NEEDLE_UNLOCK_GAME.Read(0)),
      m_iRotateDataUnlockGame(ROTATEDATA_UNLOCK_GAME.Read(0)),
      m_iGuessDataUnlockGame(GUESSDATA_UNLOCK_GAME.Read(0)),
      m_iTrimthreadFlag(TRIMTHREAD_UNLOCK_GAME.Read(0)),
      m_iMonitorGuide(MONITOR_GUIDE.Read(0)),
      m_iMonitorGuide2(MONITOR_GUIDE_2.Read(0)),
      m_iShiftAttackTypeGuide(SHIFT_WEAPON_TYPE_GUIDE.Read(0)),
      m_iSigninGuide(SIGNIN_GUIDE.Read(0)),
      m_iUpgradeWeaponGuide(UPGRADE_WEAPON_GUIDE.Read(0)),
      m_iSkillGuide(SKILL_GUIDE.Read(0)),
      m_iRepeatSneakGuide(REPEAT_SNEAK_GUIDE.Read(0)) {}

// The finished step is kept before the counter moves, because both the report and the test for the
// last step refer to the step just done, not the next one.
void GuideProgressMgr::SaveCurGuide() {
    const int completed = m_iMainGuide;
    SaveFlurryData(static_cast<EuGudie>(completed));
    m_iMainGuide = MAIN_GUIDE.Clamp(m_iMainGuide + 1);
    // Completing step 20 has already moved the counter to 21, which is eu_end, so SaveTutorialData
    // can see the main guide at its end. Calling it before the increment would miss that.
    if (completed == static_cast<int>(EuGudie::eu_equip_armor)) SaveTutorialData();
    Prefs::SetInt(MAIN_GUIDE, m_iMainGuide);
    Prefs::SaveInBackground();
}

// Until step 5 is completed, progress made here is only in memory unless another guide triggers
// SaveTutorialData. Completing step 5 moves the counter to 6, its end, and writes all three.
// Further calls stay at 6 and write nothing.
void GuideProgressMgr::SaveSuccessGuideProgress() {
    const int completed = m_iSuccessUIGuide;
    SaveFlurryData(static_cast<EuSuccessGuide>(completed));
    m_iSuccessUIGuide = SUCCESS_UI_GUIDE.Clamp(m_iSuccessUIGuide + 1);
    if (completed == static_cast<int>(EuSuccessGuide::eu_level3_quit)) SaveTutorialData();
}

// Unlike the other two guides, this one reports nothing to analytics. Completing step 0 moves it
// to 1 and triggers the write.
void GuideProgressMgr::SaveFailedGuideProgress() {
    const int completed = m_iFailedUIGuide;
    m_iFailedUIGuide = FAILED_UI_GUIDE.Clamp(m_iFailedUIGuide + 1);
    if (completed == static_cast<int>(EuFailedGuid::eu_upgrade)) SaveTutorialData();
}

// Whichever of the two guides reaches its end last sets the finished flag: main at 21 with success
// at 3 only writes the steps. The test is for equality, so a main step of 22 doesn't match, and
// the failed guide has no say.
void GuideProgressMgr::SaveTutorialData() {
    Prefs::SetInt(FAILED_UI_GUIDE, m_iFailedUIGuide);
    Prefs::SetInt(SUCCESS_UI_GUIDE, m_iSuccessUIGuide);
    Prefs::SetInt(MAIN_GUIDE, m_iMainGuide);
    if (m_iMainGuide == static_cast<int>(EuGudie::eu_end) &&
        m_iSuccessUIGuide == static_cast<int>(EuSuccessGuide::eu_end))
        GameDataMgr::GetInstance()->SetFinishTutorialFlag();
}

// The flag is a reference to the caller's member, so the matching finished check turns true at
// once. Nothing tests whether it was already 1, so a repeated call reports the step again.
void GuideProgressMgr::FinishGuide(int& flag, std::string_view key, std::string_view stepName) {
    flag = 1;
    Prefs::SetInt(key, 1);
    ReportStep(stepName);
}

void GuideProgressMgr::SaveFinishedNeedleUnlockGuide() {
    FinishGuide(m_iNeedleUnlockGame, NEEDLE_UNLOCK_GAME, "needle_unlock_game");
}
void GuideProgressMgr::SaveFinishedRotateDataUnlockGuide() {
    FinishGuide(m_iRotateDataUnlockGame, ROTATEDATA_UNLOCK_GAME, "rotate_data_unlock_game");
}
void GuideProgressMgr::SaveFinishedGuessDataUnlockGuide() {
    FinishGuide(m_iGuessDataUnlockGame, GUESSDATA_UNLOCK_GAME, "guess_data_unlock_game");
}
void GuideProgressMgr::SaveFinishedTrimthreadGuide() {
    FinishGuide(m_iTrimthreadFlag, TRIMTHREAD_UNLOCK_GAME, "trim_thread_game");
}
// The reported step name and the preference key are separate texts, here "surveillance_camera" and
// "monitorGuide". Changing the key would make finished players start this guide again.
void GuideProgressMgr::SaveMonitorGuide() {
    FinishGuide(m_iMonitorGuide, MONITOR_GUIDE, "surveillance_camera");
}
void GuideProgressMgr::SaveMonitorGuide_2() {
    FinishGuide(m_iMonitorGuide2, MONITOR_GUIDE_2, "monitor_guide_2");
}
void GuideProgressMgr::SaveShiftAttackTypeGuide() {
    FinishGuide(m_iShiftAttackTypeGuide, SHIFT_WEAPON_TYPE_GUIDE, "shift_weapon");
}
void GuideProgressMgr::SaveSigninGuide() {
    FinishGuide(m_iSigninGuide, SIGNIN_GUIDE, "daily_bonus");
}
void GuideProgressMgr::SaveUpgradeGuide() {
    FinishGuide(m_iUpgradeWeaponGuide, UPGRADE_WEAPON_GUIDE, "upgrade_weapon_guide");
}
void GuideProgressMgr::SaveSkillGuide() {
    FinishGuide(m_iSkillGuide, SKILL_GUIDE, "skillGuide");
}
void GuideProgressMgr::SaveRepeatSneakGuide() {
    FinishGuide(m_iRepeatSneakGuide, REPEAT_SNEAK_GUIDE, "repeat_sneak_guide");
}

// Steps without a case, such as 8, 9 and 15 to 20, are reported under the text EnumToString gives,
// so renaming those enumerators can change what analytics receives.
void GuideProgressMgr::SaveFlurryData(EuGudie curGuide) {
    switch (curGuide) {
        case EuGudie::eu_story_mode_first_ui:
            return ReportStep("enter_story_mode");
        case EuGudie::eu_level_1_selectedlevel_ui:
            return ReportStep("tap_level_1");
        case EuGudie::eu_joystick_control_ui:
            return ReportStep("joystick_move");
        case EuGudie::eu_changeview_control_ui:
            return ReportStep("slide_change_view");
        case EuGudie::eu_dialogue_control_ui:
            return ReportStep("dialogue");
        case EuGudie::eu_melee_attack_control_ui:
            return ReportStep("attack");
        case EuGudie::eu_minimap_control_ui:
            return ReportStep("minimap");
        case EuGudie::eu_both_joystick_fastrun_control_ui:
            return ReportStep("fastrun_roll");
        case EuGudie::eu_back_selectedlevel_ui:
            return ReportStep("back_to_menu");
        case EuGudie::eu_armor_first_ui:
            return ReportStep("armor_first_ui");
        case EuGudie::eu_equip_knife_equip_ui:
            return ReportStep("equip_knife");
        case EuGudie::eu_sneak_move_control_ui:
            return ReportStep("sneak_move");
        case EuGudie::eu_sneak_kill_control_ui:
            return ReportStep("sneak_kill");
        default:
            return ReportStep(EnumToString(curGuide));
    }
}

void GuideProgressMgr::SaveFlurryData(EuSuccessGuide curGuide) {
    switch (curGuide) {
        case EuSuccessGuide::eu_level1_openbox:
            return ReportStep("level_1_openbox_success_ui");
        case EuSuccessGuide::eu_level1_next:
            return ReportStep("level_1_next_success_ui");
        case EuSuccessGuide::eu_level2_openbox:
            return ReportStep("level_2_openbox_success_ui");
        case EuSuccessGuide::eu_level2_quit:
            return ReportStep("level_2_quit_success_ui");
        default:
            return;  // the later steps are not reported
    }
}

void GuideProgressMgr::ReportStep(std::string_view stepName) {
    Platform::FlurryGuide(std::string(stepName));
}
