#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/UIMgr.h"
#include "hud/maps/SmallMap.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

// A level scene with the player and the display, whose minimap follows the player.
class SmallMapTest : public GameTest {
  protected:
    static constexpr const char* kMap = "UIRoot/ControlUI(Clone)/SmallMapPanel";

    void Enter(const std::string& scene, engine::Vector3 playerAt) {
        LoadScene(scene);
        player = engine::GameObject::Create("Player")->transform();
        player->SetPosition(playerAt);
        UIMgr::GetInstance()->ActiveControlUI();
        Frames(2);
    }
    static engine::Transform* Part(const std::string& path) {
        return Find(std::string(kMap) + "/" + path)->transform();
    }
    static engine::Vector3 MapAt() { return Part("MapWidget")->localPosition(); }
    static engine::Vector3 ArrowAt() { return Part("SpritePlayer")->localPosition(); }
    static engine::UITexture* Picture() {
        return Part("MapWidget/TextureMap")->gameObject()->GetComponent<engine::UITexture>();
    }
    static engine::UISprite* Flag() {
        return Part("MapWidget/SpriteTaskStepPoint")->gameObject()->GetComponent<engine::UISprite>();
    }
    static engine::UISprite* Ring() {
        return Part("MapWidget/SpriteTaskStepPoint/SpriteCircle")
            ->gameObject()
            ->GetComponent<engine::UISprite>();
    }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-3) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    }

    engine::Transform* player = nullptr;
};

TEST_F(SmallMapTest, TheMapScrollsUnderTheArrowUntilItsEdges) {
    struct Case {
        const char* scene;
        engine::Vector3 player;
        engine::Vector3 map;
        engine::Vector3 arrow;
        const char* why;
    };
    // Map x = world x / x scale + x offset, map y = world z / y scale + y offset; the map sits at minus that
    // and stops where the view reaches the picture's edge: the dormitory's picture is 223 wide, so the
    // map goes (223 - 112) / 2 either way; pictures lower than the view do not scroll up or down.
    for (Case c :
         {Case{"DormitoryScene", {5, 0, 0}, {-(5 / 0.18f + 6), 0, 0}, {0, 0, 0}, "inside the range"},
          Case{"DormitoryScene",
               {20, 0, 0},
               {-55.5f, 0, 0},
               {20 / 0.18f + 6 - 55.5f, 0, 0},
               "past the east edge"},
          Case{"WareHouseScene", {0, 0, 2.7f}, {0, 0, 0}, {0, 2.7f / 0.27f - 2, 0}, "no vertical scroll"},
          Case{"AntechamberScene",
               {12, 0, 4},
               {-37.5f, 0, 0},
               {12 / 0.25f - 37.5f, 4 / 0.25f, 0},
               "past both edges"}}) {
        Enter(c.scene, c.player);
        ExpectNear(MapAt(), c.map, std::string(c.scene) + ": " + c.why);
        ExpectNear(ArrowAt(), c.arrow, std::string(c.scene) + ": " + c.why);
    }
}

TEST_F(SmallMapTest, TheArrowTurnsWithThePlayer) {
    Enter("WareHouseScene", {});
    for (float heading : {90.0f, 200.0f, 90.0f}) {
        player->SetEulerAngles({0, heading, 0});
        Frame();
        EXPECT_NEAR(Part("SpritePlayer")->localEulerAngles().z, 360 - heading, 1e-3) << heading;
    }
}

TEST_F(SmallMapTest, TheDormitoryPictureSwitchesFloorsAboveThreeMetres) {
    Enter("DormitoryScene", {});
    EXPECT_EQ(Picture()->texturePath(), "Texture/miniMap/SuShe_DiTu");
    EXPECT_EQ(Picture()->width(), 223) << "744 x 0.3";
    EXPECT_EQ(Picture()->height(), 105);
    player->SetPosition({0, 3, 0});
    Frame();
    EXPECT_EQ(Picture()->texturePath(), "Texture/miniMap/SuShe_DiTu");
    player->SetPosition({0, 3.2f, 0});
    Frame();
    EXPECT_EQ(Picture()->texturePath(), "Texture/miniMap/SuShe_DiTu_2");
    EXPECT_EQ(Picture()->width(), 188);
    // Upstairs the second floor's scale projects the player.
    player->SetPosition({5, 3.2f, 0});
    Frame();
    EXPECT_NEAR(MapAt().x, -(5 / 0.2f + 10), 1e-3);
    player->SetPosition({0, 1, 0});
    Frame();
    EXPECT_EQ(Picture()->texturePath(), "Texture/miniMap/SuShe_DiTu");
}

