/*
 * Runs the game frame by frame in a test scene and checks what the radar, the full map and the map
 * arrow do there. A test enters a scene through the fixture, which puts a player, a running level
 * and usually a hand-built radar in place; it then moves the player or taps the display, lets
 * frames pass and reads the results back. The radar's results are read from its follower's
 * position and from the picture on its plane. The fixture's pointers are shared by its helpers, so
 * Enter has to come before Picture or any use of the player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "foundation/screens/UIMgr.h"
#include "hud/maps/MiniMapUI.h"
#include "hud/maps/Radar.h"
#include "hud/maps/mapArrow.h"
#include "levels/GameMgr.h"
#include "support/GameFixture.h"

// A level scene with the player, a running level and the radar's follower and plane.
class MapTest : public GameTest {
  protected:
    // Builds the scene in a fixed order: level state, player, radar, then one frame, so the
    // radar's first frame already finds a running level and a placed player. Without the radar,
    // follower, plane and radar are not assigned, and Picture must not be called because it reads
    // through plane.
    void Enter(const std::string& scene, engine::Vector3 playerAt = {}, bool withRadar = true) {
        LoadScene(scene);
        level = GameMgr::GetInstance();
        // A scene that brings no level manager gets a bare one, since the next line and later
        // checks read through the pointer.
        if (!level) level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
        level->m_euGameState = EuGameState::eu_running;
        player = engine::GameObject::Create("Player")->transform();
        player->SetPosition(playerAt);
        // The scene's own radar gives way to one whose parts the test holds.
        if (engine::GameObject* shipped = engine::GameObject::Find("Radar"))
            engine::World::Get().DestroyImmediate(shipped);
        if (withRadar) {
            engine::GameObject* go = engine::GameObject::Create("Radar");
            follower = engine::GameObject::Create("RadarFollower")->transform();
            follower->SetParent(go->transform(), false);
            // World position (7, 7, 7) is a marker that no expected follower position uses, so a
            // follower that was never moved can be recognised.
            follower->SetPosition({7, 7, 7});
            plane = engine::GameObject::Create("MapPlane");
            plane->transform()->SetPosition({0, -230, 0});  // far below, as the scenes keep it
            plane->AddComponent<engine::MeshFilter>()->SetShape("plane");
            plane->AddComponent<engine::MeshRenderer>();
            radar = go->AddComponent<Radar>();
            // Both parts are handed over after the component is added but before the first Frame,
            // so they are in place by the time the frame runs.
            radar->_trsRadar = follower;
            radar->_objMap = plane;
        }
        Frame();
    }
    // Reads the picture's name through the plane's shared material. A missing material and a
    // missing texture give the same result, so a caller cannot tell the two apart.
    std::string Picture() const {
        auto material = plane->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        auto texture = material ? material->mainTexture() : nullptr;
        return texture ? texture->name() : "";
    }
    // The full map opened by a tap on the display's minimap, every lesson behind the player.
    engine::UITexture* OpenMap() {
        TeachEveryControl();
        // The display is created only when absent, so a test may call this helper twice and the
        // second call reuses the first display. A null result means that the tap produced no map
        // panel.
        if (!Find("UIRoot/ControlUI(Clone)")) UIMgr::GetInstance()->ActiveControlUI();
        Frame();
        Tap("UIRoot/ControlUI(Clone)/BtnMiniMap");
        engine::GameObject* map = Find("UIRoot/MiniMapPanel(Clone)/ScaleContainer/TextureMap");
        return map ? map->GetComponent<engine::UITexture>() : nullptr;
    }
    // A panel that was never created and one that exists but is inactive both count as closed.
    static bool MapOpen() {
        engine::GameObject* go = Find("UIRoot/MiniMapPanel(Clone)");
        return go && go->activeSelf();
    }

    // These point into the scene entered last. A test that enters several scenes in a loop must
    // read them afresh after each Enter.
    GameMgr* level = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* follower = nullptr;
    engine::GameObject* plane = nullptr;
    Radar* radar = nullptr;
};

TEST_F(MapTest, TheFollowerTracksThePlayerByTheScenesFactors) {
    struct Case {
        const char* scene;
        engine::Vector3 player;
        engine::Vector3 follower;
        const char* picture;
    };
    // OfficeHall doubles x and z, so (2, -4) becomes (4, -8); ArchivesScene multiplies by 4 and
    // AntechamberScene by 6. OutdoorScene's point instead moves by 0.3 and -0.5. Height passes
    // through unchanged in all four.
    for (Case c : {Case{"OfficeHall", {2, 0, -4}, {4, 0, -8}, "BanGongLou_DiTu"},
                   Case{"OutdoorScene", {9.7f, 0.5f, 10.5f}, {10, 0.5f, 10}, "ShiWai_DiTu"},
                   Case{"ArchivesScene", {1, 1, -2}, {4, 1, -8}, "DangAnShi_DiTu"},
                   Case{"AntechamberScene", {1, 0, 1}, {6, 0, 6}, "JieDaiShi_DiTu"}}) {
        Enter(c.scene, c.player);
        Frame();
        engine::Vector3 at = follower->position();
        EXPECT_NEAR(at.x, c.follower.x, 1e-3) << c.scene;
        EXPECT_NEAR(at.y, c.follower.y, 1e-3) << c.scene;
        EXPECT_NEAR(at.z, c.follower.z, 1e-3) << c.scene;
        EXPECT_EQ(Picture(), c.picture) << c.scene;
        // Laying the picture for a scene must leave the plane at its own depth.
        EXPECT_FLOAT_EQ(plane->transform()->position().y, -230) << c.scene;
    }
}

TEST_F(MapTest, TheShippedLevelScenesCarryTheRadar) {
    // Loads the scene directly, because Enter would destroy the very radar under test.
    LoadScene("DormitoryScene");
    engine::GameObject::Create("Player")->transform()->SetPosition({1, 4, 2});
    Frame();
    Radar* shipped = Radar::GetInstance();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->_objMap.Get(), nullptr);
    ASSERT_NE(shipped->_trsRadar.Get(), nullptr);
    // The dormitory's follower lands exactly on the player, with neither scaling nor shift. The
    // height of 4 is also what selects the upstairs picture below.
    EXPECT_EQ(shipped->_trsRadar->position(), engine::Vector3(1, 4, 2));
    auto texture = shipped->_objMap->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "SuShe_DiTu_2") << "the player stands upstairs";
    EXPECT_GT(texture->width(), 0) << "the picture is shipped";
}

TEST_F(MapTest, TheOfficeHallPlaneSwitchesFloorsAboveThreeMetres) {
    Enter("OfficeHall");
    EXPECT_EQ(Picture(), "BanGongLou_DiTu");
    EXPECT_EQ(plane->transform()->position(), engine::Vector3(-5.06f, -230, 3));
    EXPECT_EQ(plane->transform()->localScale(), engine::Vector3(7.3f, 1, 4.88f));
    // Compared with a tolerance, unlike position and scale, because the angle is worked out from a
    // rotation and may carry rounding.
    EXPECT_NEAR(plane->transform()->localEulerAngles().y, 270, 1e-3);

    // The limit is strict: 3 keeps the lower floor and 3.5 switches. Each floor has its own x, z
    // and scale, so the plane moves from (-5.06, 3) to (-2.25, 1.846) along with the picture.
    player->SetPosition({0, 3, 0});
    Frame();
    EXPECT_EQ(Picture(), "BanGongLou_DiTu") << "exactly 3 changes nothing";
    player->SetPosition({0, 3.5f, 0});
    Frame();
    EXPECT_EQ(Picture(), "BanGongLou_DiTu_2");
    EXPECT_EQ(plane->transform()->position(), engine::Vector3(-2.25f, -230, 1.846f));
    EXPECT_EQ(plane->transform()->localScale(), engine::Vector3(7.24f, 1, 4.5f));
    // Coming back down must restore the plane's position too, not just its picture.
    player->SetPosition({0, 2, 0});
    Frame();
    EXPECT_EQ(Picture(), "BanGongLou_DiTu");
    EXPECT_EQ(plane->transform()->position(), engine::Vector3(-5.06f, -230, 3));
}

TEST_F(MapTest, WithoutARecordTheFollowerStaysAndThePlaneHasNoPicture) {
    for (const char* scene : {"WeaponRange"}) {
        Enter(scene, {5, 0, 5});
        Frames(3);
        EXPECT_EQ(follower->position(), engine::Vector3(7, 7, 7)) << scene;
        EXPECT_EQ(Picture(), "") << scene;
        // A factor of 0 multiplied in would put the follower at x 0, so its staying at 7 shows
        // that the move itself is skipped.
        EXPECT_EQ(radar->xFactor, 0);
        // Not laid on the level's floor, where a blank plane would fight the floor for depth.
        EXPECT_EQ(plane->transform()->position(), engine::Vector3(0, -230, 0)) << scene;
    }
}

TEST_F(MapTest, TheFullMapShowsTheFloorThePlayerStandsOnOverThePausedLevel) {
    // Height 4 is above the 3 m limit, hence the second floor's picture below.
    Enter("OfficeHall", {0, 4, 0});
    Frame();
    engine::UITexture* map = OpenMap();
    ASSERT_NE(map, nullptr) << "a tap on the minimap opens the full map";
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    EXPECT_EQ(map->texturePath(), "Texture/miniMap/BanGongLou_DiTu_2");
    EXPECT_EQ(map->width(), 524);
    EXPECT_EQ(map->height(), 340);
    EXPECT_EQ(UIMgr::GetInstance()->m_euTopUI, EuUIType::eu_minimap_ui);

    // A tap shrinks it away; a second tap meanwhile changes nothing.
    auto* screen = Find("UIRoot/MiniMapPanel(Clone)")->GetComponent<MiniMapUI>();
    // Closing takes time: the level stays paused and the panel stays active while it shrinks, and
    // both change only once the animation is over. Half a second is enough for it to finish.
    Tap("SpriteBG");
    EXPECT_TRUE(screen->IsPlayingScaleAnim());
    Tap("SpriteBG");
    EXPECT_TRUE(MapOpen());
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    Seconds(0.5f);
    EXPECT_FALSE(MapOpen());
    EXPECT_FALSE(screen->IsPlayingScaleAnim());
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    EXPECT_EQ(UIMgr::GetInstance()->m_euTopUI, EuUIType::eu_control_ui);

    // Reopened downstairs, the first floor; the back key closes it too.
    player->SetPosition({0, 0, 0});
    Frame();
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->texturePath(), "Texture/miniMap/BanGongLou_DiTu");
    BackKey();
    Seconds(0.5f);
    EXPECT_FALSE(MapOpen());
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
}

TEST_F(MapTest, TheFullMapOfALevelWithoutRadarShowsNoPicture) {
    Enter("DormitoryScene", {}, false);
    engine::UITexture* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->texturePath(), "");
    EXPECT_EQ(map->width(), 625);
    // The size is looked up by scene name, so the warehouse's can be asked for while the dormitory
    // is loaded.
    EXPECT_EQ(MiniMapUI::GetMapSize("WareHouseScene"), engine::Vector2(510, 346));
}

TEST_F(MapTest, AMapArrowKeepsItsMaterialsColourOrForgetsAPropertyItLacks) {
    struct Case {
        const char* property;
        const char* kept;
    };
    for (Case c : {Case{"_Color", "_Color"}, Case{"_Glow", ""}}) {
        engine::GameObject* go = engine::GameObject::Create("Arrow");
        go->AddComponent<engine::MeshFilter>()->SetShape("plane");
        go->AddComponent<engine::MeshRenderer>()->material()->SetColor({1, 0.5f, 0, 1});
        auto* arrow = go->AddComponent<mapArrow>();
        // Set after the component is added and before the frame, so the arrow checks the name
        // against its material during that frame.
        arrow->property = c.property;
        Frame();
        EXPECT_EQ(arrow->property, c.kept) << c.property;
        // The colour is compared only in the case whose property name is kept.
        if (*c.kept) {
            EXPECT_EQ(arrow->_color, engine::Color(1, 0.5f, 0, 1));
        }
    }
}
