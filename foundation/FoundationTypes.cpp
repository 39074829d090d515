/*
 * Fills the engine's type registry for the foundation layer and names the game's scenes in build
 * order. RegisterFoundationTypes holds no state of its own: it calls the static Register of one
 * class after another, so the sequence of calls is all it decides. GameSceneList builds a fresh
 * vector on every call, in which a name's position is its build index.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/authoring/RecordCharacterData.h"
#include "foundation/authoring/SaveCharacterData.h"
#include "foundation/authoring/SaveEscortModeData.h"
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

// RegisterGameTypes runs this before the character, NPC, level, HUD and menu types, so those can
// build on the types registered here. A new type whose base is also in this list belongs below
// that base.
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
    RecordCharacterData::Register();
    SaveCharacterData::Register();
    SaveEscortModeData::Register();
}

// Inserting or moving a name shifts the index of every scene after it: "SplashScene" is 0,
// UI_SCENE 1, LOADING_SCENE 2, DORMITORY_SCENE 3, and the hallways run from 9 to 13. Append at the
// end to keep the existing indices.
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
