#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "hud/maps/UIRadar.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

// A radar over a level: the player at the origin facing +z and three listed NPCs with dots.
class UIRadarTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
        player = engine::GameObject::Create("Player")->transform();
        Frame();
    }
    AIController* NPC(const char* name, engine::Vector3 at, bool withDot = true) {
        auto* npc = engine::GameObject::Create(name)->AddComponent<AIController>();
        npc->transform()->SetPosition(at);
        if (withDot)
            npc->SetBlip(engine::UITools::AddWidget<engine::UISprite>(engine::GameObject::Create("Dots")));
        level->m_listNPC.push_back(name);
        return npc;
    }
    GameMgr* level = nullptr;
    engine::Transform* player = nullptr;
};

// A dot stands at its bearing from the player's facing, scaled by distance over the scan range and
// held inside the radar's half size.
TEST_F(UIRadarTest, DotsStandAtTheirBearingWithinTheRadar) {
    UIRadar radar(nullptr);
    struct Case {
        engine::Vector3 npc;
        float facing;
        engine::Vector3 dot;
    } cases[] = {{{0, 0, 10}, 0, {0, 25, 0}},
                 {{10, 0, 0}, 0, {25, 0, 0}},
                 {{10, 0, 0}, 90, {0, 25, 0}},
                 {{0, 0, -40}, 0, {0, -50, 0}}};
    for (const Case& c : cases) {
        player->SetEulerAngles({0, c.facing, 0});
        const engine::Vector3 dot = radar.DrawBlip({0, 0, 0}, c.npc, c.npc.magnitude());
        EXPECT_NEAR(dot.x, c.dot.x, 1e-3) << c.npc.x << "," << c.npc.z << " facing " << c.facing;
        EXPECT_NEAR(dot.y, c.dot.y, 1e-3) << c.npc.x << "," << c.npc.z << " facing " << c.facing;
    }
}

// NPCs beyond the scan range have their dots hidden, and the dots follow their NPCs frame by frame;
// the walk ends at the first listed NPC without a dot, so the dots listed after it stay as they were.
TEST_F(UIRadarTest, FarNPCsHideAndTheWalkEndsAtTheFirstNPCWithoutADot) {
    AIController* near = NPC("RadarNear", {0, 0, 5});
    AIController* far = NPC("RadarFar", {0, 0, 25});
    UIRadar radar(nullptr);
    radar.Update();
    Frame();
    EXPECT_TRUE(near->m_spriteBlip->enabled());
    EXPECT_NEAR(near->m_spriteBlip->transform()->localPosition().y, 12.5f, 1e-3);
    EXPECT_FALSE(far->m_spriteBlip->enabled());

    // It walks off beyond the scan range and comes back: its dot follows each frame.
    near->transform()->SetPosition({30, 0, 0});
    Frame();
    radar.Update();
    EXPECT_FALSE(near->m_spriteBlip->enabled());
    near->transform()->SetPosition({0, 0, -10});
    Frame();
    radar.Update();
    EXPECT_TRUE(near->m_spriteBlip->enabled());
    EXPECT_NEAR(near->m_spriteBlip->transform()->localPosition().y, -25, 1e-3);

    NPC("RadarNoDot", {0, 0, 2}, false);
    AIController* after = NPC("RadarAfter", {3, 0, 0});
    after->m_spriteBlip->SetEnabled(false);
    after->m_spriteBlip->transform()->SetLocalPosition({-40, 40, 0});
    far->transform()->SetPosition({0, 0, 10});
    Frame();
    radar.Update();
    EXPECT_TRUE(far->m_spriteBlip->enabled()) << "listed before the NPC without a dot";
    EXPECT_NEAR(far->m_spriteBlip->transform()->localPosition().y, 25, 1e-3);
    EXPECT_FALSE(after->m_spriteBlip->enabled()) << "listed after the NPC without a dot";
    EXPECT_NEAR(after->m_spriteBlip->transform()->localPosition().x, -40, 1e-3);
}
