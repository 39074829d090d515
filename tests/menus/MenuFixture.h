#pragma once
// The menu scene as the game opens it on a chosen first screen, with a data folder of the test's own,
// fresh process-wide menu statics and helpers that read screens and widgets by path.
#include <string>

#include "engine/core/Probes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/stores/GameDataStatics.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "menus/fitting/MyWidgetScale.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "support/GameFixture.h"

class GameDataMgr;

class MenuTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        UseDataFolder();
    }

    // Loads the menu scene on its first screen and lets the slide-in finish.
    void EnterMenu(EuUIType firstScreen = EuUIType::eu_first_ui) {
        GameDataStatics::g_euInitShowUI = firstScreen;
        LoadScene("UIScene");
        Seconds(0.5f);
    }
    static GameDataMgr* Store();
    static UIMgr* Mgr();
    static std::string Top() { return engine::Probes::Read("top_screen").value_or("no probe"); }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* lab = go ? go->GetComponent<engine::UILabel>() : nullptr;
        return lab ? lab->text() : "no label";
    }
    static engine::UISprite* Sprite(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<engine::UISprite>() : nullptr;
    }
    static float LocalX(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go ? go->transform()->localPosition().x : -99999.0f;
    }

    static constexpr const char* FIRST = "UIRoot/FirstUIPanel(Clone)";
    static constexpr const char* SELECT = "UIRoot/SelectLevelUIPanel(Clone)";
    static constexpr const char* SHOP = "UIRoot/ShopPanel(Clone)";
};
