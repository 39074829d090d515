// The minimap of a shipped story level as it is played: the level's groups are built and each of
// their NPCs shows as a dot on the map, gone once it dies.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/maps/SmallMap.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

class MiniMapInPlayTest : public GameTest {
  protected:
    // Collects dots from the map's own children instead of from the NPCs, which gives the test a
    // second, independent count. Only direct children with an enabled sprite are taken. A missing
    // map yields an empty list, the same as a map showing no dots.
    static std::vector<engine::UISprite*> ShownDots() {
        std::vector<engine::UISprite*> dots;
        engine::GameObject* map = Find("UIRoot/ControlUI(Clone)/SmallMapPanel/MapWidget");
        if (!map) return dots;
        for (engine::Transform* child : map->transform()->children())
            if (child->gameObject()->name() == "NPCBlip")
                if (auto* dot = child->gameObject()->GetComponent<engine::UISprite>(); dot && dot->enabled())
                    dots.push_back(dot);
        return dots;
    }
};

TEST_F(MiniMapInPlayTest, TheFirstLevelsGuardsShowAsDotsUntilTheyDie) {
    // The tutorial flag, the mode and the level object are set before the scene loads, so they are
    // in place when its objects start. Level numbers count from zero here, so 0 is the first
    // level.
    GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 1;
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    LoadScene("DormitoryScene");
    Frames(3);
    GameMgr* level = GameMgr::GetInstance();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->m_listNPC.empty()) << "the step's groups are built";
    std::vector<AIController*> npcs;
    // Names that resolve to no NPC are passed over; the check below makes sure some are left.
    for (const std::string& name : level->m_listNPC)
        if (AIController* npc = level->GetNPCByName(name)) npcs.push_back(npc);
    ASSERT_FALSE(npcs.empty());
    int onFloor = 0;
    // Each NPC must own a dot, but only enabled ones are counted, since an NPC on another floor
    // keeps its dot switched off.
    for (AIController* npc : npcs) {
        ASSERT_NE(npc->m_spriteBlip.Get(), nullptr) << npc->gameObject()->name() << " has no dot";
        onFloor += npc->m_spriteBlip->enabled() ? 1 : 0;
    }
    EXPECT_GT(onFloor, 0);
    // Equality catches both a dot missing from the map and a stray one that belongs to no listed
    // NPC.
    EXPECT_EQ(static_cast<int>(ShownDots().size()), onFloor);

    // A guard that can be hit, its dot shown.
    AIController* guard = nullptr;
    // The loop runs on without a break, so the last NPC that fits is the one hit.
    for (AIController* npc : npcs)
        if (npc->Camp() != EuCamp::eu_no_hitted && npc->m_spriteBlip->enabled()) guard = npc;
    ASSERT_NE(guard, nullptr);
    guard->GetHit(EuHitWay::eu_barehand, 100000);
    Frames(2);
    ASSERT_FALSE(guard->IsAlive());
    EXPECT_FALSE(guard->m_spriteBlip->enabled()) << "a dead NPC's dot goes";
    // Exactly one dot fewer, so the other NPCs' dots must survive the guard's death.
    EXPECT_EQ(static_cast<int>(ShownDots().size()), onFloor - 1);
}

// A new task point lays the ground guide arrows only in the second story level's map lessons and
// in the sixth level; elsewhere the map's flag moves alone.
TEST_F(MiniMapInPlayTest, ANewTaskPointLaysTheGuideLineOnlyWhereTheLevelTeachesIt) {
    using Step = GuideProgressMgr::EuGudie;
    // The level is counted from one here and reduced by one when the level object is made. The
    // second level appears with steps that lay the line and steps that don't, so the level alone
    // does not decide; the first level with the minimap step shows that the step alone does not
    // either.
    struct Case {
        int level;
        Step step;
        bool line;
    } cases[] = {
        {2, Step::eu_minimap_control_ui, true},
        {2, Step::eu_to_open_door_control_ui, true},
        {2, Step::eu_melee_attack_control_ui, false},
        {2, Step::eu_back_selectedlevel_ui, false},
        {6, Step::eu_end, true},
        {1, Step::eu_minimap_control_ui, false},
    };
    ASSERT_TRUE(engine::Prefs::Open(UseDataFolder() / "prefs.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " step " << static_cast<int>(c.step));
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
        // Reloaded for each case, so arrows laid in an earlier one cannot be counted in the next.
        LoadScene("cj_zouLang01");
        engine::GameObject::Create("Player")->transform()->SetPosition({0, 0, 0});
        UIMgr::GetInstance()->ActiveControlUI();
        Frames(2);
        // The scene starts in survive mode, and the story level and step go in only after two
        // frames. They must be set before UpdateStepPointPos, whose result depends on them.
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(c.level - 1);
        GuideProgressMgr::GetInstance()->SetCurGuide(c.step);
        ASSERT_NE(SmallMap::GetInstance(), nullptr);
        SmallMap::GetInstance()->UpdateStepPointPos({0, 0, 7}, EuStepTaskType::eu_reach_point);
        // No frame passes between the call and this search, so the arrows have to be laid within
        // the call itself.
        std::vector<engine::Vector3> arrows;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == "GuideArrow(Clone)") arrows.push_back(t->position());
        if (!c.line) {
            EXPECT_TRUE(arrows.empty());
            continue;
        }
        // 7 m: two arrows, 3 m apart from the player towards the point.
        ASSERT_EQ(arrows.size(), 2u);
        // The sum does not depend on the order in which the search returns the arrows: with the
        // player at the origin, z 0 and z 3 add up to 3.
        EXPECT_NEAR(arrows[0].z + arrows[1].z, 3, 1e-4f);
    }
}
