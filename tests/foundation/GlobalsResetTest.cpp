// A global changed in one engine's life reads its start value once the engine is reset.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Globals.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/services/AdsSimulation.h"
#include "foundation/common/CommonData.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "menus/fitting/MyWidgetScale.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "support/GameFixture.h"

namespace {

// One row of the reset table: a way to move a global off its start value, and a test for whether
// it is back there. The name is used only in failure messages.
struct Global {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

// Seeds the generator with its default seed, takes one number and puts the saved state back, so
// that working out the expected value leaves the random sequence of the caller undisturbed.
uint32_t FirstDrawOfAFreshProcess() {
    const engine::Random::State saved = engine::Random::GetState();
    engine::Random::InitState(engine::Random::kDefaultSeed);
    const uint32_t first = engine::Random::NextU32();
    engine::Random::SetState(saved);
    return first;
}

class GlobalsResetTest : public GameTest {};

TEST_F(GlobalsResetTest, EachGlobalReadsItsStartValueAfterTheEngineIsReset) {
    // Worked out before any row runs and captured by value, so the random row compares against a
    // fixed number.
    const uint32_t firstDraw = FirstDrawOfAFreshProcess();
    // The expected values are those the engine reset restores, not those the fixture sets up: the
    // fixture sets an ads delay of one millisecond, for example, while the row asks for the
    // default delay. The check of the random row draws a number and so moves the generator on,
    // which means it can hold only on the first draw after a reset.
    const Global globals[] = {
        {"time scale", [] { engine::Time::SetTimeScale(0.25f); },
         [] { return engine::Time::timeScale() == 1; }},
        {"frame count", [] { engine::Engine::StepFrames(3); },
         [] { return engine::Time::frameCount() == 0; }},
        {"screen size", [] { engine::Screen::SetSize(320, 200); },
         [] { return engine::Screen::width() == 1280 && engine::Screen::height() == 768; }},
        {"random source", [] { engine::Random::InitState(99); },
         [firstDraw] { return engine::Random::NextU32() == firstDraw; }},
        {"resource root", [] { engine::Resources::SetRoot("elsewhere"); },
         [] { return engine::Resources::Root() == "resources"; }},
        {"ads delay", [] { engine::AdsSimulation::SetDelay(std::chrono::milliseconds(70)); },
         [] { return engine::AdsSimulation::delay() == engine::AdsSimulation::kDefaultDelay; }},
        {"data path", [] { engine::Application::SetPersistentDataPath("/tmp/x"); },
         [] { return engine::Application::persistentDataPath().empty(); }},
        {"device memory", [] { engine::SystemInfo::SetMemory(1, 2); },
         [] { return engine::SystemInfo::graphicsMemorySize() == 2048; }},
        {"current scene", [] { GameMgr::g_euCurScene = EuScene::eu_outdoor; },
         [] { return GameMgr::g_euCurScene == EuScene::eu_default; }},
        {"first menu screen", [] { GameDataMgr::g_euInitShowUI = EuUIType::eu_first_ui; },
         [] { return GameDataMgr::g_euInitShowUI == EuUIType::eu_loading_ui; }},
        {"level mode", [] { GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level; },
         [] { return GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level; }},
        {"progress store", [] { GameDataMgr::GetInstance(); },
         [] { return GameDataMgr::PeekInstance() == nullptr; }},
        {"loading bar", [] { LoadingUI::g_bShowLoadingBar = false; },
         [] { return LoadingUI::g_bShowLoadingBar; }},
        {"UI root", [] { UIMgr::g_objUIRoot = engine::GameObject::Create("UIRoot"); },
         [] { return UIMgr::g_objUIRoot.Id() == engine::SlotId{}; }},
        {"selected level", [] { SelectLevelUI::g_iCurSelectedLevelId = 12; },
         [] { return SelectLevelUI::g_iCurSelectedLevelId == 1; }},
        {"widget scale", [] { MyWidgetScale::g_fAdaptedX = 3; },
         [] { return MyWidgetScale::g_fAdaptedX == 0; }},
        {"critical damage", [] { CommonData::INIT_CRITICAL_DAMAGE = 0.5f; },
         [] { return CommonData::INIT_CRITICAL_DAMAGE == 0.1f; }},
        {"ad ready", [] { Platform::g_bAdIsReady = true; }, [] { return !Platform::g_bAdIsReady; }},
    };
    // Each change is checked right after it is made. Without this, a row whose change had no
    // effect would pass after the reset and prove nothing.
    for (const Global& g : globals) {
        g.change();
        ASSERT_FALSE(g.atStart()) << g.name << " did not change";
    }
    // A single reset has to restore all rows together, after their changes have piled up in the
    // same engine life.
    engine::Engine::Reset();
    for (const Global& g : globals) EXPECT_TRUE(g.atStart()) << g.name;
}

TEST_F(GlobalsResetTest, ARegistrationResetsItsGlobalAtEachTeardown) {
    // The counter is static because the registration refers to it beyond this test: a local
    // variable would leave later resets writing to a dead object.
    static int counter = 5;
    // Built while the counter still holds 5, which becomes the value that each reset puts back.
    static const engine::ResetWithEngine registration{counter};
    const size_t registered = engine::Globals::Count();
    // Two rounds are needed: one alone would also pass if the registration were used up by the
    // first reset.
    for (int life = 0; life < 2; ++life) {
        counter = 9;
        engine::Engine::Reset();
        EXPECT_EQ(counter, 5);
    }
    // The count was taken after registering, so an equal number shows that the resets neither drop
    // registrations nor add them again.
    EXPECT_EQ(engine::Globals::Count(), registered);
}

}  // namespace
