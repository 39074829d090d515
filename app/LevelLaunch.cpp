#include "app/LevelLaunch.h"

#include <memory>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "levels/level/BaseLevel.h"
#include "menus/levelselect/SelectLevelUI.h"

namespace cellblock {
namespace {

// The survival layout's chapter and level, as the main menu reads it.
constexpr int kSurviveChapter = 0;
constexpr int kSurviveLevel = 1;

// The menu scene is up and its loading screen has handed over to a menu screen.
bool StartUpRoadPassed() {
    if (engine::SceneManager::activeScene()->name() != CommonData::UI_SCENE) return false;
    UIMgr* ui = UIMgr::GetInstance();
    return ui && ui->m_euTopUI != EuUIType::eu_default && ui->m_euTopUI != EuUIType::eu_loading_ui;
}

void EnterLevel(int level, bool survival) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (survival) {
        engine::Log::Info("entering a survival run");
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
        data->ReadSurviveModeData(kSurviveChapter, kSurviveLevel);
        ShiftScene::EntryScene(data->m_oSurviveModeLevel->GetSceneType());
        return;
    }
    engine::Log::Info("entering story level " + std::to_string(level));
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    SelectLevelUI::g_iCurSelectedLevelId = level;
    data->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(level - 1);
    ShiftScene::EntryScene(data->m_oNormalModeLevel->GetSceneType());
}

}  // namespace

bool CheckLevelFiles(const Options& o, std::string* error) {
    if (o.level <= 0 && !o.survival) return true;
    const auto ask = [&o](bool aloud) {
        return o.survival ? BaseLevel::WhyUnplayable(kSurviveChapter, kSurviveLevel, aloud)
                          : NormalModeLevel::WhyUnplayable(o.level, aloud);
    };
    // Asked quietly, as the launch tells of each record it skips; a refused level has no launch to tell
    // of them, so it is asked again aloud.
    std::string why = ask(false);
    if (why.empty()) return true;
    why = ask(true);
    *error =
        (o.survival ? std::string("the survival run") : "story level " + std::to_string(o.level)) + " " + why;
    return false;
}

void InstallLevelLaunch(const Options& o) {
    if (o.level <= 0 && !o.survival) return;
    auto hook = std::make_shared<int>(0);
    const int level = o.level;
    const bool survival = o.survival;
    // In a frame's input, where a tap on the level's card would enter it.
    *hook = engine::Engine::AddHook(engine::FramePhase::Input, [hook, level, survival] {
        if (*hook == 0 || !StartUpRoadPassed()) return;
        engine::Engine::RemoveHook(*hook);
        *hook = 0;
        EnterLevel(level, survival);
    });
}

}  // namespace cellblock
