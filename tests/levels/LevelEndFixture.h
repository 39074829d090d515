#pragma once
// A story level played to its end in the dormitory on fixture files: the screens as a finger finds
// them, the clock's last second, the player's death and the end screens' ways out.
#include <string>

#include "characters/player/PlayerMgr.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/LevelDataFixture.h"
#include "levels/NormalModeLevel.h"
#include "menus/levelselect/SelectLevelUI.h"

class LevelEndTest : public LevelDataTest {
  protected:
    // A fresh player with every lesson seen, the failed screen's too, and `goldBars` for revives.
    void NewPlayer(int goldBars) {
        engine::Prefs::Close();  // the last case's save in flight lands before its folder goes
        UseSavedProgress();
        GameDataMgr::ResetInstance();
        TeachEveryControl();
        GuideProgressMgr::GetInstance()->SaveFailedGuideProgress();
        GameDataMgr::GetInstance()->SetGoldBar(goldBars);
    }

    // Story level 1 in the dormitory, from the display file `display`.
    void StartLevel(const std::string& display) {
        LevelFile("Level_display_1_1_1", display);
        engine::Resources::ClearCache();
        SelectLevelUI::g_iCurSelectedLevelId = 1;
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        EnterLevelScene("DormitoryScene");
    }

    static UIMgr* Screens() { return UIMgr::GetInstance(); }
    static EuUIType Top() { return Screens() ? Screens()->m_euTopUI : EuUIType::eu_default; }
    static NormalModeLevel* Level() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static bool Active(EuUIType type) {
        engine::GameObject* go = Screens() ? Screens()->GetUIInstance(type) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string HudAction() { return engine::Probes::Read("hud_action").value_or(""); }
    static bool LevelRunning() {
        GameMgr* mgr = GameMgr::GetInstance();
        return mgr && mgr->m_euGameState == EuGameState::eu_running && !LoadingUI::IsShown();
    }
    // Frames until the condition holds; false after `seconds`.
    template <typename F>
    static bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
        return done();
    }
    static engine::GameObject* ChildIn(engine::Component* c, const std::string& path) {
        engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        if (c && !t) t = c->transform()->FindDeep(path);
        return t ? t->gameObject() : nullptr;
    }
    static std::string ClockText() {
        engine::GameObject* go = ChildIn(ControlUI::GetInstance(), "LabelLeftTime");
        engine::UILabel* lab = go ? go->GetComponent<engine::UILabel>() : nullptr;
        return lab ? lab->text() : "";
    }
    // Right after the display's clock ticks: its next tick comes a second later.
    static void AfterAClockTick() {
        const std::string shown = ClockText();
        ASSERT_TRUE(Until([&] { return ClockText() != shown; }, 1.5f));
    }

    // Ends the level's clock at the display's next tick, as in the clock's last second.
    static void RunTheClockOut() { Level()->m_fLeftTime = 0.5f; }
    static void Kill() { PlayerMgr::GetInstance()->GetHit(EuHitWay::eu_barehand, 1e9f); }
    // The success screen answers: a loot card taken, its Quit leaves for the level selection.
    void TakeACardAndQuit() {
        Tap("UIRoot/SuccessPanel(Clone)/BoxCardItem(Clone)");
        Seconds(2);
        Tap("UIRoot/SuccessPanel(Clone)/SpriteBtnQuit");
        EXPECT_TRUE(Until([] { return Top() == EuUIType::eu_select_level_ui; }, 8));
    }
};
