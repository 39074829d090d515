#pragma once
// The tutorial-progress store: the next step of the main, success-screen and failed-screen guides and
// the one-shot feature guides, each under its own preference key.
#include <memory>
#include <string_view>

#include "engine/core/Globals.h"
#include "foundation/common/EnumNames.h"
#include "foundation/stores/StoredValue.h"

class GuideProgressMgr {
  public:
#define EU_GUDIE_LIST(X)                      \
    X(eu_story_mode_first_ui, 0)              \
    X(eu_level_1_selectedlevel_ui, 1)         \
    X(eu_joystick_control_ui, 2)              \
    X(eu_changeview_control_ui, 3)            \
    X(eu_dialogue_control_ui, 4)              \
    X(eu_melee_attack_control_ui, 5)          \
    X(eu_minimap_control_ui, 6)               \
    X(eu_both_joystick_fastrun_control_ui, 7) \
    X(eu_kill_group_control_ui, 8)            \
    X(eu_to_open_door_control_ui, 9)          \
    X(eu_back_selectedlevel_ui, 10)           \
    X(eu_armor_first_ui, 11)                  \
    X(eu_equip_knife_equip_ui, 12)            \
    X(eu_sneak_move_control_ui, 13)           \
    X(eu_sneak_kill_control_ui, 14)           \
    X(eu_back_buy_armor_selectedlevel_ui, 15) \
    X(eu_armor_buy_armor_first_ui, 16)        \
    X(eu_tab_armor, 17)                       \
    X(eu_buy_armor, 18)                       \
    X(eu_buy_upgradebuy_ui, 19)               \
    X(eu_equip_armor, 20)                     \
    X(eu_end, 21)
    CELLBLOCK_NESTED_ENUM(EuGudie, EU_GUDIE_LIST)
#undef EU_GUDIE_LIST

#define EU_SUCCESS_GUIDE_LIST(X) \
    X(eu_level1_openbox, 0)      \
    X(eu_level1_next, 1)         \
    X(eu_level2_openbox, 2)      \
    X(eu_level2_quit, 3)         \
    X(eu_level3_openbox, 4)      \
    X(eu_level3_quit, 5)         \
    X(eu_end, 6)
    CELLBLOCK_NESTED_ENUM(EuSuccessGuide, EU_SUCCESS_GUIDE_LIST)
#undef EU_SUCCESS_GUIDE_LIST

#define EU_FAILED_GUID_LIST(X) \
    X(eu_upgrade, 0)           \
    X(eu_end, 1)
    CELLBLOCK_NESTED_ENUM(EuFailedGuid, EU_FAILED_GUID_LIST)
#undef EU_FAILED_GUID_LIST

    // A finished guide stands one step past its end.
    static constexpr StoredInt MAIN_GUIDE = {"mainGuide", 0, static_cast<int>(EuGudie::eu_end) + 1};
    static constexpr StoredInt SUCCESS_UI_GUIDE = {"successUIGuide", 0,
                                                   static_cast<int>(EuSuccessGuide::eu_end)};
    static constexpr StoredInt FAILED_UI_GUIDE = {"failedUIGuide", 0,
                                                  static_cast<int>(EuFailedGuid::eu_end) + 1};
    static constexpr StoredInt NEEDLE_UNLOCK_GAME = {"needleUnlockGame", 0, 1};
    static constexpr StoredInt ROTATEDATA_UNLOCK_GAME = {"RotateDataUnlockGame", 0, 1};
    static constexpr StoredInt GUESSDATA_UNLOCK_GAME = {"GUESSDataUnlockGame", 0, 1};
    static constexpr StoredInt TRIMTHREAD_UNLOCK_GAME = {"trimthreadUnlockGame", 0, 1};
    static constexpr StoredInt MONITOR_GUIDE = {"monitorGuide", 0, 1};
    static constexpr StoredInt MONITOR_GUIDE_2 = {"monitorGuide_2", 0, 1};
    static constexpr StoredInt SHIFT_WEAPON_TYPE_GUIDE = {"shiftAttackTypeGuide", 0, 1};
    static constexpr StoredInt SIGNIN_GUIDE = {"signinGuide", 0, 1};
    static constexpr StoredInt UPGRADE_WEAPON_GUIDE = {"upgradeWeaponGuide", 0, 1};
    static constexpr StoredInt SKILL_GUIDE = {"skillGuide", 0, 1};
    static constexpr StoredInt REPEAT_SNEAK_GUIDE = {"repeatSneakGuide", 0, 1};

