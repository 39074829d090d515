#pragma once
// A level scene ready to end: a UI root, the in-level manager running, the screen manager, and
// progress saved in a folder of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/ScriptHooks.h"
#include "foundation/flow/EuScene.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "support/GameFixture.h"

class GameDataMgr;

class EndScreenTest : public LevelManagersTest {
  protected:
    void SetUp() override;
    static GameDataMgr* Data();
    // Story level `id` in play, the tutorial closed as the main menu closes it.
    void PlayStory(int id);
    void FinishTutorial();
    // A survival run at evil value `evil`.
    void PlaySurvival(int evil);
    // Two taps before any frame runs, as a quick double touch would give them.
    static void TapBoth(const std::string& first, const std::string& second) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(first), engine::PointerAction::Tap, {}, &why)) << why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(second), engine::PointerAction::Tap, {}, &why)) << why;
        Frames(2);
    }
    static int PrefInt(const std::string& key) { return engine::Prefs::GetInt(key, 0); }
};
