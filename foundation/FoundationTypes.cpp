#include "foundation/FoundationTypes.h"

#include "foundation/common/CommonData.h"
#include "foundation/dialog/DialogUI.h"
#include "foundation/dialog/TypewriterEffect.h"
#include "foundation/flow/SaveUIRoot.h"
#include "foundation/flow/Splash.h"
#include "foundation/flow/StartGame.h"
#include "foundation/flow/StartUpScene.h"
#include "foundation/flow/SyncLoadScene.h"
#include "foundation/pools/HPWidget.h"
#include "foundation/pools/ShowDamageValue.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/ClickCall.h"
#include "foundation/screens/HintPanel.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/PromptPropUI.h"
#include "foundation/screens/PromptUI.h"
#include "foundation/screens/ShiftScreenUI.h"
#include "foundation/screens/TransitionUI.h"
#include "foundation/screens/UILogic.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/ServiceTypes.h"
#include "hud/CharacterSessionUI.h"
#include "hud/ControlUI.h"
#include "hud/FailedUI.h"
#include "hud/LevelInfoUI.h"
#include "hud/MiniMapUI.h"
#include "hud/PauseUI.h"
#include "hud/ReviveUI.h"
#include "hud/SuccessUI.h"
#include "hud/TutorialUI.h"
#include "levels/BaseSmallGame.h"
#include "levels/ElectricalPasswordLock.h"
#include "levels/GameMgr.h"
#include "levels/GuessDataGame.h"
#include "levels/PuzzleGame.h"
#include "levels/RotateDataGame.h"
#include "levels/TrimThreadGame.h"
#include "levels/UnLockUI.h"
#include "menus/BuyUpgradeUI.h"
#include "menus/CreditsUI.h"
#include "menus/DisplayRolerUI.h"
#include "menus/EquipItemInfo.h"
#include "menus/EquipUI.h"
#include "menus/ExitUI.h"
#include "menus/FirstUI.h"
#include "menus/RateUI.h"
#include "menus/RewardUI.h"
#include "menus/SelectLevelUI.h"
#include "menus/SettingUI.h"
#include "menus/ShopUI.h"
#include "menus/SkillUI.h"
#include "menus/VideoAdRewardUI.h"

void RegisterFoundationTypes() {
    ServiceTypes::Register();
    UILogic::Register();
    BaseButton::Register();
    UIMgr::Register();
    LoadingUI::Register();
    TransitionUI::Register();
    ShiftScreenUI::Register();
    PromptUI::Register();
    PromptPropUI::Register();
    HintPanel::Register();
    DialogUI::Register();
    TypewriterEffect::Register();
    Splash::Register();
    StartGame::Register();
    StartUpScene::Register();
    SyncLoadScene::Register();
    SaveUIRoot::Register();
    ClickCall::Register();
    HPWidget::Register();
    ShowDamageValue::Register();

    // Stand-ins until their own issues build them.
    GameMgr::Register();
    BaseSmallGame::Register();
    PuzzleGame::Register();
    GuessDataGame::Register();
    ElectricalPasswordLock::Register();
    RotateDataGame::Register();
    TrimThreadGame::Register();
    UnLockUI::Register();
    ControlUI::Register();
    MiniMapUI::Register();
    PauseUI::Register();
    SuccessUI::Register();
    FailedUI::Register();
    LevelInfoUI::Register();
    ReviveUI::Register();
    TutorialUI::Register();
    CharacterSessionUI::Register();
    FirstUI::Register();
    ExitUI::Register();
    EquipUI::Register();
    EquipItemInfo::Register();
    BuyUpgradeUI::Register();
    SelectLevelUI::Register();
    SkillUI::Register();
    RewardUI::Register();
    ShopUI::Register();
    RateUI::Register();
    SettingUI::Register();
    CreditsUI::Register();
    VideoAdRewardUI::Register();
    DisplayRolerUI::Register();
}

std::vector<std::string> GameSceneList() {
    return {"SplashScene",
            std::string(CommonData::UI_SCENE),
            std::string(CommonData::LOADING_SCENE),
            std::string(CommonData::DORMITORY_SCENE),
            std::string(CommonData::OUTDOOR_SCENE),
            std::string(CommonData::WAREHOUSE_SCENE),
            std::string(CommonData::ANTECHAMBER_SCENE),
            std::string(CommonData::OFFICE_HALL),
            std::string(CommonData::ARCHIVES_SCENE),
            std::string(CommonData::HALLWAY_1),
            std::string(CommonData::HALLWAY_2),
            std::string(CommonData::HALLWAY_3),
            std::string(CommonData::HALLWAY_4),
            std::string(CommonData::HALLWAY_5)};
}
