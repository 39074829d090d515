// The minimap as a player walks a scene: wherever he stands on a floor, the picture under his arrow
// shows drawn floor, not the dark around the map, and the whole arrow stays inside the minimap's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/PngReader.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/screens/UIMgr.h"
#include "hud/maps/SmallMap.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kMap = "UIRoot/ControlUI(Clone)/SmallMapPanel";

class MiniMapPictureTest : public GameTest, public ::testing::WithParamInterface<const char*> {
  protected:
    static engine::Transform* Part(const std::string& path) {
        return Find(std::string(kMap) + "/" + path)->transform();
    }
};

TEST_P(MiniMapPictureTest, TheArrowLiesOnDrawnFloorWhereverThePlayerStands) {
    const std::string scene = GetParam();
    UseDataFolder();
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    LoadScene(scene);
    engine::Transform* player = engine::GameObject::Create("Player")->transform();
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(2);
    ASSERT_NE(SmallMap::GetInstance(), nullptr);
    ASSERT_NE(SmallMap::GetInstance()->GetCurFloorData(), nullptr);
    auto* texture = Part("MapWidget/TextureMap")->gameObject()->GetComponent<engine::UITexture>();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(engine::ReadPng(std::string(CELLBLOCK_RESOURCES) + "/" + texture->texturePath() + ".png", &w,
                                &h, &rgba));
    const float turn = -texture->transform()->localEulerAngles().z * 3.14159265f / 180;
    // The arrow shows whole while its centre keeps half its size inside the view's edges.
    const engine::Vector4 view = Find(kMap)->GetComponent<engine::UIPanel>()->baseClipRegion();
    auto* arrowSprite = Part("SpritePlayer")->gameObject()->GetComponent<engine::UISprite>();
    const float reachX = (view.z - arrowSprite->width()) / 2, reachY = (view.w - arrowSprite->height()) / 2;

    std::vector<engine::Transform*> floors;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->name().rfind("Floor_", 0) == 0 && t->position().y <= 0.5f) floors.push_back(t);
    ASSERT_FALSE(floors.empty());
    for (engine::Transform* t : floors) {
        const std::string& name = t->gameObject()->name();
        // The middle and the four corners, half a metre in.
        const engine::Vector3 c0 = t->position(), half = t->lossyScale() * 0.5f;
        const float ix = std::max(half.x - 0.5f, 0.0f), iz = std::max(half.z - 0.5f, 0.0f);
        for (const auto& [dx, dz] : {std::pair{0.0f, 0.0f}, {-ix, -iz}, {-ix, iz}, {ix, -iz}, {ix, iz}}) {
            const engine::Vector3 at(c0.x + dx, 0, c0.z + dz);
            player->SetPosition(at);
            Frame();
            const engine::Vector3 arrow = Part("SpritePlayer")->localPosition();
            const std::string where = scene + ": " + name + " at (" + std::to_string(at.x) + ", " +
                                      std::to_string(at.z) + "), arrow (" + std::to_string(arrow.x) + ", " +
                                      std::to_string(arrow.y) + ")";
            EXPECT_TRUE(std::abs(arrow.x) <= reachX && std::abs(arrow.y) <= reachY)
                << where << " reaches past the view";
            // The arrow's place on the moving map, then on the turned picture.
            const engine::Vector3 m = arrow - Part("MapWidget")->localPosition();
            const float tx = m.x * std::cos(turn) - m.y * std::sin(turn);
            const float ty = m.x * std::sin(turn) + m.y * std::cos(turn);
            const int px = static_cast<int>(std::floor((tx / texture->width() + 0.5f) * w));
            const int py = static_cast<int>(std::floor((0.5f - ty / texture->height()) * h));
            const uint8_t* p = px >= 0 && px < w && py >= 0 && py < h
                                   ? &rgba[(static_cast<size_t>(py) * w + px) * 4]
                                   : nullptr;
            // Floor is lighter than the dark around the map.
            EXPECT_TRUE(p && (p[0] > 60 || p[1] > 60 || p[2] > 60))
                << where << " is not on drawn floor at pixel " << px << "," << py;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MiniMapPictureTest,
                         ::testing::Values("DormitoryScene", "OutdoorScene", "WareHouseScene",
                                           "AntechamberScene", "OfficeHall", "ArchivesScene", "cj_zouLang01",
                                           "cj_zouLang02", "cj_zouLang03", "cj_zouLang04", "cj_zouLang05"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
