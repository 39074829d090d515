#pragma once
// The heads-up display over a running level, as its tests share it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "support/GameFixture.h"

// A running level with the shipped display on top and the tutorial behind the player, who has been
// taught every control (an untaught button stays hidden and a tap on it reaches nothing).
class ControlUITest : public LevelManagersTest {
  protected:
    // The store as the level finds it, before the display is made.
    virtual void Prepare() {}

    static constexpr const char* kHud = "UIRoot/ControlUI(Clone)";

    void SetUp() override {
        LevelManagersTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseSavedProgress());
        TeachEveryControl();
        GuideProgressMgr::GetInstance()->m_iShiftAttackTypeGuide = 1;
        Prepare();
        MakeLevelManagers();
        mgr->ActiveControlUI();
        Frame();
        hud = ControlUI::GetInstance();
        ASSERT_NE(hud, nullptr);
    }
    static std::string Path(const std::string& child) { return std::string(kHud) + "/" + child; }
    // The shades sit inside their buttons; a missing one reads as -1 rather than crashing the run.
    float Fill(const std::string& shade) const {
        engine::Transform* t = hud->transform()->FindDeep(shade);
        auto* sprite = t ? t->gameObject()->GetComponent<engine::UISprite>() : nullptr;
        return sprite ? sprite->fillAmount() : -1;
    }
    static void Pointer(const std::string& child, engine::PointerAction action) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(Path(child)), action, {}, &why)) << why;
    }

  public:
    using LevelManagersTest::level;
    using LevelManagersTest::mgr;
    ControlUI* hud = nullptr;
};