    // The store, read from the preference store on the first call.
    static GuideProgressMgr* GetInstance();
    // Drops the store; the next GetInstance reads a fresh one (tests, and after an engine reset).
    static void ResetInstance();

    GuideProgressMgr();

    EuGudie GetCurGuide() const {
        return static_cast<EuGudie>(m_iMainGuide);
    }
    EuSuccessGuide GetCurGuideInSuccessUI() const {
        return static_cast<EuSuccessGuide>(m_iSuccessUIGuide);
    }
    EuFailedGuid GetCurGuideInFailedUI() const {
        return static_cast<EuFailedGuid>(m_iFailedUIGuide);
    }
    // In memory only: lost at a restart unless a save comes first.
    void SetCurGuide(EuGudie guide) {
        m_iMainGuide = static_cast<int>(guide);
    }

    // Complete the current step of a guide. The main step is written and flushed at once; the other
    // two reach the preference store through SaveTutorialData.
    void SaveCurGuide();
    void SaveSuccessGuideProgress();
    void SaveFailedGuideProgress();
    // Writes the three steps; with the main and success guides at their ends marks the tutorial
    // finished in the progress store (which flushes).
    void SaveTutorialData();

    bool IsFinishedAttackGuide() const {
        return m_iMainGuide > 5;
    }
    bool IsFinishedFastGuide() const {
        return m_iMainGuide > 7;
    }
    bool IsFinishedSneakMoveGuide() const {
        return m_iMainGuide > 13;
    }

    // One-shot guides: done once the flag is 1; completing one writes it without a flush.
    bool IsFinishedNeedleUnlockGuide() const {
        return m_iNeedleUnlockGame == 1;
    }
    void SaveFinishedNeedleUnlockGuide();
    bool IsFinishedRotateDataUnlockGuide() const {
        return m_iRotateDataUnlockGame == 1;
    }
    void SaveFinishedRotateDataUnlockGuide();
    bool IsFinishedGuessDataUnlockGuide() const {
        return m_iGuessDataUnlockGame == 1;
    }
    void SaveFinishedGuessDataUnlockGuide();
    bool IsFinishedTrimthreadGuide() const {
        return m_iTrimthreadFlag == 1;
    }
    void SaveFinishedTrimthreadGuide();
    bool IsFinishedMonitorGuide() const {
        return m_iMonitorGuide == 1;
    }
    void SaveMonitorGuide();
    bool IsFinishMonitorGuide_2() const {
        return m_iMonitorGuide2 == 1;
    }
    void SaveMonitorGuide_2();
    bool IsFinishedShiftAttackTypeGuide() const {
        return m_iShiftAttackTypeGuide == 1;
    }
    void SaveShiftAttackTypeGuide();
    bool IsFinishSigninGuide() const {
        return m_iSigninGuide == 1;
    }
    void SaveSigninGuide();
    bool IsFinishUpgradeGuide() const {
        return m_iUpgradeWeaponGuide == 1;
    }
    void SaveUpgradeGuide();
    bool IsFinishSkillGuide() const {
        return m_iSkillGuide == 1;
    }
    void SaveSkillGuide();
    bool IsFinishedRepeatSneakGuide() const {
        return m_iRepeatSneakGuide == 1;
    }
    void SaveRepeatSneakGuide();

    // Report a completed step to the analytics hook.
    void SaveFlurryData(EuGudie curGuide);
    void SaveFlurryData(EuSuccessGuide curGuide);

    int m_iMainGuide = 0;
    int m_iSuccessUIGuide = 0;
    int m_iFailedUIGuide = 0;
    int m_iNeedleUnlockGame = 0;
    int m_iRotateDataUnlockGame = 0;
    int m_iGuessDataUnlockGame = 0;
    int m_iTrimthreadFlag = 0;
    int m_iMonitorGuide = 0;
    int m_iMonitorGuide2 = 0;
    int m_iShiftAttackTypeGuide = 0;
    int m_iSigninGuide = 0;
    int m_iUpgradeWeaponGuide = 0;
    int m_iSkillGuide = 0;
    int m_iRepeatSneakGuide = 0;

  private:
    static inline std::unique_ptr<GuideProgressMgr> _instance;
    RESET_WITH_ENGINE(&ResetInstance);

    void FinishGuide(int& flag, std::string_view key, std::string_view stepName);
    static void ReportStep(std::string_view stepName);
};
