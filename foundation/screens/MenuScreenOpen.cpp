/*
 * Maps a menu screen type to the manager calls that open it and reports whether the type was one
 * it handles.
 */
#include "foundation/screens/MenuScreenOpen.h"

#include "foundation/screens/UIMgr.h"

bool OpenMenuScreen(UIMgr& mgr, EuUIType type) {
    switch (type) {
        case EuUIType::eu_first_ui:
            // The character display opens before the screen that uses it; the cases without this
            // call leave the display as it is.
            mgr.ActiveDisplayRolerPanel();
            mgr.ActiveFirstUI();
            return true;
        case EuUIType::eu_equip_ui:
            mgr.ActiveDisplayRolerPanel();
            mgr.ActiveEquipUI();
            return true;
        case EuUIType::eu_select_level_ui:
            mgr.ActiveSelectLevelUI();
            return true;
        case EuUIType::eu_skill_ui:
            mgr.ActiveSkillUI();
            return true;
        case EuUIType::eu_reward_ui:
            mgr.ActiveRewardUI();
            return true;
        default:
            return false;
    }
}
