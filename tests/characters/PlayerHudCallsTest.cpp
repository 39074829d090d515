// What the player tells the display: the squat icon kept through a roll from a squat, and the
// weapon-switch hint the first time a gun is picked up.
#include "PlayerFightFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "support/TutorialOverlay.h"

namespace {

using cellblock_test::TutorialHint;
using cellblock_test::TutorialOverlayOpen;

// Puts the fight fixture's player under a real display and checks what that display shows after
// the player rolls, gains a gun or switches weapon. Setup runs in order: the level and player, the
// saved progress, the UI root, then the display, whose instance is kept in hud. The tests act
// through the player, through taps or through the R key, and read the result back from sprite
// names, the tutorial overlay and the stored guide progress. Objects are looked up by path, so
// where a button hangs is part of what is checked.
class PlayerHudCallsTest : public PlayerFightTest {
  protected:
    static constexpr const char* kHud = "UIRoot/ControlUI(Clone)";
    static constexpr const char* kOverlay = cellblock_test::kTutorialOverlay;

    void SetUp() override {
        PlayerFightTest::SetUp();
        // A fatal failure inside a helper only leaves that helper, so the wrapper is what ends the
        // setup here too.
        ASSERT_NO_FATAL_FAILURE(UseSavedProgress());
        TeachEveryControl();
        MakeUIRoot();
        engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>()->ActiveControlUI();
        Frame();
        hud = ControlUI::GetInstance();
        ASSERT_NE(hud, nullptr);
    }
    // A missing icon object or sprite gives an empty name, so the comparison fails with a message
    // instead of a crash.
    std::string MoveIcon() const {
        engine::Transform* t = hud->transform()->FindDeep("SpriteMoveIcon");
        auto* sprite = t ? t->gameObject()->GetComponent<engine::UISprite>() : nullptr;
        return sprite ? sprite->spriteName() : "";
    }
    ControlUI* hud = nullptr;
};

TEST_F(PlayerHudCallsTest, ARollFromASquatKeepsTheSquatIcon) {
    struct Case {
        bool squat;
        const char* icon;
    } cases[] = {{true, "Game_QianXing"}, {false, "Game_XingZou"}};
    // The squat case goes first and toggles the squat off again at its end, so the standing case
    // starts upright.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squat ? "squatting" : "standing");
        if (c.squat) player->ChangeMoveType();
        Frame();
        if (c.squat) {
            ASSERT_EQ(State(), K::eu_squat);
        }
        ASSERT_TRUE(player->RollFront());
        Frame();
        EXPECT_EQ(State(), K::eu_rolling);
        EXPECT_EQ(MoveIcon(), c.icon);
        // The second look comes once the roll has had time to end, covering the change of state
        // out of it.
        Seconds(1);
        EXPECT_EQ(MoveIcon(), c.icon) << "after the roll";
        if (c.squat) player->ChangeMoveType();
        Frame();
    }
}

TEST_F(PlayerHudCallsTest, TheFirstPickedUpGunShowsTheWeaponSwitchHintOnce) {
    ASSERT_FALSE(GuideProgressMgr::GetInstance()->IsFinishedShiftAttackTypeGuide());
    hud->ActiveShiftAttackTypeGuide();
    EXPECT_FALSE(TutorialOverlayOpen()) << "bare hands only: nothing to switch to";

    player->ShiftRangedWeapon(205, 0, 303, 1);
    ASSERT_TRUE(TutorialOverlayOpen());
    EXPECT_EQ(TutorialHint(), "A gun found. Tap to switch your weapon.");
    EXPECT_TRUE(hud->IsShowGuide()) << "the NPCs wait while it shows";
    // While the hint shows, the switch button is found under the overlay. After the tap it is
    // expected under the display again, still enabled.
    engine::GameObject* lifted = Find(std::string(kOverlay) + "/BtnShiftAttack");
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->GetComponent<engine::UIWidget>()->enabled());

    Tap(std::string(kOverlay) + "/BtnShiftAttack");
    Frame();
    EXPECT_FALSE(TutorialOverlayOpen());
    EXPECT_FALSE(hud->IsShowGuide());
    EXPECT_NE(Find(std::string(kHud) + "/BtnShiftAttack"), nullptr) << "back on the display";
    EXPECT_TRUE(Find(std::string(kHud) + "/BtnShiftAttack")->GetComponent<engine::UIWidget>()->enabled());
    // Dropping the instance makes the next one start afresh, so the flag cannot pass merely by
    // being remembered in memory.
    GuideProgressMgr::ResetInstance();
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishedShiftAttackTypeGuide()) << "stored as seen";

    Seconds(1);
    player->ShiftRangedWeapon(205, 0, 303, 1);
    EXPECT_FALSE(TutorialOverlayOpen()) << "seen once, never again";
}

TEST_F(PlayerHudCallsTest, TheWeaponSwitchHintWaitsWhileAMainStepShows) {
    // The tutorial's sneak lesson holds the overlay; the gun's hint does not stack on it.
    hud->m_bShowGuide = true;
    player->ShiftRangedWeapon(205, 0, 303, 1);
    EXPECT_EQ(TutorialHint(), "");
    // The skipped hint must not count as seen.
    EXPECT_FALSE(GuideProgressMgr::GetInstance()->IsFinishedShiftAttackTypeGuide());
}

// R switches the weapon as the switch button does: once per release, not again within the button's
// half-second cool-down, never while the level is paused, and the attack button shows the new mode.
TEST_F(PlayerHudCallsTest, TheSwitchKeyGoesThroughTheSwitchButton) {
    // Taught in an earlier level: the next display shows the switch button from the start.
    GuideProgressMgr::GetInstance()->SaveShiftAttackTypeGuide();
    // Destroying the display leaves hud dangling, so it is fetched again once the new display is
    // up.
    engine::World::Get().DestroyImmediate(hud->gameObject());
    UIMgr::GetInstance()->ActiveControlUI();
    Frame();
    hud = ControlUI::GetInstance();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    player->ShiftRangedWeapon(205, 0, 303, 1);
    Frame();
    auto icon = [] {
        engine::Transform* t = Find(std::string(kHud) + "/BtnAttack/Sprite")->transform();
        return t->gameObject()->GetComponent<engine::UISprite>()->spriteName();
    };
    // The key is down for two frames, and one more frame runs after the release so that it can be
    // noticed.
    auto pressR = [] {
        engine::Input::SetKey(engine::KeyCode::R, true);
        Frames(2);
        engine::Input::SetKey(engine::KeyCode::R, false);
        Frame();
    };
    // The starting mode is remembered, not assumed. Of the four presses only the first and the
    // last switch, so the mode ends where it began.
    const EuAttackType before = player->m_euAttackType;
    pressR();
    EXPECT_NE(player->m_euAttackType, before);
    EXPECT_EQ(icon(),
              player->m_euAttackType == EuAttackType::eu_melee_attack ? "Game_QuanTou" : "Game_ZiDan");
    pressR();
    EXPECT_NE(player->m_euAttackType, before) << "within the button's cool-down";
    // Waiting out the cool-down first leaves the pause as the only reason for the next press to be
    // refused.
    Seconds(0.5f);
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_pause;
    pressR();
    EXPECT_NE(player->m_euAttackType, before) << "paused";
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_running;
    pressR();
    EXPECT_EQ(player->m_euAttackType, before);
    EXPECT_EQ(icon(), before == EuAttackType::eu_melee_attack ? "Game_QuanTou" : "Game_ZiDan");
}

}  // namespace
