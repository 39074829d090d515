#include "menus/MenuTypes.h"

#include "menus/AchievementItemInfo.h"
#include "menus/AchievementUI.h"
#include "menus/BuyUpgradeUI.h"
#include "menus/CellItemInfo.h"
#include "menus/CreditsUI.h"
#include "menus/DailyTaskUI.h"
#include "menus/DisplayRolerUI.h"
#include "menus/EquipItem.h"
#include "menus/EquipItemInfo.h"
#include "menus/EquipUI.h"
#include "menus/ExitUI.h"
#include "menus/FirstUI.h"
#include "menus/LevelItem.h"
#include "menus/MyWrapContent.h"
#include "menus/RaffleSubItem.h"
#include "menus/RaffleUI.h"
#include "menus/RateUI.h"
#include "menus/RewardUI.h"
#include "menus/SelectLevelUI.h"
#include "menus/SettingUI.h"
#include "menus/ShopUI.h"
#include "menus/SignInUI.h"
#include "menus/SigninItem.h"
#include "menus/SkillBar.h"
#include "menus/SkillCellUI.h"
#include "menus/SkillUI.h"
#include "menus/StatisticUI.h"
#include "menus/VideoAdRewardMgr.h"
#include "menus/VideoAdRewardUI.h"
#include "menus/debug/DebugAtlasName.h"
#include "menus/debug/TestCameraImg.h"
#include "menus/debug/TestInputTouches.h"
#include "menus/debug/TestMultiWrap.h"
#include "menus/debug/TestTweenAnim.h"
#include "menus/fitting/AdjustSubPanel.h"
#include "menus/fitting/AdjustSubPanelWithScrollView.h"
#include "menus/fitting/CircleAdjust.h"
#include "menus/fitting/GUITextureScale.h"
#include "menus/fitting/MyWidgetScale.h"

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
    TestCameraImg::Register();
    TestInputTouches::Register();
    TestMultiWrap::Register();
    TestTweenAnim::Register();
    DebugAtlasName::Register();
}
