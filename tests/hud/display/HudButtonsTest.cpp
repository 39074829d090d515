#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "characters/player/PlayerMgr.h"
#include "engine/ui/UILabel.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/HudFixture.h"
#include "support/PlayerOnFloor.h"

// The display over the shipped player standing on a floor.
class HudButtonsTest : public ControlUITest {
  protected:
    void Prepare() override {
        engine::GameObject* go = cellblock_test::MakePlayerOnFloor();
        player = go ? go->GetComponent<PlayerMgr>() : nullptr;
    }
    PlayerMgr* player = nullptr;
};

// Each button's cool-down comes from the player: a second tap inside it is refused, and during the
// sneak-kill lesson every button but the action does nothing at all.
TEST_F(HudButtonsTest, ButtonsCoolDownAndTheSneakKillLessonRefusesThem) {
    ASSERT_NE(player, nullptr);
    Frames(5);
    struct Case {
        const char* button;
        std::function<float()> cooling;  // above 0 while the button cools down
    };
    const Case cases[] = {
        {"BtnAttack", [this] { return Fill("AttackShadow"); }},
        {"BtnACC", [this] { return Fill("AccShadow"); }},
        {"BtnTool1", [this] { return hud->GetPropCDRemainTime(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(Path(c.button));
        const float first = c.cooling();
        EXPECT_GT(first, 0) << "the tap acted and cools down";
        Frames(3);
        Tap(Path(c.button));
        EXPECT_LT(c.cooling(), first) << "a tap inside the cool-down does not start it again";
        Seconds(2);  // the player's own move ends
    }
    Seconds(12);  // every cool-down over

    GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 0;
    GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie::eu_sneak_kill_control_ui);
    const bool walking = player->IsNormalMove();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " in the lesson");
        Tap(Path(c.button));
        EXPECT_LE(c.cooling(), 0);
    }
    Tap(Path("SpriteMoveType"));
    EXPECT_EQ(player->IsNormalMove(), walking);
    int runs = 0;
    hud->ActiveActionBtn(EuActionType::eu_act_sneak, [&] { ++runs; });
    Tap(Path("BtnAction"));
    EXPECT_EQ(runs, 1) << "only the action button works";
}

// A pick-up writes every prop count as the bare number; a use writes its own slot's count with "x".
TEST_F(HudButtonsTest, APickUpWritesBarePropCountsAndAUseWritesItsCountWithAnX) {
    ASSERT_NE(player, nullptr);
    Frames(5);
    GameDataMgr* data = GameDataMgr::GetInstance();
    player->PickProp(501, 2);  // grenades from the ground
    const int grenades = data->GetPropCount(EuProp::eu_grenade);
    const std::string medkits = std::to_string(data->GetPropCount(EuProp::eu_health_pack_1));
    ASSERT_GT(grenades, 1);
    auto text = [](const char* label) { return Find(Path(label))->GetComponent<engine::UILabel>()->text(); };
    EXPECT_EQ(text("BtnTool1/Label"), std::to_string(grenades));
    EXPECT_EQ(text("BtnTool2/Label"), medkits);
    Tap(Path("BtnTool1"));
    Seconds(1.5f);  // the throw leaves the hand
    ASSERT_EQ(data->GetPropCount(EuProp::eu_grenade), grenades - 1) << "the tap threw one";
    EXPECT_EQ(text("BtnTool1/Label"), "x" + std::to_string(grenades - 1));
    EXPECT_EQ(text("BtnTool2/Label"), medkits) << "the other slot keeps the pick-up's text";
}

// The world icon shows the offered action's sprite over a point ahead of the camera and goes with the
// button; the candidate marker stands one unit over the point it is given.
TEST_F(HudButtonsTest, WorldIconAndCandidateMarkerFollowTheWorld) {
    engine::GameObject* icon = Find(Path("SpriteInteractionOfNPC"));
    engine::GameObject* marker = Find(Path("SpriteTmpSelectedNPCFlag"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(marker, nullptr);
    hud->ActiveActionBtn(EuActionType::eu_act_sneak, [] {});
    hud->EnableInteractionImag({0, 1, 0}, EuActionType::eu_act_sneak);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->GetComponent<engine::UISprite>()->spriteName(), "Game_CiSha");
    const engine::Vector3 atFeet = icon->transform()->localPosition();
    hud->InactiveActionBtn();
    EXPECT_FALSE(icon->activeSelf());

    hud->UpdateTmpSelectedNPC(true, {0, 0, 0});
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(marker->transform()->localPosition().y, atFeet.y, 1e-3) << "one unit over the ground point";
    hud->UpdateTmpSelectedNPC(false, {0, 0, 0});
    EXPECT_FALSE(marker->activeSelf());
}

// The developers' operations: the weapon in use named on the weapon label, and the scene cycle.
TEST_F(HudButtonsTest, TheDebugOperationsNameTheWeaponInUseAndCycleTheScenes) {
    ASSERT_NE(player, nullptr);
    Frames(5);
    engine::GameObject* go = engine::GameObject::Create("LabelWeapon");
    auto* label = go->AddComponent<engine::UILabel>();
    hud->_labWeapon = label;
    hud->ShowWeaponFlag();
    EXPECT_EQ(label->text(), "bare");
    struct Case {
        int id;
        bool ranged;
        const char* shown;
    } cases[] = {{101, false, "knife"}, {102, false, "baton"}, {104, false, ""},
                 {201, true, "pistol"}, {210, true, "bow"},    {209, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.ranged)
            player->ShiftRangedWeapon(c.id, 0, 301, 1);
        else
            player->ShiftMeleeWeapon(c.id, 0);
        Frames(2);
        label->SetText("?");
        hud->ShowWeaponFlag();
        EXPECT_EQ(label->text(), c.shown);
    }
    const std::pair<const char*, const char*> cycle[] = {
        {"DormitoryScene", "OutdoorScene"},     {"OutdoorScene", "WareHouseScene"},
        {"WareHouseScene", "AntechamberScene"}, {"AntechamberScene", "OfficeHall"},
        {"OfficeHall", "DormitoryScene"},       {"ArchivesScene", "DormitoryScene"},
        {"MenuScene", "DormitoryScene"}};
    for (const auto& [loaded, next] : cycle) EXPECT_STREQ(ControlUI::NextSceneName(loaded), next) << loaded;
}
