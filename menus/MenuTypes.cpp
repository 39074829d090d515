/*
 * Enters the menu component types in the engine's type registry by calling the static Register of
 * each class in turn. Each class describes itself there: CreditsUI, for example, gives its name as
 * a string and UILogic as its base, while test components such as TestCameraImg also tie attribute
 * names to their fields. This function therefore holds just the list, and the details stay beside
 * the class they belong to. A new menu component needs both its header among the includes and its
 * own call in the list; writing its Register alone has no effect until something calls it.
 */
#include "menus/MenuTypes.h"

#include "menus/FirstUI.h"
#include "menus/debug/DebugAtlasName.h"
#include "menus/debug/TestCameraImg.h"
#include "menus/debug/TestInputTouches.h"
#include "menus/debug/TestMultiWrap.h"
#include "menus/debug/TestTweenAnim.h"
#include "menus/dialogs/CreditsUI.h"
#include "menus/dialogs/ExitUI.h"
#include "menus/dialogs/RateUI.h"
#include "menus/dialogs/SettingUI.h"
#include "menus/dialogs/StatisticUI.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/equip/CellItemInfo.h"
#include "menus/equip/DisplayRolerUI.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipItemInfo.h"
#include "menus/equip/EquipUI.h"
#include "menus/equip/ShopUI.h"
#include "menus/fitting/AdjustSubPanel.h"
#include "menus/fitting/AdjustSubPanelWithScrollView.h"
#include "menus/fitting/CircleAdjust.h"
#include "menus/fitting/GUITextureScale.h"
#include "menus/fitting/MyWidgetScale.h"
#include "menus/levelselect/LevelItem.h"
#include "menus/levelselect/MyWrapContent.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/AchievementUI.h"
#include "menus/rewards/DailyTaskUI.h"
#include "menus/rewards/RaffleSubItem.h"
#include "menus/rewards/RaffleUI.h"
#include "menus/rewards/RewardUI.h"
#include "menus/rewards/SignInUI.h"
#include "menus/rewards/SigninItem.h"
#include "menus/rewards/VideoAdRewardMgr.h"
#include "menus/rewards/VideoAdRewardUI.h"
#include "menus/skills/SkillBar.h"
#include "menus/skills/SkillCellUI.h"
#include "menus/skills/SkillUI.h"

void RegisterMenuTypes() {
    FirstUI::Register();
    ExitUI::Register();
    EquipUI::Register();
    EquipItemInfo::Register();
    EquipItem::Register();
    StatisticUI::Register();
    BuyUpgradeUI::Register();
    SelectLevelUI::Register();
    LevelItem::Register();
    SkillUI::Register();
    SkillBar::Register();
    SkillCellUI::Register();
    CellItemInfo::Register();
    RewardUI::Register();
    DailyTaskUI::Register();
    MyWrapContent::Register();
    AchievementUI::Register();
    AchievementItemInfo::Register();
    RaffleUI::Register();
    RaffleSubItem::Register();
    SignInUI::Register();
    SigninItem::Register();
    ShopUI::Register();
    RateUI::Register();
    SettingUI::Register();
    CreditsUI::Register();
    VideoAdRewardUI::Register();
    DisplayRolerUI::Register();
    MyWidgetScale::Register();
    CircleAdjust::Register();
    GUITextureScale::Register();
    AdjustSubPanel::Register();
    AdjustSubPanelWithScrollView::Register();
    // The test-scene components are registered unconditionally along with the real screens, so
    // their type names are taken in every build that runs this function.
    TestCameraImg::Register();
    TestInputTouches::Register();
    TestMultiWrap::Register();
    TestTweenAnim::Register();
    DebugAtlasName::Register();
}
