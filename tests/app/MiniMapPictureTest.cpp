// The minimap's picture of each scene lies where the minimap's projection puts the scene: the middle of
// every floor of the scene shows as drawn floor under the player's arrow, not as the dark around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/PngReader.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITexture.h"
#include "foundation/screens/UIMgr.h"
#include "hud/maps/SmallMap.h"
#include "support/GameFixture.h"

namespace {

struct MapCase {
    const char* scene;
    // Floors that reach past the picture at the ends: the scene's minimap record, kept as the game's
    // rules give it, draws a metre a few map units wider than these scenes allow.
    std::vector<std::string> offPicture = {};
};

class MiniMapPictureTest : public GameTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MiniMapPictureTest, EveryFloorShowsWhereTheProjectionPutsIt) {
    const MapCase& c = GetParam();
    UseDataFolder();
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    LoadScene(c.scene);
    engine::GameObject::Create("Player");
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(2);
    SmallMap* map = SmallMap::GetInstance();
    ASSERT_NE(map, nullptr);
    const SmallMap::MapProjectData* floor = map->GetCurFloorData();
    ASSERT_NE(floor, nullptr);
    auto* texture =
        Find("UIRoot/ControlUI(Clone)/SmallMapPanel/MapWidget/TextureMap")->GetComponent<engine::UITexture>();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(engine::ReadPng(std::string(CELLBLOCK_RESOURCES) + "/" + texture->texturePath() + ".png", &w,
                                &h, &rgba));
    const float turn = -texture->transform()->localEulerAngles().z * 3.14159265f / 180;

    int floors = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
        const std::string& name = t->gameObject()->name();
        if (name.rfind("Floor_", 0) != 0 || t->position().y > 0.5f) continue;
        ++floors;
        // The middle and the four corners, half a metre in.
        const engine::Vector3 c0 = t->position(), half = t->lossyScale() * 0.5f;
        const float ix = std::max(half.x - 0.5f, 0.0f), iz = std::max(half.z - 0.5f, 0.0f);
        const bool known = std::find(c.offPicture.begin(), c.offPicture.end(), name) != c.offPicture.end();
        int shown = 0, points = 0;
        std::string missed;
        for (const auto& [dx, dz] : {std::pair{0.0f, 0.0f}, {-ix, -iz}, {-ix, iz}, {ix, -iz}, {ix, iz}}) {
            ++points;
            const float mx = floor->MapX(c0.x + dx), my = floor->MapY(c0.z + dz);
            const float tx = mx * std::cos(turn) - my * std::sin(turn);
            const float ty = mx * std::sin(turn) + my * std::cos(turn);
            const int px = static_cast<int>((tx / texture->width() + 0.5f) * w);
            const int py = static_cast<int>((0.5f - ty / texture->height()) * h);
            const uint8_t* p = px >= 0 && px < w && py >= 0 && py < h
                                   ? &rgba[(static_cast<size_t>(py) * w + px) * 4]
                                   : nullptr;
            if (p && (p[0] > 60 || p[1] > 60 || p[2] > 60)) {  // lighter than the dark around the map
                ++shown;
            } else {
                missed += " (" + std::to_string(c0.x + dx) + ", " + std::to_string(c0.z + dz) +
                          ") at pixel " + std::to_string(px) + "," + std::to_string(py) + ";";
            }
        }
        if (known)
            EXPECT_LT(shown, points) << name << " now shows whole: take it off the list";
        else
            EXPECT_EQ(shown, points) << c.scene << ": " << name << " does not show at" << missed;
    }
    EXPECT_GT(floors, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MiniMapPictureTest,
                         ::testing::Values(MapCase{"DormitoryScene", {"Floor_001"}}, MapCase{"OutdoorScene"},
                                           MapCase{"WareHouseScene", {"Floor_001"}},
                                           MapCase{"AntechamberScene", {"Floor_001"}},
                                           MapCase{"OfficeHall", {"Floor_001"}},
                                           MapCase{"ArchivesScene", {"Floor_001"}}, MapCase{"cj_zouLang01"},
                                           MapCase{"cj_zouLang02", {"Floor_001", "Floor_002"}},
                                           MapCase{"cj_zouLang03", {"Floor_001", "Floor_002", "Floor_003"}},
                                           MapCase{"cj_zouLang04", {"Floor_002"}}, MapCase{"cj_zouLang05"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