TEST_F(SmallMapTest, TheDestinationShowsByTaskKindAndStaysAtTheViewsEdge) {
    Enter("cj_zouLang01", {});
    EXPECT_FALSE(Flag()->enabled());
    EXPECT_FALSE(Ring()->enabled());
    struct Case {
        EuStepTaskType type;
        const char* flag;
        const char* ring;
    };
    for (Case c : {Case{EuStepTaskType::eu_reach_point, "tiShiDian", "tiShiDianQuan"},
                   Case{EuStepTaskType::eu_open_door_by_small_game, "tiShiDian", "tiShiDianQuan"},
                   Case{EuStepTaskType::eu_kill_groupai, "jingJieDian", "jingJieDianQuan"},
                   Case{EuStepTaskType::eu_chat_with_npc, "duiHua", "duiHuanQuan"}}) {
        SmallMap::GetInstance()->UpdateStepPointPos({1, 0, 0}, c.type);
        EXPECT_TRUE(Flag()->enabled());
        EXPECT_TRUE(Ring()->enabled());
        EXPECT_EQ(Flag()->spriteName(), c.flag);
        EXPECT_EQ(Ring()->spriteName(), c.ring);
    }
    EXPECT_EQ(SmallMap::GetInstance()->GetStepPoint(), engine::Vector3(1, 0, 0));
    Frame();
    // 1 m east is 10 map units: inside the view.
    EXPECT_NEAR(Flag()->transform()->localPosition().x + MapAt().x, 10, 1e-3);

    // 100 map units east (10 m) shows at the view's east edge; south beyond the view at its south edge.
    SmallMap::GetInstance()->UpdateStepPointPos({10, 0, -20}, EuStepTaskType::eu_enter_door);
    Frame();
    EXPECT_NEAR(Flag()->transform()->localPosition().x + MapAt().x, 45, 1e-3);
    EXPECT_NEAR(Flag()->transform()->localPosition().y + MapAt().y, -45, 1e-3);
    // There its ring still shows whole inside the view.
    const engine::Vector4 view = Find(kMap)->GetComponent<engine::UIPanel>()->baseClipRegion();
    EXPECT_LE(45 + Ring()->width() / 2.0f, view.z / 2);
    EXPECT_LE(45 + Ring()->height() / 2.0f, view.w / 2);

    engine::LogCapture log;
    SmallMap::GetInstance()->UpdateStepPointPos({}, static_cast<EuStepTaskType>(99));
    EXPECT_TRUE(log.Contains("not deal task type"));
    EXPECT_TRUE(Flag()->enabled());
    EXPECT_EQ(Flag()->spriteName(), "");
}

TEST_F(SmallMapTest, WithoutARecordTheMinimapHides) {
    MakeUIRoot();
    engine::GameObject* map = engine::UITools::AddChild(Find("UIRoot"), "UI/SmallMapPanel");
    ASSERT_NE(map, nullptr);
    Frames(2);
    EXPECT_FALSE(map->activeSelf());
}

// NPCs of the player's floor get a dot by their camp at their map place; one a floor away has none
// shown; one listed after the minimap first ran gets its dot when first seen, a name the level no
// longer knows is passed over, and a name taken by another object moves to it.
TEST_F(SmallMapTest, NPCsShowAsDotsByCampOnThePlayersFloor) {
    auto npcAt = [](const char* name, engine::Vector3 at, EuCamp camp) {
        auto* npc = engine::GameObject::Create(name)->AddComponent<AIController>();
        npc->transform()->SetPosition(at);
        npc->Camp(camp);
        return npc;
    };
    LoadScene("DormitoryScene");
    AIController* guard = npcAt("MapGuard", {5, 0, 9}, EuCamp::eu_active_attack);
    AIController* friendUp = npcAt("MapFriend", {5, 3.5f, 9}, EuCamp::eu_no_hitted);
    GameMgr* level = GameMgr::GetInstance();
    ASSERT_NE(level, nullptr);
    level->m_listNPC = {"MapGuard", "MapFriend", "NoSuchNPC"};
    player = engine::GameObject::Create("Player")->transform();
    player->SetPosition({0, 0, 0});
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(2);

    engine::UISprite* dot = guard->m_spriteBlip.Get();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->spriteName(), "diRen_NPC");
    EXPECT_TRUE(dot->enabled());
    EXPECT_EQ(dot->transform()->parent(), Part("MapWidget"));
    ExpectNear(dot->transform()->localPosition(), {5 / 0.18f + 6, 9 / 0.18f, 0}, "the guard's place");
    ASSERT_NE(friendUp->m_spriteBlip.Get(), nullptr);
    EXPECT_EQ(friendUp->m_spriteBlip->spriteName(), "youFang_NPC");
    EXPECT_FALSE(friendUp->m_spriteBlip->enabled()) << "a floor up";

    AIController* late = npcAt("MapLate", {-3, 0, 2}, EuCamp::eu_no_active_attack);
    level->m_listNPC.push_back("MapLate");
    Frames(1);
    ASSERT_NE(late->m_spriteBlip.Get(), nullptr);
    EXPECT_EQ(late->m_spriteBlip->spriteName(), "zhongLi_NPC");
    EXPECT_TRUE(late->m_spriteBlip->enabled());

    // A name that comes to stand for another object (the body back in its pool, a new one under the
    // name) has its dot follow the new one.
    guard->gameObject()->SetActive(false);
    AIController* reborn = npcAt("MapGuard", {-5, 0, 4}, EuCamp::eu_active_attack);
    Frames(1);
    ASSERT_NE(reborn->m_spriteBlip.Get(), nullptr);
    ExpectNear(reborn->m_spriteBlip->transform()->localPosition(), {-5 / 0.18f + 6, 4 / 0.18f, 0},
               "the new guard's place");
}

// A listed name that finds no NPC for a while gets its dot on the frame an NPC comes to answer to it:
// one woken from inactive, one renamed to it. A name whose first bearer is no NPC shows none.
TEST_F(SmallMapTest, ANameWithoutAnNPCGetsItsDotOnceOneAnswersToIt) {
    auto npcAt = [](const char* name, engine::Vector3 at) {
        auto* npc = engine::GameObject::Create(name)->AddComponent<AIController>();
        npc->transform()->SetPosition(at);
        npc->Camp(EuCamp::eu_active_attack);
        return npc;
    };
    LoadScene("DormitoryScene");
    AIController* sleeper = npcAt("MapSleeper", {2, 0, 3});
    sleeper->gameObject()->SetActive(false);
    AIController* renamed = npcAt("MapOldName", {4, 0, 1});
    engine::GameObject::Create("MapDecoy");
    AIController* decoyed = npcAt("MapDecoy", {1, 0, 1});
    GameMgr* level = GameMgr::GetInstance();
    ASSERT_NE(level, nullptr);
    level->m_listNPC = {"MapSleeper", "MapNewName", "MapDecoy"};
    player = engine::GameObject::Create("Player")->transform();
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(3);
    EXPECT_EQ(sleeper->m_spriteBlip.Get(), nullptr);
    EXPECT_EQ(renamed->m_spriteBlip.Get(), nullptr);
    EXPECT_EQ(decoyed->m_spriteBlip.Get(), nullptr) << "the search finds the other object first";

    sleeper->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_NE(sleeper->m_spriteBlip.Get(), nullptr) << "woken";
    EXPECT_TRUE(sleeper->m_spriteBlip->enabled());
    EXPECT_EQ(renamed->m_spriteBlip.Get(), nullptr);

    renamed->gameObject()->SetName("MapNewName");
    Frames(1);
    ASSERT_NE(renamed->m_spriteBlip.Get(), nullptr) << "renamed";
    ExpectNear(renamed->m_spriteBlip->transform()->localPosition(), {4 / 0.18f + 6, 1 / 0.18f, 0},
               "the renamed NPC's place");
    EXPECT_EQ(decoyed->m_spriteBlip.Get(), nullptr);
}
